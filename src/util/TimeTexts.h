#pragma once

#include <string>

#include "platform/os/Clock.h"

namespace vantorel {

/// The present moment, as in "20261219_114506".
std::string ReturnTimeStamp();

/// The three lines of RTF that close a report: when the run began, when it ended and how long it
/// took. Each ends with CR LF.
std::string ReturnTimeElapsedRTF(const DateTime& start, const DateTime& end, int fontPoints);

}  // namespace vantorel
