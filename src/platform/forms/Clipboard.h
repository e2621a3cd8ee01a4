#pragma once

#include <optional>
#include <string>

namespace vantorel {

/// Replaces what the clipboard holds by a text and, when given, its rich form. False when the
/// clipboard did not take it.
bool SetClipboard(const std::string& text, const std::optional<std::string>& rtf);

}  // namespace vantorel
