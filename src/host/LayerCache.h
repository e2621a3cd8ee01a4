#pragma once

#include <QColor>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/LayerShapes.h"

namespace vantorel::host {

/// The feature layers whose data could be opened, topmost first.
std::vector<FeatureLayerPtr> SoundFeatureLayers(const Map& map);

/// A visible layer as it is drawn. It holds until the cache is next used.
struct DrawnLayer {
  FeatureLayer& layer;
  const LayerShapes& shapes;
  QColor color;
};

/// What the window remembers of the map's sound feature layers: a colour for each, and its shapes,
/// which are read when they are first needed. It keeps no layer alive.
class LayerCache {
 public:
  explicit LayerCache(const Map& map) : map_(map) {}

  /// Catches up with the map, at next to no cost when nothing has happened. True when the map has
  /// looked different since the last call.
  bool Synchronize();

  /// Topmost first. A layer that cannot be read has no shapes.
  std::vector<DrawnLayer> VisibleLayers();
  /// Of a sound feature layer of the map.
  QColor ColorOf(const Layer& layer);

  /// What went wrong in reading since the last call. A failure is not tried again until the data
  /// or the map's projection change.
  std::vector<std::string> TakeProblems() { return std::exchange(problems_, {}); }

 private:
  struct Entry {
    std::weak_ptr<FeatureLayer> layer;
    QColor color;
    bool visible = false;
    int revision = 0;
    std::optional<LayerShapes> shapes;
  };

  void CatchUp();
  void FollowLayers();
  void FollowProjection();
  QColor LeastUsedColor(GeometryType type) const;
  LayerShapes Read(const FeatureLayer& layer);

  const Map& map_;
  std::vector<Entry> entries_;  ///< In the map's order.
  SpatialReferencePtr system_;
  std::vector<int> transformationCodes_;
  bool changed_ = false;
  std::vector<std::string> problems_;
};

}  // namespace vantorel::host
