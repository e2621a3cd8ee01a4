/*
 * Lays out dBASE columns for new fields, types the fields of existing columns, and turns values
 * into the bytes of a cell. For checks the field, picks a layout by type and clamps it; Describe
 * goes the other way, from width and decimals to a type. Encode first converts the value to the
 * field's kind, then prints it as the column's type letter asks. Its bytes are unpadded and may be
 * wider than the column, so whoever writes them has to widen the column first.
 */
#include <cpl_conv.h>
#include <cpl_string.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "platform/data/storage/Conversion.h"
#include "platform/data/storage/DbaseTable.h"

namespace vantorel {
namespace {

// The widest columns that still count as these types.
constexpr int kSmallIntegerWidth = 4;
// New integer fields get one digit less, 9, and grow when a value needs more. At 10 Describe still
// takes the column for an integer, at 11 for a double.
constexpr int kIntegerWidth = 10;
constexpr int kSingleWidth = 13;

// The type letter stands at byte 11 of a descriptor, so 10 letters leave a zero byte behind the
// name. The test against 0x80 comes first and keeps out letters that only some locales know.
void RequireColumnName(const std::string& name) {
  const auto isPlain = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) || c == '_'); };
  if (!name.empty() && name.size() <= 10 && std::ranges::all_of(name, isPlain)) return;
  throw Error(ErrorNumber::kInvalidArgument,
              "A shapefile cannot have a field '" + name +
                  "': a name is 1 to 10 letters, digits and underscores.");
}

DbaseColumn LayoutFor(const Field& field) {
  // A precision replaces the default width, and the scale counts only for types with decimals: a
  // double of precision 12 and scale 3 becomes 12 wide with 3 decimals, an integer of precision 5
  // and scale 2 becomes 5 wide with none.
  const auto asked = [&](char type, int width, int decimals) {
    if (field.precision <= 0) return DbaseColumn{{}, type, width, decimals};
    return DbaseColumn{{}, type, field.precision, decimals == 0 ? 0 : std::max(field.scale, 0)};
  };
  switch (field.type) {
    case FieldType::kSmallInteger: return asked('N', kSmallIntegerWidth, 0);
    case FieldType::kInteger: return asked('N', kIntegerWidth - 1, 0);
    case FieldType::kSingle: return asked('F', kSingleWidth, 6);
    case FieldType::kDouble: return asked('N', 24, 15);
    case FieldType::kDate: return {{}, 'D', 8};
    default: return {{}, 'C', field.length > 0 ? field.length : DbaseColumn::kMaxWidth};
  }
}

std::string Recode(const std::string& text, const char* from, const char* to) {
  const std::unique_ptr<char, decltype(&VSIFree)> result(CPLRecode(text.c_str(), from, to),
                                                         VSIFree);
  return result.get();
}

// A letter that the code page lacks does not survive the way there and back, so comparing the
// round trip with the text finds the loss. Without a code page the UTF-8 bytes are stored as they
// are.
std::string EncodeText(const std::string& text, const Field& field, const std::string& codePage) {
  const bool isAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
  if (isAscii || codePage.empty() || codePage == CPL_ENC_UTF8) return text;
  std::string bytes = Recode(text, CPL_ENC_UTF8, codePage.c_str());
  if (Recode(bytes, codePage.c_str(), CPL_ENC_UTF8) == text) return bytes;
  throw CannotHold(field, text, ErrorNumber::kTypeMismatch, "its code page is " + codePage);
}

/// Prints the digits that the number was given with where there is room, not its binary expansion.
std::string EncodeNumber(const Value& number, int decimals) {
  char buffer[640];  // Up to 309 digits, then up to 324 decimals.
  std::string text = ValueText(number);
  if (const auto* real = std::get_if<double>(&number)) {
    const auto fixed = std::chars_format::fixed;
    // Without a precision, to_chars gives the shortest digits that read back as the same double:
    // 1234567.1 with 15 decimals becomes 1234567.1 and then zeros.
    text.assign(buffer, std::to_chars(buffer, std::end(buffer), *real, fixed).ptr);
    if (const size_t point = text.find('.');
        point != std::string::npos && text.size() > point + 1 + decimals) {
      // Rounds the double itself, not its printed digits: 2.675 with 2 decimals gives 2.67, as the
      // double lies just below 2.675.
      return {buffer, std::to_chars(buffer, std::end(buffer), *real, fixed, decimals).ptr};
    }
  }
  if (decimals == 0) return text;
  // A whole number gets its point here, so that 5 with 2 decimals becomes 5.00.
  if (text.find('.') == std::string::npos) text += '.';
  text.resize(text.find('.') + 1 + decimals, '0');
  return text;
}

}  // namespace

DbaseColumn DbaseColumn::For(const Field& field) {
  RequireWritable(field);
  RequireColumnName(field.name);
  DbaseColumn column = LayoutFor(field);
  column.width = std::min(column.width, kMaxWidth);
  // Leaves room for a digit and the point: precision 5 with scale 5 gives 3 decimals.
  column.decimals = std::min(column.decimals, std::max(column.width - 2, 0));
  column.descriptor = field.name;
  column.descriptor.resize(32, '\0');
  return column;
}

void DbaseColumn::Describe(Field& field) const {
  if (type != 'N' && type != 'F') return;
  field.precision = width;
  field.scale = decimals;
  if (decimals == 0 && width <= kIntegerWidth) {
    field.type = width <= kSmallIntegerWidth ? FieldType::kSmallInteger : FieldType::kInteger;
  } else {
    // Reached with decimals or more than 10 digits. An F column of width 13 is a single, one of
    // width 14 a double, and an N column is a double at either width.
    field.type = type == 'F' && width <= kSingleWidth ? FieldType::kSingle : FieldType::kDouble;
  }
}

std::string DbaseColumn::Encode(const Value& value, const Field& field,
                                const std::string& codePage) const {
  const Value content = ConvertToKind(value, field);
  // No bytes become a blank cell once padded, just as an empty text does.
  if (IsNull(content)) return {};
  std::string bytes;
  switch (type) {
    case 'C': bytes = EncodeText(std::get<std::string>(content), field, codePage); break;
    case 'D': bytes = FormatDateTime(std::get<DateTime>(content), "yyyymmdd"); break;
    case 'N':
    case 'F': bytes = EncodeNumber(content, decimals); break;
    default:
      throw CannotHold(field, value, ErrorNumber::kTypeMismatch, "it is a logical or memo field");
  }
  // An existing column of 255 bytes may still be filled; a narrower one may grow to 254. 1e300
  // prints 301 digits and is refused.
  if (std::ssize(bytes) <= std::max(width, kMaxWidth)) return bytes;
  throw CannotHold(field, value, ErrorNumber::kOverflow,
                   "a shapefile's field holds " + std::to_string(kMaxWidth) + " bytes at most");
}

}  // namespace vantorel
