/*
 * Converts between numbers and text by way of the standard library's locale-free conversions, and
 * swaps the decimal separator before parsing or after formatting. Rounding to 32 bits is built up
 * in layers, with the throwing form resting on the optional one.
 */
#include "platform/os/Numbers.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

std::string DecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

std::string Regional(std::string_view text) { return ReplaceAll(text, ".", DecimalSeparator()); }

std::string Format(double number, std::chars_format format, int precision) {
  char buffer[400];  // The largest double has 309 digits.
  return {buffer, std::to_chars(buffer, std::end(buffer), number, format, precision).ptr};
}

}  // namespace

std::string NumberText(double number) { return Regional(InvariantNumberText(number)); }

std::string InvariantNumberText(double number) {
  // Negative zero equals 0 too.
  if (number == 0) return "0";  // Never "-0".
  std::string text = Format(number, std::chars_format::general, 15);
  std::ranges::replace(text, 'e', 'E');
  return text;
}

std::string FixedText(double number, int decimals) {
  std::string text = Format(number, std::chars_format::fixed, decimals);
  // With two decimals -0.004 becomes "-0.00", which has no other digit and so loses its sign. This
  // looks for a point and must come before Regional.
  const bool showsZero = text.find_first_not_of("-0.") == std::string::npos;
  if (showsZero) std::erase(text, '-');
  return Regional(text);
}

std::string GroupedText(std::int64_t number) {
  QLocale locale;
  // Clears any option to omit group separators that the default locale carries.
  locale.setNumberOptions(QLocale::DefaultNumberOptions);
  return locale.toString(static_cast<qlonglong>(number)).toStdString();
}

std::string PaddedText(std::int64_t number, int digits) {
  const std::string text = std::to_string(number);
  return std::string(std::max(0, digits - static_cast<int>(text.size())), '0') + text;
}

std::optional<double> ParseNumber(std::string_view text) {
  const std::string separator = DecimalSeparator();
  // Where the separator is a comma, "1.5" would otherwise pass as one and a half.
  if (separator != "." && text.find('.') != std::string_view::npos) return std::nullopt;
  std::string plain = ReplaceAll(Trim(text), separator, ".");
  // std::from_chars takes no plus sign. "+-5" keeps its plus and is refused, instead of passing as
  // -5.
  if (plain.starts_with('+') && !plain.starts_with("+-")) plain.erase(0, 1);

  double number = 0;
  const char* end = plain.data() + plain.size();
  const auto [stop, failure] = std::from_chars(plain.data(), end, number);
  // Refuses trailing characters, as in "12a", and the "inf" and "nan" that std::from_chars
  // accepts.
  if (failure != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Relies on the default floating-point rounding mode: 2.5 gives 2, and 3.5 gives 4.
double RoundHalfEven(double number) { return std::nearbyint(number); }

std::optional<std::int32_t> TryRoundToLong(double number) {
  using Limits = std::numeric_limits<std::int32_t>;
  const double whole = RoundHalfEven(number);
  // Written as a negation so that NaN is refused too. 2147483647.4 has been rounded down by now
  // and fits.
  if (!(whole >= Limits::min() && whole <= Limits::max())) return std::nullopt;
  return static_cast<std::int32_t>(whole);
}

std::int32_t RoundToLong(double number) {
  if (const auto whole = TryRoundToLong(number)) return *whole;
  throw Error(ErrorNumber::kOverflow,
              "Overflow: " + NumberText(number) + " lies outside -2147483648 to 2147483647.");
}

}  // namespace vantorel
