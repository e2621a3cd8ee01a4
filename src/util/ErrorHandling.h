#pragma once

// The one way of dealing with run-time errors: a procedure wraps its body in a trap, and the trap
// at the top of the chain writes the error log. The user is never shown a message from here.

#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/os/Error.h"

namespace vantorel {

class Application;

enum class ErrorReportMode { kWriteErrorLog = 4 };

/// The place of an error.
struct ProcedureLine {
  std::string_view procedure;
  std::string_view module;
  int line = 0;

  std::string Text() const;
};

/// "Line : " and the number; empty for 0.
std::string ReturnErrorLineText(int line);

/// An error on its way up from a nested trap. Its description lists the procedures it has passed.
class ErrorAlreadyFormatted : public Error {
 public:
  ErrorAlreadyFormatted(const Error& cause, const std::string& description)
      : Error(cause.number(), description, cause.source()), cause_(cause) {}

  /// The error as it was first raised.
  const Error& cause() const { return cause_; }

 private:
  Error cause_;
};

/// Deals with the exception being handled, so it is called from a catch block. At the top level it
/// writes the error log and returns the error as first raised; otherwise it throws the error on
/// with `place` in front of its description.
Error HandleError(bool isTopLevel, const ProcedureLine& place,
                  ErrorReportMode mode = ErrorReportMode::kWriteErrorLog,
                  const Application* application = nullptr);

/// Appends to this second's log in the map document's folder; null stands for the running
/// application. Never throws: at worst there is no log.
void WriteErrorLog(const std::string& procedureLine, const std::string& text,
                   const Application* application);

/// The end of an error chain: runs `body`, and when that throws, logs the error and returns the
/// result type's default (nothing, 0, false, empty, none).
template <class Body>
auto Trap(std::string_view module, std::string_view procedure, Body&& body,
          std::source_location where = std::source_location::current()) {
  try {
    return body();
  } catch (...) {
    HandleError(true, {procedure, module, static_cast<int>(where.line())});
    return std::invoke_result_t<Body>();
  }
}

/// A link of an error chain: an error goes on to the caller's trap, with this procedure noted.
template <class Body>
auto NestedTrap(std::string_view module, std::string_view procedure, Body&& body,
                std::source_location where = std::source_location::current()) {
  try {
    return body();
  } catch (...) {
    HandleError(false, {procedure, module, static_cast<int>(where.line())});
    throw;
  }
}

/// Notes the first error that a top-level trap logs while the watch lives.
class ErrorWatch {
 public:
  ErrorWatch();
  ErrorWatch(const ErrorWatch&) = delete;
  ErrorWatch& operator=(const ErrorWatch&) = delete;
  ~ErrorWatch();

  /// Throws that error, if there was one.
  void Raise() const;

 private:
  friend Error HandleError(bool, const ProcedureLine&, ErrorReportMode, const Application*);

  ErrorWatch* outer_;
  mutable std::optional<Error> first_;  ///< HandleError sets it, in a const watch too.
};

/// For a caller that cannot go on with the default result of a procedure that traps its own
/// errors: runs `call`, and throws the error that was trapped inside it, the true cause.
template <class Call>
auto RaiseTrappedError(Call&& call) {
  const ErrorWatch watch;
  auto result = call();
  watch.Raise();
  return result;
}

}  // namespace vantorel
