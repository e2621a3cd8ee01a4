/*
 * Decides, key by key, whether a numeric text box takes what is typed. The four public filters
 * differ only in the NumberKind they hand to FilterKey, which passes digits and backspace, carries
 * out a sign itself and leaves separators to FilterSeparator. A key set to 0 is swallowed, either
 * because it is refused or because the box has already been edited in its place.
 */
#include "util/KeyFilters.h"

#include <algorithm>
#include <string_view>

#include "platform/os/Numbers.h"
#include "platform/os/Text.h"
#include "util/ErrorHandling.h"
#include "util/ModuleNames.h"

namespace vantorel {
namespace {

struct NumberKind {
  bool hasSign = false;
  bool hasDecimals = false;
};

void Rewrite(TextBox& box, const std::string& text, int caret) {
  box.SetText(text);
  box.SetCaret(caret);
}

void ToggleSign(TextBox& box) {
  const std::string text = box.text();
  if (text.starts_with('-')) {
    // Removing the sign shifts the text left by one, but a caret in front of the sign stays at 0.
    Rewrite(box, text.substr(1), std::max(box.caret() - 1, 0));
  } else {
    Rewrite(box, "-" + text, box.caret() + 1);
  }
}

/// True when the key may be typed as it is.
bool FilterSeparator(char separator, TextBox& box, NumberKind kind) {
  const std::string text = box.text();
  if (text.empty() || (kind.hasSign && text == "-")) {
    // A "." typed after "-" gives "-0." with the caret behind it. The separator is then already in
    // the box, so the key must not be let through.
    const std::string start = text + '0' + separator;
    Rewrite(box, start, static_cast<int>(start.size()));
    return false;
  }
  // Tests the text as it would read afterwards. It is decoded first because the caret counts
  // characters, not bytes.
  return IsNumeric(EncodeUtf8(DecodeUtf8(text).insert(box.caret(), 1, separator)));
}

void FilterKey(std::string_view procedure, NumberKind kind, int& key, TextBox& box) {
  Trap(kGeneralOperationsModule, procedure, [&] {
    if (key == '\b' || (key >= '0' && key <= '9')) return;
    const bool isSign = kind.hasSign && key == '-';
    const bool isSeparator = kind.hasDecimals && (key == '.' || key == ',');
    // Either starts a new number as a digit does, or "-30" typed over "0" would give "-300".
    if ((isSign || isSeparator) && box.IsAllSelected()) box.SetText({});
    if (isSign) ToggleSign(box);
    if (!isSeparator || !FilterSeparator(static_cast<char>(key), box, kind)) key = 0;
  });
}

}  // namespace

void CheckNumericReal(int& keyAscii, TextBox& box) {
  FilterKey("CheckNumericReal", {.hasSign = true, .hasDecimals = true}, keyAscii, box);
}

void CheckNumericRealPositive(int& keyAscii, TextBox& box) {
  FilterKey("CheckNumericRealPositive", {.hasDecimals = true}, keyAscii, box);
}

void CheckNumericInteger(int& keyAscii, TextBox& box) {
  FilterKey("CheckNumericInteger", {.hasSign = true}, keyAscii, box);
}

void CheckNumericIntegerPositive(int& keyAscii, TextBox& box) {
  FilterKey("CheckNumericIntegerPositive", {}, keyAscii, box);
}

}  // namespace vantorel
