/*
 * Puts moments and durations into words, for file stamps and for the closing lines of a report.
 * ReturnTimeElapsedRTF borrows a RichTextReport to escape and join its lines, and
 * RichTextReport::AppendClosing in turn embeds the result.
 */
#include "util/TimeTexts.h"

#include <cstdint>
#include <vector>

#include "platform/os/Text.h"
#include "util/RichTextReport.h"

namespace vantorel {
namespace {

std::string Counted(std::int64_t count, const std::string& unit) {
  return std::to_string(count) + " " + unit + (count == 1 ? "" : "s");
}

/// From the largest unit that is not 0 down to the seconds.
std::string DurationText(std::int64_t seconds) {
  constexpr std::int64_t kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  std::vector<std::string> parts;
  // Each unit takes the remainder of the next larger one, and zeros below the largest unit stay:
  // 3605 seconds give "1 hour, 0 minutes, 5 seconds...".
  if (seconds >= kDay) parts.push_back(Counted(seconds / kDay, "day"));
  if (seconds >= kHour) parts.push_back(Counted(seconds % kDay / kHour, "hour"));
  if (seconds >= kMinute) parts.push_back(Counted(seconds % kHour / kMinute, "minute"));
  parts.push_back(Counted(seconds % kMinute, "second"));
  return Join(parts, ", ") + "...";
}

std::string MomentText(const DateTime& moment) {
  return LongDateText(moment) + " at " + LongTimeText(moment);
}

}  // namespace

std::string ReturnTimeStamp() { return FormatDateTime(Now(), "yyyymmdd_HhNnSs"); }

std::string ReturnTimeElapsedRTF(const DateTime& start, const DateTime& end, int fontPoints) {
  // RTF counts font sizes in half points, so 8 points become \fs16.
  const std::string halfPoints = std::to_string(fontPoints * 2);
  RichTextReport block;
  block.Append(R"(\b\fs)" + halfPoints + R"( Analysis Began:\b0\i    )", MomentText(start),
               R"(\par)");
  block.Append(R"(\b\i0 Analysis Complete:\b0\i    )", MomentText(end), R"(\par)");
  // Italics are still on after this line; the caller has to switch them off.
  block.Append(R"(\b\i0 Time Elapsed:\b0\i    )", DurationText(SecondsBetween(start, end)),
               R"(\par)");
  return block.text();
}

}  // namespace vantorel
