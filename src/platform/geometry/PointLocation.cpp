// PreparedPolygon and PolygonIndex. The prepared shapes of GEOS 3.11 want a point object for every
// test, which costs more than the test itself.

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "platform/geometry/Geos.h"
#include "platform/geometry/Topology.h"

namespace vantorel {
namespace {

struct Edge {
  XY low;  ///< The end with the smaller Y.
  XY high;

  double xMin() const { return std::min(low.x, high.x); }
  double xMax() const { return std::max(low.x, high.x); }

  /// Exact: positive left of the edge's line, negative right of it, 0 on it.
  int SideOf(XY position) const {
    const double left = (high.x - low.x) * (position.y - low.y);
    const double right = (high.y - low.y) * (position.x - low.x);
    const double roundingError = 1e-15 * (std::abs(left) + std::abs(right));
    if (std::abs(left - right) > roundingError) return left > right ? 1 : -1;
    return GEOSOrientationIndex_r(GeosContext(), low.x, low.y, high.x, high.y, position.x,
                                  position.y);
  }
};

std::vector<Edge> EdgesFromRightToLeft(const Polygon& polygon) {
  std::vector<Edge> edges;
  const auto addRing = [&](const Ring& ring) {
    for (size_t i = 1; i < ring.size(); ++i) {
      const XY a = ring[i - 1];
      const XY b = ring[i];
      if (a.IsFinite() && b.IsFinite()) edges.push_back(a.y <= b.y ? Edge{a, b} : Edge{b, a});
    }
  };
  for (const PolygonPart& part : polygon.parts) {
    addRing(part.outer);
    std::ranges::for_each(part.holes, addRing);
  }
  std::ranges::sort(edges, [](const Edge& a, const Edge& b) { return a.xMax() > b.xMax(); });
  return edges;
}

}  // namespace

/// The polygon's extent cut into level bands, each with the edges that reach into it.
struct PreparedPolygon::Index {
  Envelope extent;
  std::vector<Edge> edges;
  double bandsPerUnit = 0;
  size_t bandCount = 1;
  std::vector<std::uint32_t> members;  ///< Places in `edges`, band after band.
  std::vector<size_t> bandStarts;      ///< Places in `members`, and its end.

  explicit Index(const Polygon& polygon) : edges(EdgesFromRightToLeft(polygon)) {
    for (const Edge& edge : edges) {
      extent.Include(edge.low);
      extent.Include(edge.high);
    }
    ChooseBands();
    FillBands();
  }

  /// An edge of average height spans two bands, so the index stays small whatever the shape.
  void ChooseBands() {
    double totalHeight = 0;
    for (const Edge& edge : edges) totalHeight += edge.high.y - edge.low.y;
    const double density = 2 * static_cast<double>(edges.size()) / totalHeight;
    if (!std::isnormal(density * extent.Height())) return;
    // Parts that lie far apart would ask for a great many empty bands between them.
    bandsPerUnit = std::min(density, static_cast<double>(edges.size()) / extent.Height());
    bandCount = BandOf(extent.yMax) + 1;
  }

  void FillBands() {
    bandStarts.assign(bandCount + 1, 0);
    for (const Edge& edge : edges) {
      for (size_t band = BandOf(edge.low.y); band <= BandOf(edge.high.y); ++band) {
        ++bandStarts[band + 1];
      }
    }
    std::partial_sum(bandStarts.begin(), bandStarts.end(), bandStarts.begin());
    members.resize(bandStarts.back());
    std::vector<size_t> next = bandStarts;
    for (std::uint32_t i = 0; i < edges.size(); ++i) {
      for (size_t band = BandOf(edges[i].low.y); band <= BandOf(edges[i].high.y); ++band) {
        members[next[band]++] = i;
      }
    }
  }

  size_t BandOf(double y) const {
    return bandsPerUnit > 0 ? static_cast<size_t>((y - extent.yMin) * bandsPerUnit) : 0;
  }

  /// Counts the edges that a ray to the right crosses. An edge's upper end is not a crossing, so a
  /// ray through a vertex counts right.
  bool Covers(XY position) const {
    const auto [x, y] = position;
    if (!(x >= extent.xMin && x <= extent.xMax && y >= extent.yMin && y <= extent.yMax)) {
      return false;
    }
    const size_t band = BandOf(y);
    bool inside = false;
    for (size_t i = bandStarts[band]; i < bandStarts[band + 1]; ++i) {
      const Edge& edge = edges[members[i]];
      if (edge.xMax() < x) break;
      if (y < edge.low.y || y > edge.high.y) continue;
      const int side = x < edge.xMin() ? 1 : edge.SideOf(position);
      if (side == 0) return true;
      if (side > 0 && y < edge.high.y) inside = !inside;
    }
    return inside;
  }
};

PreparedPolygon::PreparedPolygon(const Polygon& polygon)
    : index_(std::make_unique<Index>(polygon)) {}
PreparedPolygon::PreparedPolygon(PreparedPolygon&&) noexcept = default;
PreparedPolygon::~PreparedPolygon() = default;

bool PreparedPolygon::Covers(XY position) const { return index_->Covers(position); }

struct PolygonIndex::Tree {
  static constexpr size_t kNodeCapacity = 10;

  std::vector<PreparedPolygon> polygons;
  /// Of the polygons' extents; its items point into `polygons`.
  std::unique_ptr<GEOSSTRtree, GeosDeleter> extents{
      GEOSSTRtree_create_r(GeosContext(), kNodeCapacity)};
};

PolygonIndex::PolygonIndex(const std::vector<Polygon>& polygons) : tree_(std::make_unique<Tree>()) {
  tree_->polygons.reserve(polygons.size());
  for (const Polygon& polygon : polygons) {
    PreparedPolygon& prepared = tree_->polygons.emplace_back(polygon);
    GEOSSTRtree_insert_r(GeosContext(), tree_->extents.get(), ToGeos(EnvelopeOf(polygon)).get(),
                         &prepared);
  }
}

PolygonIndex::~PolygonIndex() = default;

std::optional<size_t> PolygonIndex::FirstCovering(XY position) const {
  if (!position.IsFinite()) return std::nullopt;
  struct Search {
    XY position;
    const PreparedPolygon* first = nullptr;
  } search{position};
  const auto visit = [](void* item, void* state) {
    const auto* polygon = static_cast<const PreparedPolygon*>(item);
    auto& [where, first] = *static_cast<Search*>(state);
    if ((!first || polygon < first) && polygon->Covers(where)) first = polygon;
  };
  const GeosShape point =
      Owned(GEOSGeom_createPointFromXY_r(GeosContext(), position.x, position.y));
  GEOSSTRtree_query_r(GeosContext(), tree_->extents.get(), point.get(), visit, &search);
  if (!search.first) return std::nullopt;
  return static_cast<size_t>(search.first - tree_->polygons.data());
}

}  // namespace vantorel
