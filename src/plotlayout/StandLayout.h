#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry/Projector.h"
#include "plotlayout/GridSpace.h"
#include "plotlayout/PlotLayoutParameters.h"
#include "plotlayout/SpacingSearch.h"

namespace vantorel {

/// Nothing is left of the stand's shape, or there never was anything.
struct EmptyStand {};

struct RefusedStand {
  std::string reason;
};

struct LaidOutStand {
  StandPlots plots;
  double orientation = 0;  ///< In [0, 360).
};

using StandOutcome = std::variant<EmptyStand, RefusedStand, LaidOutStand>;

/// A stand's ID as the report and the progress bar show it.
std::string StandIdText(const Value& id);

/// Turns the stands of one run into plots, one by one. It writes nothing.
class StandLayout {
 public:
  /// Throws for a request with which no stand could be laid out, such as a distance in a system
  /// without a unit. `parameters` outlive the layout.
  explicit StandLayout(const PlotLayoutParameters& parameters);

  /// The indexes of the stand fields that the run reads, the ID among them.
  std::vector<int> FieldsRead() const;

  /// The plots are in the system of the output. Throws, naming the stand, when its orientation is
  /// no number or its shape has a coordinate that is none; and when its shape has no place in that
  /// system.
  StandOutcome LayOut(const Feature& stand) const;

 private:
  std::string IdTextOf(const Feature& stand) const;
  double OrientationOf(const Feature& stand) const;
  PlotDensity DensityOf(const Feature& stand) const;
  double SpacingOf(const std::string& axis, const Value& value) const;

  const PlotLayoutParameters& parameters_;
  GridSpace space_;
  Projector projector_;
  std::optional<XY> anchor_;
  double buffer_ = 0;  ///< In grid units.
};

}  // namespace vantorel
