/*
 * Turns RTF into calls on a RichTextSink in one pass from front to back. Reader eats its input
 * token by token: a control word is looked up in a table of actions that change the current
 * group's styles or destination, or add text, and plain text goes where that destination says. An
 * opening brace saves the current group and a closing one brings it back, so a style ends with the
 * braces around it. Fonts and colours are copied into the style when they are selected, so their
 * tables must come before the text that uses them.
 */
#include "platform/forms/RtfReader.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/os/Text.h"

namespace vantorel {
namespace {

constexpr int kDefaultHalfPoints = 24;
constexpr int kLargestHalfPoints = 3276;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/// Where a group's text goes.
enum class Destination { kBody, kFontTable, kColorTable, kNowhere };

/// What a closing brace restores.
struct Group {
  Destination destination = Destination::kBody;
  // Also the size that \plain returns to, since that action copies the style of a fresh Group: 24
  // / 2 = 12 points, whatever CharacterStyle itself defaults to.
  CharacterStyle character{.points = kDefaultHalfPoints / 2.0};
  ParagraphStyle paragraph;
  int standInLength = 1;  ///< Characters that follow a \u for readers without Unicode.
};

class Reader {
 public:
  Reader(std::string_view rtf, RichTextSink& sink) : rest_(rtf), sink_(sink) {}

  void Read() {
    while (!rest_.empty()) ReadToken();
    // Text after the last \par still needs its paragraph ended. A document that closes with \par
    // gets no extra empty one, because EndParagraph has cleared the flag.
    if (paragraphHasText_) sink_.EndParagraph(group_.paragraph, group_.character);
  }

 private:
  using Number = std::optional<int>;
  using Action = void (*)(Reader&, Number);

  std::string_view Take(size_t count) {
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  void ReadToken() {
    const char first = rest_.front();
    if (first != '\\' && first != '{' && first != '}' && first != '\r' && first != '\n') {
      // With no special character left, find_first_of gives npos and Take returns all the rest.
      return AddPlain(Take(rest_.find_first_of("\\{}\r\n")));
    }
    Take(1);
    if (first == '{') outer_.push_back(group_);
    if (first == '}') CloseGroup();
    if (first != '\\' || rest_.empty()) return;
    IsLetter(rest_.front()) ? ReadWord() : ReadSymbol();
  }

  void CloseGroup() {
    standInLeft_ = 0;
    // One saved group means that the document's brace is closing, none that the brace is stray;
    // either way reading stops. group_ is left as it is, so Read can still end the last paragraph
    // in the styles then in force.
    if (outer_.size() <= 1) {
      rest_ = {};  // The document's own group.
      return;
    }
    group_ = std::move(outer_.back());
    outer_.pop_back();
  }

  void ReadWord() {
    const auto word = Take(std::ranges::find_if_not(rest_, IsLetter) - rest_.begin());
    int value = 0;
    // Accepts a minus sign. Without digits nothing is consumed; digits too large for an int are
    // consumed but count as no number. In "\fs20 Total" the word is "fs", the value 20, and the
    // one space after it is a delimiter, not text.
    const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    Take(end - rest_.data());
    if (rest_.starts_with(' ')) Take(1);
    const auto action = Actions().find(word);
    // Inside a skipped group no word may act, or a nested \fonttbl could turn the destination back
    // on. Only the closing brace ends the skipping.
    if (action != Actions().end() && group_.destination != Destination::kNowhere) {
      action->second(*this, failure == std::errc() ? Number(value) : std::nullopt);
    }
  }

  void ReadSymbol() {
    const std::string_view symbol = Take(1);
    switch (symbol.front()) {
      case '\\':
      case '{':
      case '}': return AddPlain(symbol);
      case '~': return AddUnit(QChar::Nbsp);
      case '\'': return ReadAnsiByte();
      case '\r':
      // For a backslash before CR LF, the CR ends the paragraph and ReadToken then drops the LF,
      // so there is one paragraph end, not two.
      case '\n': return EndParagraph();
      case '*': group_.destination = Destination::kNowhere;
    }
  }

  void ReadAnsiByte() {
    const std::string_view digits = rest_.substr(0, 2);
    unsigned char byte = 0;
    const auto end = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16).ptr;
    if (Take(end - digits.data()).size() != 2) return;
    if (standInLeft_ > 0) {
      --standInLeft_;
    } else {
      AddPlain(FromWindows1252(std::string(1, static_cast<char>(byte))));
    }
  }

  void AddPlain(std::string_view text) {
    const size_t skipped = std::min(standInLeft_, text.size());
    standInLeft_ -= skipped;
    text.remove_prefix(skipped);
    switch (group_.destination) {
      case Destination::kBody: return AddText(QString::fromUtf8(text));
      case Destination::kFontTable:
        // A name may arrive in pieces, so it is appended; the semicolon that ends it is left out.
        fonts_[fontBeingDefined_] += text.substr(0, text.find(';'));
        break;
      case Destination::kColorTable:
        // Each semicolon closes one entry, and an entry without components stays empty.
        // "\colortbl;\red255\green0\blue0;" gives an empty entry 0 and red as entry 1, which \cf1
        // selects.
        for (auto ends = std::ranges::count(text, ';'); ends > 0; --ends) {
          colors_.push_back(std::exchange(colorBeingDefined_, std::nullopt));
        }
        break;
      case Destination::kNowhere: break;
    }
  }

  /// A UTF-16 unit; the halves of a surrogate pair meet in the text.
  void AddUnit(int unit) {
    // The cast wraps negative numbers, as RTF writes units above 32767: -3913 becomes 61623.
    if (group_.destination == Destination::kBody) AddText(QChar(static_cast<char16_t>(unit)));
  }

  void AddText(const QString& text) {
    if (text.isEmpty()) return;
    sink_.AddText(text, group_.character);
    paragraphHasText_ = true;
  }

  void EndParagraph() {
    if (group_.destination != Destination::kBody) return;
    sink_.EndParagraph(group_.paragraph, group_.character);
    paragraphHasText_ = false;
  }

  void AddUnicode(Number unit) {
    if (unit) AddUnit(*unit);
    standInLeft_ = group_.standInLength;
  }

  void SelectFont(int number) {
    if (group_.destination == Destination::kFontTable) {
      fontBeingDefined_ = number;
    } else {
      // A number that the table does not list gives an empty name.
      group_.character.family = Trim(fonts_[number]);
    }
  }

  void SelectSize(int halfPoints) {
    // Zero, negative or missing sizes leave the current one alone; 23 gives 11.5 points.
    if (halfPoints > 0) group_.character.points = std::min(halfPoints, kLargestHalfPoints) / 2.0;
  }

  void SelectColor(int number) {
    const bool listed = number >= 0 && std::cmp_less(number, colors_.size());
    group_.character.color = listed ? colors_[number] : std::nullopt;
  }

  template <int Color::*kPart>
  static void DefineColor(Reader& r, Number value) {
    if (!r.colorBeingDefined_) r.colorBeingDefined_.emplace();
    (*r.colorBeingDefined_).*kPart = std::clamp(value.value_or(0), 0, 255);
  }

  template <Destination kDestination>
  static void Redirect(Reader& r, Number) {
    r.group_.destination = kDestination;
  }

  template <bool CharacterStyle::*kFlag>
  static void Switch(Reader& r, Number value) {
    // An empty optional differs from 0, so \b and \b1 switch on and only \b0 switches off.
    r.group_.character.*kFlag = value != 0;
  }

  template <Qt::AlignmentFlag kAlignment>
  static void Align(Reader& r, Number) {
    r.group_.paragraph.alignment = kAlignment;
  }

  static const std::unordered_map<std::string_view, Action>& Actions();

  std::string_view rest_;
  RichTextSink& sink_;
  Group group_;
  std::vector<Group> outer_;
  size_t standInLeft_ = 0;
  bool paragraphHasText_ = false;

  std::map<int, std::string> fonts_;
  int fontBeingDefined_ = 0;
  std::vector<std::optional<Color>> colors_;
  std::optional<Color> colorBeingDefined_;
};

const std::unordered_map<std::string_view, Reader::Action>& Reader::Actions() {
  // Built once, on first use. ReadWord relies on getting the same map each time when it compares
  // its find result with end().
  static const std::unordered_map<std::string_view, Action> actions{
      {"fonttbl", Redirect<Destination::kFontTable>},
      {"colortbl", Redirect<Destination::kColorTable>},
      {"stylesheet", Redirect<Destination::kNowhere>},
      {"info", Redirect<Destination::kNowhere>},
      {"pict", Redirect<Destination::kNowhere>},
      {"red", DefineColor<&Color::red>},
      {"green", DefineColor<&Color::green>},
      {"blue", DefineColor<&Color::blue>},

      {"par", [](Reader& r, Number) { r.EndParagraph(); }},
      {"line", [](Reader& r, Number) { r.AddUnit(QChar::LineSeparator); }},
      {"tab", [](Reader& r, Number) { r.AddUnit('\t'); }},
      {"u", [](Reader& r, Number n) { r.AddUnicode(n); }},
      {"uc", [](Reader& r, Number n) { r.group_.standInLength = std::max(n.value_or(1), 0); }},

      {"plain", [](Reader& r, Number) { r.group_.character = Group().character; }},
      {"f", [](Reader& r, Number n) { r.SelectFont(n.value_or(0)); }},
      {"fs", [](Reader& r, Number n) { r.SelectSize(n.value_or(0)); }},
      {"cf", [](Reader& r, Number n) { r.SelectColor(n.value_or(0)); }},
      {"b", Switch<&CharacterStyle::bold>},
      {"i", Switch<&CharacterStyle::italic>},
      {"ul", Switch<&CharacterStyle::underline>},
      {"ulnone", [](Reader& r, Number) { r.group_.character.underline = false; }},

      {"pard", [](Reader& r, Number) { r.group_.paragraph = {}; }},
      {"ql", Align<Qt::AlignLeft>},
      {"qc", Align<Qt::AlignHCenter>},
      {"qr", Align<Qt::AlignRight>},
      {"tx", [](Reader& r, Number n) { r.group_.paragraph.tabStops.push_back(n.value_or(0)); }},
      {"sl", [](Reader& r, Number n) { r.group_.paragraph.lineSpacing = n.value_or(0); }},
      {"slmult", [](Reader& r, Number n) { r.group_.paragraph.spacingIsMultiple = n == 1; }},
  };
  return actions;
}

}  // namespace

void ReadRtf(std::string_view rtf, RichTextSink& sink) { Reader(rtf, sink).Read(); }

}  // namespace vantorel
