/*
 * Finds features under a point or in a box and changes the layers' selections to match. It works
 * on the shapes kept for drawing, in map units, and looks only at the layers the caller passes as
 * visible. Selecting first clears the whole map unless adding, then joins the hits to what a layer
 * still holds; a box takes hits from all the layers given, a click one feature at most.
 */
#include "host/Picking.h"

#include <algorithm>
#include <ranges>

#include "host/Clipping.h"

namespace vantorel::host {
namespace {

/// By the even-odd rule, as the figure is painted.
bool Encloses(const Figure& figure, XY position) {
  bool inside = false;
  for (const Path& ring : figure.paths) {
    for (size_t i = 1; i < ring.size(); ++i) {
      const XY a = ring[i - 1], b = ring[i];
      // Skips edges that do not cross the height of the point, level ones too, so the division
      // below is never by zero. A vertex at exactly that height counts as below it. The ring must
      // repeat its first point, as nothing joins the ends here.
      if ((a.y > position.y) == (b.y > position.y)) continue;
      if (position.x < a.x + (position.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
  }
  return inside;
}

bool Crosses(const Path& path, const Envelope& box) {
  for (size_t i = 1; i < path.size(); ++i) {
    if (!Clip({path[i - 1], path[i]}, box, /*closed=*/false).empty()) return true;
  }
  return false;
}

bool Touches(const Figure& figure, const Envelope& box) {
  if (!figure.bounds.Meets(box)) return false;
  // If no edge enters the box, it lies wholly inside or wholly outside, so its centre alone
  // decides.
  return (figure.filled && Encloses(figure, box.Center())) ||
         std::ranges::any_of(figure.paths, [&](const Path& path) { return Crosses(path, box); });
}

std::optional<FeatureId> FeatureAt(const LayerShapes& shapes, XY position, double reach) {
  const Envelope near{position.x - reach, position.y - reach, position.x + reach,
                      position.y + reach};
  // Later figures are painted over earlier ones, so the search starts from the last.
  for (const Figure& figure : shapes.figures | std::views::reverse) {
    if (figure.filled ? figure.bounds.Holds(position) && Encloses(figure, position)
                      : Touches(figure, near)) {
      return figure.id;
    }
  }
  std::optional<FeatureId> nearest;
  for (const Marker& marker : shapes.markers) {
    const double distance =
        std::hypot(marker.position.x - position.x, marker.position.y - position.y);
    if (distance > reach) continue;
    // The reach shrinks to the best distance so far, so the loop ends with the nearest marker; at
    // a tie the later one wins.
    reach = distance;
    nearest = marker.id;
  }
  return nearest;
}

void AddToSelection(FeatureLayer& layer, std::vector<FeatureId> ids) {
  ids.insert(ids.end(), layer.selection().begin(), layer.selection().end());
  layer.Select(std::move(ids));
}

}  // namespace

void SelectInBox(const Map& map, const std::vector<DrawnLayer>& visible, const Envelope& box,
                 bool add) {
  if (!add) ClearSelection(map);
  for (const DrawnLayer& drawn : visible) {
    std::vector<FeatureId> ids;
    for (const Marker& marker : drawn.shapes.markers) {
      if (box.Holds(marker.position)) ids.push_back(marker.id);
    }
    for (const Figure& figure : drawn.shapes.figures) {
      if (Touches(figure, box)) ids.push_back(figure.id);
    }
    AddToSelection(drawn.layer, std::move(ids));
  }
}

void SelectAt(const Map& map, const std::vector<DrawnLayer>& visible, XY position, double reach,
              bool add) {
  if (!add) ClearSelection(map);
  for (const DrawnLayer& drawn : visible) {
    // Layers come topmost first, so the first hit ends the search.
    if (const auto id = FeatureAt(drawn.shapes, position, reach)) {
      return AddToSelection(drawn.layer, {*id});
    }
  }
}

void ClearSelection(const Map& map) {
  for (const FeatureLayerPtr& layer : SoundFeatureLayers(map)) layer->Select({});
}

size_t SelectedCount(const Map& map) {
  size_t count = 0;
  for (const FeatureLayerPtr& layer : SoundFeatureLayers(map)) count += layer->selection().size();
  return count;
}

}  // namespace vantorel::host
