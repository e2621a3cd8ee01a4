#pragma once

// Every text in the system is UTF-8. Bytes that are not count as U+FFFD.

#include <string>
#include <string_view>
#include <vector>

namespace vantorel {

inline constexpr char kCrLf[] = "\r\n";

/// The form in which texts that differ only in case are equal, in any script.
std::string FoldCase(std::string_view text);
bool EqualsNoCase(std::string_view a, std::string_view b);
bool ContainsNoCase(std::string_view text, std::string_view part);
bool EndsWithNoCase(std::string_view text, std::string_view ending);

/// Without leading and trailing blanks. Other white space stays.
std::string Trim(std::string_view text);
/// Empty parts are kept, so there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The text's bytes in the ANSI code page, with "?" for each character that it lacks.
std::string ToWindows1252(std::string_view text);
std::string FromWindows1252(std::string_view bytes);

}  // namespace vantorel
