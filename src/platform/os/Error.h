#pragma once

#include <stdexcept>
#include <string>

namespace vantorel {

/// What went wrong. The error log and the failure window show the number.
enum class ErrorNumber {
  kInvalidArgument = 5,
  kOverflow = 6,
  kOutOfRange = 9,
  kDivisionByZero = 11,
  kTypeMismatch = 13,
  kInternal = 51,
  kFileAccess = 75,
  kObjectMissing = 91,
  kUnexpectedNull = 94,
  kDuplicateKey = 457,
  kPrinter = 482,
  kDataAccess = 1001,
  kGeometry = 1002,
  kProjection = 1003,
};

/// The one run-time error of the system.
class Error : public std::runtime_error {
 public:
  /// `description` names the bad value or the path; `source` is the part of the system that
  /// raised the error, where that adds something.
  Error(ErrorNumber number, const std::string& description, std::string source = {})
      : std::runtime_error(description), number_(number), source_(std::move(source)) {}

  ErrorNumber number() const { return number_; }
  const std::string& source() const { return source_; }
  std::string description() const { return what(); }

 private:
  ErrorNumber number_;
  std::string source_;
};

/// The exception being handled, whatever its type, as an Error. Only for use in a catch block.
Error CurrentError();

}  // namespace vantorel
