#pragma once

#include <gmock/gmock.h>

#include <string>

#include "platform/os/Error.h"

namespace vantorel::test {

/// Matches a callable that throws an Error with `part` in its description.
inline auto FailsWith(const std::string& part) {
  return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

}  // namespace vantorel::test
