#pragma once

// Private to this room: what pugixml leaves to its caller.

#include <string>
#include <string_view>

namespace vantorel {

/// A stored XML document as UTF-8 without a byte order mark; its declaration is left as it was.
/// Throws kDataAccess when it is not well-formed, or its bytes do not fit its encoding.
std::string DecodeWellFormedXml(std::string_view stored);

/// Any text as it is spelled in an element or a quoted attribute. A character that XML forbids
/// becomes U+FFFD.
std::string EscapeXml(std::string_view text);
/// The text that such a spelling stands for. An entity of the document's own stays as it is.
std::string UnescapeXml(std::string_view spelling);

}  // namespace vantorel
