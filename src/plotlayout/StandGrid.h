#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/geometry/Topology.h"
#include "plotlayout/GridSpace.h"

namespace vantorel {

/// Why one stand can get no plots, in the words of the report. The run goes on without it.
class StandRefusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr char kTooManyPositions[] = "Grid would hold more than ten million positions";
inline constexpr char kTooNearPole[] =
    "Stand is too large, or too near a pole, for a grid in longitude and latitude";

/// The four directions of a grid that is turned by `orientation` compass degrees. Rows run along
/// the axis that is nearer to east and west, so a quarter turn changes nothing.
GridAxisAzimuths AxesOfOrientation(double orientation);

/// Bounds included.
inline bool PointInExtent(XY point, const Envelope& extent) { return extent.Holds(point); }

/// One stand, made ready once for any number of trial grids.
///
/// Whatever takes a spacing throws a StandRefusal when that grid cannot be laid out: it would hold
/// more than ten million positions, the coordinates cannot express it, a pole would bend it, or
/// the stand's trials together have become too long.
class StandGrid {
 public:
  /// `polygon` is simple and not empty. It and `space` outlive the grid.
  StandGrid(const Polygon& polygon, const GridSpace& space, double orientation,
            std::optional<XY> forcedAnchor);

  /// In square grid units.
  double Area() const { return space_.AreaOf(polygon_); }

  /// The stand's centroid, or else the forced anchor: as it is while no spacing is known, and
  /// otherwise moved by whole steps to just north and west of the centroid.
  XY ReturnOriginPoint2(const std::optional<Spacing>& spacing) const;

  /// One trial: the nodes of the grid through `anchor` that lie in the stand or on its boundary,
  /// row by row from the north, and within a row from the west.
  std::vector<XY> ReturnTestPointCollection2(XY anchor, Spacing spacing);

 private:
  class Walk;

  void RequireSound(Spacing spacing) const;
  double PositionCount(Spacing spacing) const;
  bool CoordinatesCanExpress(Spacing spacing) const;
  bool RowsKeepTheirSpacing(Spacing spacing) const;
  XY Approach(XY anchor, Spacing spacing) const;
  XY AimAt(XY goal, XY start, Spacing spacing);

  const Polygon& polygon_;
  const GridSpace& space_;
  PreparedPolygon interior_;
  Envelope extent_;
  XY scale_;  ///< Grid units per coordinate unit.
  XY centroid_;
  std::optional<XY> forcedAnchor_;
  GridAxisAzimuths axes_;
  std::int64_t stepsLeft_;
};

}  // namespace vantorel
