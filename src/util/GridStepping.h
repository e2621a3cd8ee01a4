#pragma once

#include <cstdint>

#include "platform/geometry/Geometry.h"

namespace vantorel {

/// The distances between plots within a row, and between rows, in grid units.
struct Spacing {
  double x = 0;
  double y = 0;

  friend bool operator==(const Spacing&, const Spacing&) = default;
};

/// The four directions of a grid, each named for the sector of the compass in which it falls.
struct GridAxisAzimuths {
  double east = 90;
  double north = 0;
  double west = 270;
  double south = 180;

  friend bool operator==(const GridAxisAzimuths&, const GridAxisAzimuths&) = default;
};

struct ShiftedAnchor {
  XY position;
  std::int64_t xSteps = 0;  ///< Toward the east.
  std::int64_t ySteps = 0;  ///< Toward the north.
};

/// The node of the grid through `anchor` that lies on the target's row or less than one spacing
/// north of it, and on the target's column or less than one spacing west of it. It takes the same
/// time however far the anchor is. With `geographic` the positions are degrees and the spacing is
/// metres in the local projection around the anchor.
///
/// A spacing that is not a positive number, or too fine to count the steps, is logged as an error;
/// the result is then all zeros.
ShiftedAnchor ShiftPointBasedOnXYIncrements(XY anchor, XY target, Spacing spacing,
                                            const GridAxisAzimuths& axes, bool geographic);

}  // namespace vantorel
