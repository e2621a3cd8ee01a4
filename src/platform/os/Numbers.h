#pragma once

// Numbers as texts under the user's regional settings, and rounding.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

/// General text: at most 15 significant digits, no trailing zeros, no grouping ("12.75", "1E-05").
std::string NumberText(double number);
/// The same with a point as the decimal separator in every region, for files that machines read.
std::string InvariantNumberText(double number);
/// With exactly `decimals` decimals and no grouping.
std::string FixedText(double number, int decimals);
/// With the thousands grouped ("1,234").
std::string GroupedText(std::int64_t number);
/// At least `digits` digits, with leading zeros. `number` is not negative.
std::string PaddedText(std::int64_t number, int digits);

/// The finite number that a text spells: sign, digits with the regional decimal separator, and
/// exponent, between optional blanks. Grouping is refused, so that "1,5" is never taken for 15.
std::optional<double> ParseNumber(std::string_view text);
inline bool IsNumeric(std::string_view text) { return ParseNumber(text).has_value(); }

/// The nearest whole number, halves going to the even neighbour.
double RoundHalfEven(double number);
/// The same as a 32-bit number; none when it does not fit.
std::optional<std::int32_t> TryRoundToLong(double number);
/// The same; throws kOverflow when it does not fit.
std::int32_t RoundToLong(double number);

}  // namespace vantorel
