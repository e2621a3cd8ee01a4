/*
 * Keeps a colour and lazily read shapes for the map's sound feature layers. The public queries
 * begin with CatchUp, which compares the map with what was last seen: first the list of layers,
 * then the projection, then visibility and data revision. What no longer holds is reset, and
 * VisibleLayers reads it again when it is next needed. Differences gather in `changed_` until
 * Synchronize reports and clears them.
 */
#include "host/LayerCache.h"

#include <algorithm>
#include <array>

#include "platform/os/Error.h"

namespace vantorel::host {
namespace {

using Palette = std::array<QRgb, 6>;

// Soft grounds, and strong colours for what stands on them. None is near the selection's.
constexpr Palette kAreaColors{0xA9D19A, 0xEED9A0, 0xC9BBE0, 0xEDB9A3, 0xB3C7DE, 0xD3DA8E};
constexpr Palette kLineColors{0x3B74B5, 0x94602F, 0x7B54A3, 0x4D7C45, 0xB5446E, 0x5C6670};
constexpr Palette kPointColors{0xD9482B, 0x28508F, 0x8A3FA0, 0xE08A12, 0x30363B, 0xC2307A};

const Palette& PaletteFor(GeometryType type) {
  if (type == GeometryType::kPolygon) return kAreaColors;
  return type == GeometryType::kPolyline ? kLineColors : kPointColors;
}

// Gives null for a layer that is gone, which matches none of the map's layers.
constexpr auto kLayerOf = [](const auto& entry) { return entry.layer.lock(); };

}  // namespace

std::vector<FeatureLayerPtr> SoundFeatureLayers(const Map& map) {
  std::vector<FeatureLayerPtr> sound;
  for (const LayerPtr& layer : map.AllLayers()) {
    auto features = std::dynamic_pointer_cast<FeatureLayer>(layer);
    if (features && features->IsValid()) sound.push_back(std::move(features));
  }
  return sound;
}

bool LayerCache::Synchronize() {
  CatchUp();
  return std::exchange(changed_, false);
}

std::vector<DrawnLayer> LayerCache::VisibleLayers() {
  CatchUp();
  std::vector<DrawnLayer> drawn;
  for (Entry& entry : entries_) {
    if (!entry.visible) continue;
    // CatchUp has just matched the entries to the map, which holds these layers, so lock() gives a
    // layer here.
    FeatureLayer& layer = *entry.layer.lock();
    if (!entry.shapes) entry.shapes = Read(layer);
    // Refers into `entries_`, which is why the result must not be kept across another call that
    // may rebuild them.
    drawn.push_back({layer, *entry.shapes, entry.color});
  }
  return drawn;
}

QColor LayerCache::ColorOf(const Layer& layer) {
  CatchUp();
  const auto found = std::ranges::find_if(
      entries_, [&](const Entry& entry) { return kLayerOf(entry).get() == &layer; });
  return found == entries_.end() ? QColor() : found->color;
}

void LayerCache::CatchUp() {
  FollowLayers();
  FollowProjection();
  for (Entry& entry : entries_) {
    const FeatureLayerPtr layer = entry.layer.lock();
    if (std::exchange(entry.visible, layer->visible) != layer->visible) changed_ = true;
    // The exchange stores the new revision and compares the old one in a single step.
    if (const int now = layer->featureClass().revision();
        std::exchange(entry.revision, now) != now) {
      entry.shapes.reset();
      changed_ = true;
    }
  }
}

void LayerCache::FollowLayers() {
  const std::vector<FeatureLayerPtr> layers = SoundFeatureLayers(map_);
  // Compares identity and order, so a moved layer also leads to a rebuild.
  if (std::ranges::equal(entries_, layers, {}, kLayerOf)) return;

  std::vector<Entry> before = std::exchange(entries_, {});
  for (const FeatureLayerPtr& layer : layers) {
    const auto known = std::ranges::find(before, layer, kLayerOf);
    // A known layer keeps its colour and shapes when it moves. A new one starts without either,
    // and entries left in `before` are dropped with their shapes.
    entries_.push_back(known == before.end() ? Entry{layer} : std::move(*known));
  }
  // From the bottom, as layers are added, so that a document opens in the colours it had.
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->color.isValid()) continue;
    entry->color = LeastUsedColor(entry->layer.lock()->featureClass().shapeType());
  }
  changed_ = true;
}

void LayerCache::FollowProjection() {
  // The drawing looks through the user's set before the recorded one, so that the codes in this
  // order change whenever the transformation in use between two datums can.
  std::vector<int> codes;
  for (const TransformationSet* set : {&map_.transformations, &map_.recordedTransformations}) {
    for (const DatumShift& pair : set->pairs()) codes.push_back(pair.transformation->code);
  }
  if (system_ == map_.spatialReference && transformationCodes_ == codes) return;

  system_ = map_.spatialReference;
  transformationCodes_ = codes;
  for (Entry& entry : entries_) entry.shapes.reset();
  changed_ = true;
}

// The first of equally used colours wins. Two polygon layers get 0xA9D19A and 0xEED9A0; if the
// first is removed, the next polygon layer takes 0xA9D19A again. Entries that still wait for a
// colour match nothing in the palette.
QColor LayerCache::LeastUsedColor(GeometryType type) const {
  return std::ranges::min(PaletteFor(type), {}, [this](QRgb color) {
    return std::ranges::count(entries_, QColor(color), &Entry::color);
  });
}

LayerShapes LayerCache::Read(const FeatureLayer& layer) {
  try {
    return ReadShapes(layer.featureClass(), map_);
  } catch (...) {
    problems_.push_back("The layer '" + layer.name() + "' cannot be drawn. " +
                        CurrentError().description());
    // The empty result is stored like any other, so the layer counts as read and the problem is
    // reported once, not at each repaint.
    return {};
  }
}

}  // namespace vantorel::host
