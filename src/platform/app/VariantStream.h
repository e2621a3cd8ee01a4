#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vantorel {

/// The typed values that an extension keeps in a map document, identified by position alone.
class VariantStream {
 public:
  using Variant = std::variant<std::string, std::int32_t, double, bool>;

  VariantStream() = default;
  explicit VariantStream(std::vector<Variant> values) : values_(std::move(values)) {}

  void Write(const auto& value) { values_.emplace_back(value); }

  // Convert the next value into `target`. They throw, and leave it as it was, at the end of the
  // stream (kOutOfRange) and on a value that does not convert (kTypeMismatch, kOverflow).
  void Read(std::string& target);
  void Read(std::int32_t& target);
  void Read(double& target);
  void Read(bool& target);

  const std::vector<Variant>& values() const { return values_; }

 private:
  const Variant& Next();

  std::vector<Variant> values_;
  size_t next_ = 0;
};

}  // namespace vantorel
