#include "waypoints/WaypointFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/os/Files.h"
#include "platform/os/Numbers.h"
#include "platform/os/Text.h"
#include "util/Angles.h"
#include "util/ErrorHandling.h"
#include "util/TextFiles.h"

namespace vantorel {
namespace {

bool WouldSplitLine(char character) {
  return character == ',' || character == '\r' || character == '\n';
}

/// Empty for null.
std::string WaypointText(const Value& value) {
  if (const auto* real = std::get_if<double>(&value)) return InvariantNumberText(*real);
  std::string bytes = ToWindows1252(ValueText(value));
  std::ranges::replace_if(bytes, WouldSplitLine, '_');
  return FromWindows1252(bytes);
}

std::string ElevationText(const Value& elevation) {
  return ValueNumber(elevation) ? WaypointText(elevation) : "0.0";
}

/// Some data count their longitudes from 0 to 360; a device knows only east and west.
double EastOrWest(double longitude) { return std::remainder(longitude, 360); }

}  // namespace

std::string PlotIdText(const Value& plotId) {
  return IsNull(plotId) ? "<Null>" : WaypointText(plotId);
}

std::string CoordinateText(double decimalDegrees) {
  constexpr int kStepsPerSecond = 10'000;
  constexpr int kStepsPerMinute = 60 * kStepsPerSecond;
  const DegreesMinutesSeconds angle = ConvertDDtoDMS(std::abs(decimalDegrees));

  // The seconds may round to a whole minute, and that may complete a degree.
  const std::int64_t steps = std::llround(angle.seconds * kStepsPerSecond);
  const std::int64_t minutes = angle.minutes + steps / kStepsPerMinute;
  const std::int64_t degrees = angle.degrees + minutes / 60;
  return (decimalDegrees < 0 ? "-" : "") + PaddedText(degrees, 2) + PaddedText(minutes % 60, 2) +
         "." + PaddedText(steps % kStepsPerMinute, 6);
}

void WaypointFile::Add(const Value& plotId, XY position, const Value& elevation,
                       const Value& standId) {
  if (!lines_.empty()) lines_ += kCrLf;
  for (const std::string& field :
       {PlotIdText(plotId), CoordinateText(position.y), CoordinateText(EastOrWest(position.x)),
        ElevationText(elevation), WaypointText(standId) + ";<ICON = 9>"}) {
    lines_.append(field).push_back(',');
  }
}

void WaypointFile::Write(const std::string& path) const {
  // WriteTextFile ends the last line; without any, it would leave the device an empty one to read.
  if (lines_.empty()) {
    ReplaceFile(path, {});
  } else {
    RaiseTrappedError([&] { return WriteTextFile(path, lines_, /*overwrite=*/true); });
  }
}

}  // namespace vantorel
