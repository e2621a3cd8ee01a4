/*
 * Cuts, trims and searches texts, and answers small questions about fields, the host and the user.
 * ParseString works in two passes: CutAfterDelimiters leaves each delimiter on its piece, and
 * ParseString takes it off again. Trimming and substitution run on UTF-32, so that one position is
 * one code point, while After and Before search the bytes.
 */
#include "util/aml_func_mod.h"

#include <array>

#include "platform/os/Error.h"
#include "platform/os/System.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

constexpr char kQuote = '\'';

/// The trimmed pieces of a text, each with the delimiter that ends it.
std::vector<std::string> CutAfterDelimiters(std::string text, char delimiter) {
  std::vector<std::string> pieces;
  size_t start = 0;
  size_t openQuote = std::string::npos;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    const bool quoted = openQuote != std::string::npos;
    if (text[i] == kQuote) {
      // An apostrophe without a partner stays in the text and protects all that follows, so "it's,
      // b" cut at commas is one piece.
      if (quoted) text[openQuote] = text[i] = ' ';
      openQuote = quoted ? std::string::npos : i;
    } else if (text[i] == delimiter && !quoted) {
      std::string piece = Trim(std::string_view(text).substr(start, i + 1 - start));
      // The delimiter is still on the piece, so "a,,b" keeps its empty middle token as ",". Only a
      // blank delimiter can leave nothing, and so runs of blanks make no empty tokens.
      if (!piece.empty()) pieces.push_back(std::move(piece));
      start = i + 1;
    }
  }
  pieces.push_back(Trim(std::string_view(text).substr(start)));
  return pieces;
}

void CutOut(std::u32string& text, const std::u32string& search) {
  for (size_t at = text.find(search); at != std::u32string::npos; at = text.find(search, at)) {
    text.erase(text.find(search), search.size());
  }
}

void Overwrite(std::u32string& text, const std::u32string& search,
               const std::u32string& replacement) {
  // Copying nothing would leave the match in place and find it again without end.
  if (replacement.empty()) return;
  for (size_t at = text.find(search); at != std::u32string::npos;
       at = text.find(search, at + replacement.size())) {
    // Clipped at the end of the text: "xy" over each "b" of "abcb" gives "axyx".
    replacement.copy(&text[at], text.size() - at);
  }
}

}  // namespace

std::vector<std::string> ParseString(std::string_view text, char delimiter) {
  if (Trim(Subst(text, std::string(1, delimiter))).empty()) return {};
  std::vector<std::string> tokens = CutAfterDelimiters(std::string(text), delimiter);
  for (std::string& token : tokens) {
    if (token.ends_with(delimiter)) token.pop_back();
    // Blanks from a closing apostrophe end the token only now: "'a,b',c" first gives "a,b ," and
    // then "a,b".
    token = Trim(token);
  }
  return tokens;
}

std::string BasicTrimAvenue(std::string_view text, std::string_view leftSet,
                            std::string_view rightSet) {
  const auto holds = [](std::string_view set, char32_t character) {
    return ContainsNoCase(set, EncodeUtf8({&character, 1}));
  };
  const std::u32string characters = DecodeUtf8(text);
  std::u32string_view rest = characters;
  while (!rest.empty() && holds(rightSet, rest.back())) rest.remove_suffix(1);
  while (!rest.empty() && holds(leftSet, rest.front())) rest.remove_prefix(1);
  return EncodeUtf8(rest);
}

std::string Subst(std::string_view text, std::string_view search,
                  std::optional<std::string_view> replacement) {
  // An empty search matches everywhere, and cutting it out would never move on.
  if (search.empty()) return std::string(text);
  std::u32string characters = DecodeUtf8(text);
  if (replacement) {
    Overwrite(characters, DecodeUtf8(search), DecodeUtf8(*replacement));
  } else {
    CutOut(characters, DecodeUtf8(search));
  }
  return EncodeUtf8(characters);
}

// An empty `search` matches at 0 and gives the whole text; "a=b=c" after "=" gives "b=c".
std::string After(std::string_view text, std::string_view search) {
  const size_t at = text.find(search);
  return at == std::string_view::npos ? "" : std::string(text.substr(at + search.size()));
}

std::string Before(std::string_view text, std::string_view search) {
  const size_t at = text.find(search);
  return at == std::string_view::npos ? "" : std::string(text.substr(0, at));
}

bool FieldIsNumeric(const Field& field) {
  return field.type == FieldType::kSmallInteger || field.type == FieldType::kInteger ||
         field.type == FieldType::kSingle || field.type == FieldType::kDouble;
}

bool FieldIsString(const Field& field) { return field.type == FieldType::kString; }

HostRelease ReturnArcGISVersion(const MapDocument& document) {
  constexpr std::array kReleases = {"8.3", "9.0", "9.2", "9.3", "10.0", "10.1", "10.2"};
  const int code = document.releaseCode;
  // The code is an index: 0 gives "8.3", 6 gives "10.2", and 7 or -1 the sentence, with the code
  // passed on unchanged.
  const bool known = code >= 0 && code < std::ssize(kReleases);
  return {code, known ? kReleases[code] : "Unable to determine ArcGIS Version!"};
}

std::string GetMxDocPath(const Application& application) { return application.document().path; }

std::string ReturnUserName() {
  try {
    return LoginName();
  } catch (const Error&) {
    return "Unknown User";
  }
}

}  // namespace vantorel
