/*
 * Reads geometries and turns them into markers and figures in the map's coordinate system.
 * ReadShapes and ShapesOf both feed a Collector, which settles on a projector once and then sends
 * every vertex through Place. Points end up as markers, while lines, polygons and boxes end up as
 * figures with their bounds. The common extent grows only by shapes that are kept, so a dropped
 * one does not affect the zoom.
 */
#include "host/LayerShapes.h"

#include "platform/geometry/Projector.h"
#include "platform/os/Overloaded.h"

namespace vantorel::host {
namespace {

// Looks for a transformation that joins the two systems either way round; the first match in the
// set's order wins. One defined from A to B also serves for B to A, in reverse. The direction
// stored in the pair plays no part.
std::optional<DatumShift> ShiftBetween(const SpatialReferencePtr& from,
                                       const SpatialReferencePtr& to,
                                       const TransformationSet& transformations) {
  for (const DatumShift& pair : transformations.pairs()) {
    const GeoTransformation& joining = *pair.transformation;
    if (SameCoordinateSystem(joining.from, from) && SameCoordinateSystem(joining.to, to)) {
      return DatumShift{pair.transformation, TransformDirection::kForward};
    }
    if (SameCoordinateSystem(joining.to, from) && SameCoordinateSystem(joining.from, to)) {
      return DatumShift{pair.transformation, TransformDirection::kReverse};
    }
  }
  return std::nullopt;
}

/// One that the user set comes first; one that a run recorded serves where the user set none.
std::optional<DatumShift> ShiftInUse(const SpatialReferencePtr& from, const SpatialReferencePtr& to,
                                     const Map& map) {
  if (auto byUser = ShiftBetween(from, to, map.transformations)) return byUser;
  return ShiftBetween(from, to, map.recordedTransformations);
}

// Flattens the parts into one list, each outer ring followed by its holes. A part with one hole
// and a part without give three rings.
std::vector<Path> RingsOf(const Polygon& polygon) {
  std::vector<Path> rings;
  for (const PolygonPart& part : polygon.parts) {
    rings.push_back(part.outer);
    rings.insert(rings.end(), part.holes.begin(), part.holes.end());
  }
  return rings;
}

/// Gathers shapes of one system into the map's.
class Collector {
 public:
  Collector(const SpatialReferencePtr& system, const Map& map) {
    const SpatialReferencePtr& target = map.spatialReference;
    // Leaves `projector_` empty, and Place then returns positions unchanged. The last test
    // compares pointers, so equal systems held in two objects still go through a projector.
    if (!IsKnown(system) || !IsKnown(target) || system == target) return;
    projector_.emplace(system, target,
                       ShiftInUse(system->GeographicSystem(), target->GeographicSystem(), map));
  }

  void Add(FeatureId id, const Geometry& geometry) {
    std::visit(Overloaded{[&](const Point& point) { AddMarker(id, point.xy()); },
                          [&](const Multipoint& many) {
                            for (const XY position : many.points) AddMarker(id, position);
                          },
                          [&](const Polyline& line) {
                            AddFigure({id, line.paths, false});
                          },
                          [&](const Polygon& polygon) {
                            AddFigure({id, RingsOf(polygon), true});
                          },
                          [&](const Envelope& box) {
                            AddFigure({id, {RingOf(box)}, true});
                          },
                          [](const auto&) {}},
               geometry);
  }

  // Moves the shapes out, so it is the last call on a collector.
  LayerShapes Take() { return std::move(shapes_); }

 private:
  std::optional<XY> Place(XY position) const {
    // No place on earth is this far out, but the "no data" values of some writers are.
    constexpr double kFarthest = 1e15;
    // Written as a negated "less than" so that NaN, which fails every comparison, is turned away
    // too.
    if (!(std::abs(position.x) < kFarthest && std::abs(position.y) < kFarthest)) {
      return std::nullopt;
    }
    return projector_ ? projector_->TryProject(position) : position;
  }

  void AddMarker(FeatureId id, XY position) {
    if (const auto placed = Place(position)) {
      shapes_.markers.push_back({id, *placed});
      shapes_.extent.Include(*placed);
    }
  }

  // Takes the figure by value and projects it in place. A single vertex without a place drops the
  // whole figure, since leaving out just that vertex would change its form. Nothing has been added
  // to `shapes_` by then.
  void AddFigure(Figure figure) {
    for (Path& path : figure.paths) {
      for (XY& vertex : path) {
        const auto placed = Place(vertex);
        if (!placed) return;
        vertex = *placed;
        figure.bounds.Include(vertex);
      }
    }
    // True for a figure without vertices, which has nothing to draw.
    if (figure.bounds.IsEmpty()) return;
    shapes_.extent.Include(figure.bounds);
    shapes_.figures.push_back(std::move(figure));
  }

  std::optional<Projector> projector_;
  LayerShapes shapes_;
};

}  // namespace

LayerShapes ReadShapes(const FeatureClass& featureClass, const Map& map) {
  Collector collector(featureClass.spatialReference(), map);
  // The field list is empty on purpose: only the id and the shape are used.
  const auto cursor = featureClass.Search({.fields = std::vector<int>()});
  while (const Feature* feature = cursor->Next()) collector.Add(feature->id, feature->shape);
  return collector.Take();
}

LayerShapes ShapesOf(const Geometry& geometry, const Map& map) {
  Collector collector(SpatialReferenceOf(geometry), map);
  // A bare geometry belongs to no feature, so its id is 0.
  collector.Add(0, geometry);
  return collector.Take();
}

}  // namespace vantorel::host
