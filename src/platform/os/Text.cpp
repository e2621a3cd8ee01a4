/*
 * Compares, cuts and converts UTF-8 text. Pure ASCII takes a short path past Qt, and other text
 * goes through QString for case folding and decoding. The Windows-1252 conversions use one table
 * in both directions, so that bytes decoded and encoded again come out unchanged.
 */
#include "platform/os/Text.h"

#include <QString>
#include <algorithm>

namespace vantorel {
namespace {

/// Windows-1252 is Latin-1 but for these, its characters 0x80 to 0x9F.
constexpr std::u32string_view kWindows1252Block =
    U"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
constexpr char32_t kBlockStart = 0x80;
// A character's position in the table plus 0x80 is its byte, so a missing or extra one would shift
// those after it.
static_assert(kWindows1252Block.size() == 0x20);

// Codes below 0x80 wrap around to huge unsigned values, so one comparison checks both ends.
bool IsInBlock(char32_t code) { return code - kBlockStart < kWindows1252Block.size(); }

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

QString ToQString(std::string_view text) { return QString::fromUtf8(QByteArrayView(text)); }

char ToWindows1252(char32_t character) {
  // U+0080 to U+009F must not pass as they are, because those bytes mean other characters here.
  // The euro sign, first in the table, becomes 0x80.
  if (character <= 0xFF && !IsInBlock(character)) return static_cast<char>(character);
  const size_t position = kWindows1252Block.find(character);
  return position == std::u32string_view::npos ? '?' : static_cast<char>(kBlockStart + position);
}

}  // namespace

std::string FoldCase(std::string_view text) {
  if (!IsAscii(text)) return ToQString(text).toCaseFolded().toStdString();
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return folded;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return FoldCase(a) == FoldCase(b); }

bool ContainsNoCase(std::string_view text, std::string_view part) {
  return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  return FoldCase(text).ends_with(FoldCase(ending));
}

// Strips blanks only; tabs and line breaks stay.
std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// Gives one part more than there are separators: "a,,b" has an empty middle part, and an empty
// text gives one empty part.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos;) {
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  parts.emplace_back(text);
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (const std::string& part : parts) {
    // Compares addresses, not contents, as a later part may equal the first.
    if (&part != &parts.front()) text += separator;
    text += part;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view search,
                       std::string_view replacement) {
  std::string result;
  // An empty search text would be found at 0 forever. Replacements go straight to the result and
  // are not searched again.
  for (size_t at; !search.empty() && (at = text.find(search)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + search.size());
  }
  return result.append(text);
}

std::u32string DecodeUtf8(std::string_view text) {
  // Widening byte by byte is right for ASCII alone.
  if (IsAscii(text)) return {text.begin(), text.end()};
  return ToQString(text).toStdU32String();
}

std::string EncodeUtf8(std::u32string_view characters) {
  return QString::fromUcs4(characters.data(), std::ssize(characters)).toStdString();
}

std::string ToWindows1252(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  std::string bytes;
  for (char32_t character : DecodeUtf8(text)) bytes += ToWindows1252(character);
  return bytes;
}

std::string FromWindows1252(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  std::u32string characters;
  for (unsigned char byte : bytes) {
    // Outside the block a byte is its own code: 0xE9 becomes U+00E9.
    characters += IsInBlock(byte) ? kWindows1252Block[byte - kBlockStart] : byte;
  }
  return EncodeUtf8(characters);
}

}  // namespace vantorel
