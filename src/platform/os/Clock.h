#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantorel {

/// A moment on the local calendar and clock.
struct DateTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;

  bool HasTimeOfDay() const { return hour != 0 || minute != 0 || second != 0; }
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

DateTime Now();
/// Whole seconds from `start` to `end`; negative when `end` is earlier.
std::int64_t SecondsBetween(const DateTime& start, const DateTime& end);

/// `pattern` with "yyyy", "mm", "dd", "Hh" (0 to 23), "Nn" and "Ss" filled in, zero-padded. The
/// same in every region.
std::string FormatDateTime(const DateTime& moment, std::string_view pattern);

// In the user's regional formats.
std::string LongDateText(const DateTime& moment);
std::string LongTimeText(const DateTime& moment);

}  // namespace vantorel
