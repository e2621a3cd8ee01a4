#include "plotlayout/SpacingSearch.h"

#include <cmath>
#include <compare>
#include <optional>

namespace vantorel {
namespace {

constexpr int kAttempts = 10;
/// An attempt goes on while it has taken no more iterations than these.
constexpr int kIterationLimit = 300;
constexpr double kShrink = 0.9;
constexpr double kGrow = 1.1;

Spacing Scaled(Spacing spacing, double factor) { return {factor * spacing.x, factor * spacing.y}; }

Spacing Midway(Spacing wide, Spacing narrow) {
  return {(wide.x - narrow.x) / 2 + narrow.x, (wide.y - narrow.y) / 2 + narrow.y};
}

/// Each attempt narrows the spacing until there are enough plots, widens it until there are few
/// enough, and bisects between the two. The bounds carry over from one attempt to the next.
class SpacingSearch {
 public:
  SpacingSearch(StandGrid& grid, const WantedCount& wanted)
      : grid_(grid),
        wanted_(wanted.plotCount),
        anchor_(grid.ReturnOriginPoint2(std::nullopt)),
        initial_(FillInitialSpacing(grid.Area(), wanted.ratio, wanted.plotCount)),
        tooNarrow_(initial_) {}

  StandPlots Run() && {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      spacing_ = Scaled(initial_, 1 - attempt / 20.0);
      result_.iterations = 0;
      if (Shrink() || Grow() || Bisect()) break;
    }
    return std::move(result_);
  }

 private:
  // Each phase returns true when it has found the wanted count.

  bool Shrink() {
    while (CountIteration()) {
      const auto count = Try(grid_.ReturnOriginPoint2(spacing_));
      if (count >= 0) return count == 0;
      tooWide_ = spacing_;
      tooNarrow_ = spacing_ = Scaled(spacing_, kShrink);
    }
    return false;
  }

  bool Grow() {
    tooWide_ = spacing_ = Scaled(spacing_, kGrow);
    while (CountIteration()) {
      const auto count = Try(anchor_);
      if (count <= 0) return count == 0;
      tooNarrow_ = spacing_;
      tooWide_ = spacing_ = Scaled(spacing_, kGrow);
    }
    return false;
  }

  /// A hit is noticed by the pass after it, which counts as an iteration too.
  bool Bisect() {
    while (CountIteration()) {
      if (std::ssize(result_.points) == wanted_) return true;
      spacing_ = Midway(tooWide_, tooNarrow_);
      const auto count = Try(anchor_);
      if (count > 0) tooNarrow_ = spacing_;
      if (count < 0) tooWide_ = spacing_;
    }
    return false;
  }

  /// False when the attempt has used up its iterations.
  bool CountIteration() {
    if (result_.iterations > kIterationLimit) return false;
    ++result_.iterations;
    return true;
  }

  /// How the plots at the present spacing compare with the wanted count. Bisection runs out of
  /// digits long before it runs out of iterations, and the same grid is not walked again.
  std::strong_ordering Try(XY anchor) {
    if (const std::pair trial{anchor, spacing_}; trial != lastTrial_) {
      result_.points = grid_.ReturnTestPointCollection2(anchor, spacing_);
      lastTrial_ = trial;
    }
    return std::ssize(result_.points) <=> wanted_;
  }

  StandGrid& grid_;
  const std::ptrdiff_t wanted_;
  const XY anchor_;
  const Spacing initial_;
  Spacing spacing_;
  Spacing tooNarrow_;
  Spacing tooWide_;
  std::optional<std::pair<XY, Spacing>> lastTrial_;
  StandPlots result_;
};

}  // namespace

Spacing FillInitialSpacing(double area, SpacingRatioTriple ratio, std::int32_t plotCount) {
  const double unit = std::sqrt(area / std::abs(ratio.x * ratio.y) / plotCount);
  return {unit * std::abs(ratio.x), unit * std::abs(ratio.y)};
}

StandPlots ReturnPointCollectionOfPoints(StandGrid& grid, const PlotDensity& density) {
  if (const auto* wanted = std::get_if<WantedCount>(&density)) {
    return SpacingSearch(grid, *wanted).Run();
  }
  const Spacing spacing = std::get<Spacing>(density);
  return {grid.ReturnTestPointCollection2(grid.ReturnOriginPoint2(spacing), spacing)};
}

}  // namespace vantorel
