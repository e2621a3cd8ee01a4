#pragma once

// The waypoint file that field devices read: Windows-1252, no header, one line for each point.
//
//     17,4530.154800,-11145.450000,1520.5,North 4;<ICON = 9>,
//
// These are the plot ID, latitude, longitude, elevation and description. The format knows no
// quoting.

#include <string>

#include "platform/data/Field.h"

namespace vantorel {

/// A plot ID exactly as the device will read it: "<Null>" for null, a number with a decimal point
/// in every region, "_" for a comma or a line break, "?" for a character that the file cannot hold.
std::string PlotIdText(const Value& plotId);

/// Degrees (at least two digits), minutes, a point, and the seconds in ten-thousandths, which is
/// 3 mm on the ground: 45.5043 is "4530.154800". What follows the point is no decimal fraction.
/// Every negative angle has its "-", however small. The angle is finite.
std::string CoordinateText(double decimalDegrees);

/// Collects the lines in memory, so that nothing is written unless every point could be converted.
class WaypointFile {
 public:
  /// `position` is longitude and latitude on WGS 1984. Any of the values may be null.
  void Add(const Value& plotId, XY position, const Value& elevation, const Value& standId);

  /// Creates or replaces the file in one step, without asking. When it throws, an old file is
  /// whole.
  void Write(const std::string& path) const;

 private:
  std::string lines_;  ///< Without the last line's end.
};

}  // namespace vantorel
