/*
 * Turns stored XML bytes into checked UTF-8, and plain text into its XML spelling and back.
 * Decoding finds the encoding, converts with iconv, has Expat check the result and only then drops
 * the byte order mark. The escaping pair serves a caller that keeps pugixml's own entity handling
 * switched off, as Metadata.cpp does.
 */
#include "platform/data/XmlText.h"

#include <expat.h>
#include <iconv.h>

#include <memory>
#include <pugixml.hpp>
#include <utility>

#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

/// The first bytes that settle a document's encoding, whatever it declares.
constexpr std::pair<std::string_view, const char*> kSignatures[] = {
    {kUtf8Mark, "UTF-8"},  {"\xFF\xFE", "UTF-16LE"}, {"\xFE\xFF", "UTF-16BE"},
    {"<\0"sv, "UTF-16LE"}, {"\0<"sv, "UTF-16BE"},
};

[[noreturn]] void Refuse(const std::string& reason) {
  throw Error(ErrorNumber::kDataAccess, "The metadata are not well-formed XML: " + reason + ".");
}

std::string EncodingOf(std::string_view stored) {
  // The signatures that contain a zero byte need their sv suffix: without it "\0<" would become an
  // empty view, which every document starts with.
  for (const auto& [signature, encoding] : kSignatures) {
    if (stored.starts_with(signature)) return encoding;
  }
  // The declaration alone is plain ASCII in every other encoding.
  const std::string head = std::string(stored.substr(0, stored.find('>'))) + '>';
  // Only the text up to the first '>' is parsed. If that is no declaration, or one without an
  // encoding, the lookup ends in the default, UTF-8.
  pugi::xml_document declaration;
  declaration.load_string(head.c_str(), pugi::parse_declaration | pugi::parse_fragment);
  return declaration.child("xml").attribute("encoding").as_string("UTF-8");
}

std::string ConvertToUtf8(std::string_view bytes, const std::string& encoding) {
  const iconv_t opened = iconv_open("UTF-8", encoding.c_str());
  // iconv_open reports failure as -1, not null, so this must be settled before the unique_ptr
  // takes the handle and would close it.
  if (opened == reinterpret_cast<iconv_t>(-1)) Refuse("unknown encoding '" + encoding + "'");
  const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

  constexpr size_t kLongestCharacter = 4;
  // Allows the longest UTF-8 character for each input byte, so 10 bytes get room for 40.
  std::string text(bytes.size() * kLongestCharacter, '\0');
  char* in = const_cast<char*>(bytes.data());  // iconv only reads it.
  char* out = text.data();
  size_t inLeft = bytes.size();
  size_t outLeft = text.size();
  // A positive result counts characters that were converted with loss, and these are refused like
  // invalid bytes. The input left over tells the position: 60 of 100 bytes left means byte 40.
  if (iconv(opened, &in, &inLeft, &out, &outLeft) != 0) {
    Refuse("byte " + std::to_string(bytes.size() - inLeft) + " is not " + encoding);
  }
  // A call without input flushes what a stateful encoding still holds back, so it must come before
  // the text is cut to size.
  iconv(opened, nullptr, nullptr, &out, &outLeft);
  text.resize(text.size() - outLeft);
  return text;
}

/// pugixml accepts much that is not XML, and would write back only what it made of it. Expat
/// checks every rule, and without handlers it fetches nothing that a document refers to.
void RequireWellFormed(const std::string& xml) {
  // Naming UTF-8 here overrides the document's declaration, which still states the encoding from
  // before the conversion.
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate("UTF-8"), XML_ParserFree);
  // The final true marks the end of the input, so a document that breaks off is an error.
  if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), true) != XML_STATUS_OK) {
    Refuse(std::string(XML_ErrorString(XML_GetErrorCode(parser.get()))) + " in line " +
           std::to_string(XML_GetCurrentLineNumber(parser.get())));
  }
}

// Tab, line feed and carriage return would fail here too, but EscapeXml handles them before it
// asks.
bool CanStandInXml(char32_t character) {
  return character >= ' ' && character != 0xFFFE && character != 0xFFFF;
}

}  // namespace

std::string DecodeWellFormedXml(std::string_view stored) {
  std::string xml = ConvertToUtf8(stored, EncodingOf(stored));
  RequireWellFormed(xml);
  // A UTF-16 mark has become this same UTF-8 mark in the conversion, so one test covers both.
  if (xml.starts_with(kUtf8Mark)) xml.erase(0, kUtf8Mark.size());
  return xml;
}

std::string EscapeXml(std::string_view text) {
  std::u32string spelling;
  for (const char32_t character : DecodeUtf8(text)) {
    switch (character) {
      case '&': spelling += U"&amp;"; break;
      case '<': spelling += U"&lt;"; break;
      case '>': spelling += U"&gt;"; break;
      case '"': spelling += U"&quot;"; break;
      // A reader would turn these into blanks in an attribute.
      case '\t': spelling += U"&#9;"; break;
      case '\n': spelling += U"&#10;"; break;
      // XML readers turn a bare carriage return into a line feed, in element text as well.
      case '\r': spelling += U"&#13;"; break;
      default: spelling += CanStandInXml(character) ? character : U'\uFFFD';
    }
  }
  return EncodeUtf8(spelling);
}

std::string UnescapeXml(std::string_view spelling) {
  const std::string element = "<text>" + std::string(spelling) + "</text>";
  pugi::xml_document parsed;
  // Wrapping the spelling in an element lets pugixml resolve the entities. Without parse_ws_pcdata
  // a text of blanks alone would be dropped and come back empty.
  parsed.load_string(element.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
  return parsed.first_child().child_value();
}

}  // namespace vantorel
