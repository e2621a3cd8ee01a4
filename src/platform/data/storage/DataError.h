#pragma once

#include <string>

#include "platform/os/Error.h"

namespace vantorel {

/// "Unable to <action> '<path>': <reason>".
inline Error DataError(const std::string& action, const std::string& path,
                       const std::string& reason) {
  return {ErrorNumber::kDataAccess, "Unable to " + action + " '" + path + "': " + reason};
}

}  // namespace vantorel
