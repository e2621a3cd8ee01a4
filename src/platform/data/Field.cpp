/*
 * Answers what a field's content looks like as text and which number it stands for, with one case
 * for each kind of value that the variant can hold.
 */
#include "platform/data/Field.h"

#include <cmath>

#include "platform/os/Numbers.h"
#include "platform/os/Overloaded.h"

namespace vantorel {

std::string ValueText(const Value& value) {
  return std::visit(Overloaded{[](std::monostate) { return std::string(); },
                               [](std::int64_t number) { return std::to_string(number); },
                               [](double number) { return NumberText(number); },
                               [](const std::string& text) { return text; },
                               [](const DateTime& date) {
                                 // ToDate in storage/Conversion.cpp accepts a text only when it
                                 // equals this output, so these two patterns are an input format
                                 // as well.
                                 return FormatDateTime(date, date.HasTimeOfDay()
                                                                 ? "yyyy-mm-dd Hh:Nn:Ss"
                                                                 : "yyyy-mm-dd");
                               }},
                    value);
}

std::optional<double> ValueNumber(const Value& value) {
  if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
  if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber(*text);
  const auto* real = std::get_if<double>(&value);
  // Null and dates come here with a null pointer and give nothing, as infinities and NaN do, so
  // callers may round the result unchecked.
  return real && std::isfinite(*real) ? std::optional(*real) : std::nullopt;
}

}  // namespace vantorel
