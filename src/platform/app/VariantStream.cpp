#include "platform/app/VariantStream.h"

#include "platform/os/Error.h"
#include "platform/os/Numbers.h"
#include "platform/os/Overloaded.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

constexpr char kTrueText[] = "True";
constexpr char kFalseText[] = "False";

std::string ToText(const VariantStream::Variant& value) {
  return std::visit(
      Overloaded{[](const std::string& text) { return text; },
                 [](bool flag) -> std::string { return flag ? kTrueText : kFalseText; },
                 [](auto number) { return NumberText(number); }},
      value);
}

double ToNumber(const VariantStream::Variant& value) {
  const auto parse = [](const std::string& text) {
    if (const auto number = ParseNumber(text)) return *number;
    throw Error(ErrorNumber::kTypeMismatch, "Type mismatch: '" + text + "' is not a number.");
  };
  return std::visit(Overloaded{parse, [](auto number) { return static_cast<double>(number); }},
                    value);
}

bool ToFlag(const VariantStream::Variant& value) {
  const std::string text = ToText(value);
  if (EqualsNoCase(text, kFalseText)) return false;
  return EqualsNoCase(text, kTrueText) || ToNumber(value) != 0;
}

}  // namespace

void VariantStream::Read(std::string& target) { target = ToText(Next()); }
void VariantStream::Read(std::int32_t& target) { target = RoundToLong(ToNumber(Next())); }
void VariantStream::Read(double& target) { target = ToNumber(Next()); }
void VariantStream::Read(bool& target) { target = ToFlag(Next()); }

const VariantStream::Variant& VariantStream::Next() {
  if (next_ < values_.size()) return values_[next_++];
  throw Error(ErrorNumber::kOutOfRange,
              "The settings end after " + std::to_string(values_.size()) + " values.");
}

}  // namespace vantorel
