#pragma once

// Where the waypoint file goes. Nothing here creates, changes or deletes a file.

#include <optional>
#include <string>

#include "framework/ToolContext.h"
#include "platform/forms/Dialogs.h"

namespace vantorel {

/// The folder of the last output, with a closing separator. When there has been none it is the map
/// document's, which is then remembered. When the last output went into a geodatabase, it is the
/// folder that holds it.
std::string ProposeWaypointFolder(const ToolContext& context);

/// Asks the user for a file, starting in the folder of `path`. None when the user cancels;
/// otherwise the chosen folder is remembered.
std::optional<std::string> BrowseForWaypointFile(const ToolContext& context,
                                                 const CommonDialog& dialog,
                                                 const std::string& path);

/// The absolute path, ending in ".way", that a typed text stands for. None when the user has been
/// told that it names no file in an existing folder, or wants to keep the file that is there.
std::optional<std::string> ConfirmWaypointPath(const std::string& typed);

}  // namespace vantorel
