/*
 * Builds RTF by appending lines to one string, with values passing through EscapeRtf and markup
 * going in untouched. AppendOpening leaves the document's outer brace open and AppendClosing
 * closes it, so they have to be called first and last.
 */
#include "util/RichTextReport.h"

#include <cstdint>

#include "platform/os/Text.h"
#include "util/TimeTexts.h"

namespace vantorel {
namespace {

/// RTF spells a UTF-16 unit as a signed number, followed by a stand-in for old readers.
std::string UnicodeEscape(char32_t unit) {
  return "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}

std::string Escape(char32_t character) {
  if (character == '\\' || character == '{' || character == '}') {
    return {'\\', static_cast<char>(character)};
  }
  if (character < ' ') return " ";
  if (character < 0x7F) return {static_cast<char>(character)};
  if (character <= 0xFFFF) return UnicodeEscape(character);
  const char32_t beyond = character - 0x10000;
  return UnicodeEscape(0xD800 + (beyond >> 10)) + UnicodeEscape(0xDC00 + (beyond & 0x3FF));
}

}  // namespace

std::string EscapeRtf(std::string_view text) {
  std::string escaped;
  for (char32_t character : DecodeUtf8(text)) escaped += Escape(character);
  return escaped;
}

void RichTextReport::Append(std::string_view markup, std::string_view value,
                            std::string_view closingMarkup) {
  text_.append(markup).append(EscapeRtf(value)).append(closingMarkup).append(kCrLf);
}

void RichTextReport::AppendOpening(std::string_view colors, std::string_view title) {
  Append(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fcharset0 Arial;})"
         R"({\f1\fnil\fcharset0 MS Sans Serif;}})");
  // The leading semicolon is entry 0, the automatic colour, so the caller's colours count from 1.
  Append(R"({\colortbl ;)" + std::string(colors) + "}");
  Append(R"(\viewkind4\uc1\pard\qc\tx360\b\f0\fs20 )", title, R"(\b0 )");
  Append(R"(\par \pard\tx360\ul\b\fs16 Parameters)");
}

void RichTextReport::AppendClosing(const DateTime& start, const DateTime& end) {
  constexpr int kFontPoints = 8;
  // The elapsed-time block is already RTF, so it goes in as markup; as a value its backslashes
  // would be escaped and shown.
  Append(R"(\par \i )" + ReturnTimeElapsedRTF(start, end, kFontPoints) + R"(\i0\fs20 )");
  Append(R"(\par \pard\f1\fs17 )");
  Append(R"(\par })");
}

}  // namespace vantorel
