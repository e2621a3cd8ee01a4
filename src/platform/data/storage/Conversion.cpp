/*
 * Converts a value into what a field can store, or throws the error that CannotHold builds.
 * ConvertToKind changes only the kind, to text, date or number; ConvertForGeodatabase rests on it
 * and adds the checks for null, range, digits and length. Whole numbers travel as int64 and others
 * as double, whatever the width of the field.
 */
#include "platform/data/storage/Conversion.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/os/Numbers.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

bool IsOnCalendar(const DateTime& date) {
  const auto within = [](int number, int low, int high) { return low <= number && number <= high; };
  return within(date.year, 1, 9999) && within(date.month, 1, 12) && within(date.day, 1, 31) &&
         (std::chrono::year(date.year) / date.month / date.day).ok() && within(date.hour, 0, 23) &&
         within(date.minute, 0, 59) && within(date.second, 0, 59);
}

/// A date, or a text that is exactly what ValueText makes of one.
Value ToDate(const Value& value, const Field& field) {
  const std::string text = ValueText(value);
  DateTime date;
  std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &date.year, &date.month, &date.day,
              &date.hour, &date.minute, &date.second);
  // What sscanf managed to read is not trusted by itself: "2024-2-5" is read as a date but prints
  // as "2024-02-05", so it is refused, as is a text with anything after the date.
  if (IsOnCalendar(date) && ValueText(date) == text) return date;
  throw CannotHold(field, value, ErrorNumber::kTypeMismatch, "it is not a date");
}

Value ToNumber(const Value& value, const Field& field) {
  if (std::holds_alternative<std::int64_t>(value)) return value;
  if (const auto* text = std::get_if<std::string>(&value)) {
    std::int64_t whole = 0;
    // Whole numbers in text are read as int64 first, since a double would turn 9007199254740993
    // into 9007199254740992. "12.5" stops at the point and goes on to ValueNumber.
    const auto [stop, failure] = std::from_chars(text->data(), text->data() + text->size(), whole);
    if (failure == std::errc() && stop == text->data() + text->size()) return whole;
  }
  if (const auto number = ValueNumber(value)) return *number;
  throw CannotHold(field, value, ErrorNumber::kTypeMismatch, "it is not a number");
}

template <class Whole>
Value ToWhole(const Value& number, const Field& field) {
  using Limits = std::numeric_limits<Whole>;
  // ToNumber has made this an int64 or a finite double, so there is a number to take. Rounding
  // precedes the range check: for 16 bits, 32767.4 becomes 32767 and fits, while 32767.5 becomes
  // 32768 and does not.
  const double whole = RoundHalfEven(*ValueNumber(number));
  if (Limits::min() <= whole && whole <= Limits::max()) return static_cast<std::int64_t>(whole);
  throw CannotHold(
      field, number, ErrorNumber::kOverflow,
      "its range is " + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()));
}

Value ToReal(const Value& number, const Field& field) {
  const double real = *ValueNumber(number);
  const auto* whole = std::get_if<std::int64_t>(&number);
  // A Single may lose decimals but not a whole unit: 16777217 would be stored as 16777216, is off
  // by 1 and is refused. The range test stands first so that AsSingle gets only numbers a float
  // can reach. For a Double only an int64 can lose digits, so other values pass.
  const bool fits = field.type == FieldType::kSingle
                        ? std::abs(real) <= std::numeric_limits<float>::max() &&
                              std::abs(AsSingle(real) - real) < 1
                        : !whole || static_cast<long double>(*whole) == real;
  if (fits) return real;
  throw CannotHold(field, number, ErrorNumber::kOverflow, "it has too many digits");
}

void RequireRoomForText(const std::string& text, const Field& field) {
  // UTF-8 never takes fewer bytes than the geodatabase counts units, so a text whose bytes fit
  // needs no decoding.
  if (field.length == 0 || std::ssize(text) <= field.length) return;
  if (GeodatabaseLength(text) <= field.length) return;
  throw CannotHold(field, text, ErrorNumber::kOverflow,
                   "its length is " + std::to_string(field.length));
}

}  // namespace

void RequireWritable(const Field& field) {
  // Relies on the enum's order: kSmallInteger to kDate are 0 to 5, and everything from kOID on is
  // refused.
  if (field.type >= FieldType::kSmallInteger && field.type <= FieldType::kDate) return;
  throw Error(ErrorNumber::kTypeMismatch,
              "The field '" + field.name + "' is not a number, a text or a date.");
}

// Returns the error without throwing it, so that callers write the throw themselves. Null is shown
// without quotes, to tell it from the text 'null'.
Error CannotHold(const Field& field, const Value& value, ErrorNumber number,
                 const std::string& reason) {
  const std::string shown = IsNull(value) ? "null" : "'" + ValueText(value) + "'";
  return {number, "The field '" + field.name + "' cannot hold " + shown + ": " + reason + "."};
}

Value ConvertToKind(const Value& value, const Field& field) {
  if (IsNull(value)) return value;
  if (field.type == FieldType::kString) return ValueText(value);
  // Any type besides text and date is treated as a number here, including those that
  // RequireWritable refuses.
  return field.type == FieldType::kDate ? ToDate(value, field) : ToNumber(value, field);
}

Value ConvertForGeodatabase(const Value& value, const Field& field) {
  // Null must be settled first: ConvertToKind passes it through, and the std::get below would then
  // throw on a text field.
  if (IsNull(value)) {
    if (field.nullable) return value;
    throw CannotHold(field, value, ErrorNumber::kUnexpectedNull, "it requires a value");
  }
  Value converted = ConvertToKind(value, field);
  switch (field.type) {
    case FieldType::kSmallInteger: return ToWhole<std::int16_t>(converted, field);
    case FieldType::kInteger: return ToWhole<std::int32_t>(converted, field);
    case FieldType::kSingle:
    case FieldType::kDouble: return ToReal(converted, field);
    case FieldType::kString: RequireRoomForText(std::get<std::string>(converted), field); break;
    default: break;
  }
  return converted;
}

int GeodatabaseLength(const std::string& text) {
  const std::u32string characters = DecodeUtf8(text);
  // Characters above U+FFFF take two UTF-16 units and count twice: "a" followed by U+1F600 has
  // length 3.
  const auto pairs = std::ranges::count_if(characters, [](char32_t c) { return c > 0xFFFF; });
  return static_cast<int>(std::ssize(characters) + pairs);
}

double AsSingle(double number) {
  char text[32];
  // Prints the shortest text that identifies the float and reads it back as a double, so 0.7 stays
  // 0.7 instead of 0.699999988079071.
  std::from_chars(text, std::to_chars(text, std::end(text), static_cast<float>(number)).ptr,
                  number);
  return number;
}

}  // namespace vantorel
