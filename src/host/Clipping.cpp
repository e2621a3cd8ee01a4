/*
 * Cuts a path to a box by passing it through the four edges in turn, each working on what the last
 * one kept.
 */
#include "host/Clipping.h"

namespace vantorel::host {
namespace {

/// One side of a box.
struct Edge {
  double XY::*axis;
  double limit;
  double inward;  ///< 1 when greater coordinates are inside, else -1.

  // A point on the limit is inside: with limit 10 and inward -1, x = 10 gives 0 and stays, x = 12
  // gives -2 and goes.
  bool Keeps(XY position) const { return (position.*axis - limit) * inward >= 0; }

  XY Crossing(XY a, XY b) const {
    // The divisor is not 0, because ClipAt asks only when a and b lie on different sides.
    const double share = (limit - a.*axis) / (b.*axis - a.*axis);
    XY crossing{a.x + share * (b.x - a.x), a.y + share * (b.y - a.y)};
    // Set exactly, so rounding cannot leave the point outside.
    crossing.*axis = limit;
    return crossing;
  }
};

Path ClipAt(const Edge& edge, const Path& path, bool closed) {
  Path kept;
  for (size_t i = 0; i < path.size(); ++i) {
    const bool inside = edge.Keeps(path[i]);
    if (i > 0 && inside != edge.Keeps(path[i - 1])) {
      kept.push_back(edge.Crossing(path[i - 1], path[i]));
    }
    if (inside) kept.push_back(path[i]);
  }
  // Cutting off the first point opens a ring, so the new first point is repeated.
  if (closed && !kept.empty() && kept.back() != kept.front()) kept.push_back(kept.front());
  return kept;
}

}  // namespace

// Sutherland and Hodgman's method.
Path Clip(Path path, const Envelope& box, bool closed) {
  for (const Edge& edge : {Edge{&XY::x, box.xMin, 1}, Edge{&XY::x, box.xMax, -1},
                           Edge{&XY::y, box.yMin, 1}, Edge{&XY::y, box.yMax, -1}}) {
    path = ClipAt(edge, path, closed);
  }
  return path;
}

}  // namespace vantorel::host
