#pragma once

#include <string>
#include <string_view>

namespace vantorel {

/// Writes the text and a closing CR LF in Windows-1252. Unless `overwrite` is set it asks before it
/// replaces a file. False when the user cancels or the write fails; an old file is then whole.
bool WriteTextFile(const std::string& path, std::string_view text, bool overwrite);

/// The same for a file that nothing depends on: a failed write is neither logged nor reported.
bool WriteTextFileResumeOnError(const std::string& path, std::string_view text, bool overwrite);

/// Opens a document in the desktop's viewer, or tells the user that it is missing. One that is
/// there but that no viewer opens is passed over, without a message or an entry in the log.
void OpenDoc(const std::string& fileName, const std::string& folder);

}  // namespace vantorel
