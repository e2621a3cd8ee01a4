#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/FeatureClass.h"

namespace vantorel {

/// An entry of a map's table of contents. Whoever holds one may go on using it after it has left
/// the map.
class MapMember {
 public:
  explicit MapMember(std::string name) : name_(std::move(name)) {}
  virtual ~MapMember() = default;

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};
using MapMemberPtr = std::shared_ptr<MapMember>;

class StandaloneTable : public MapMember {
 public:
  using MapMember::MapMember;
};

class Layer : public MapMember {
 public:
  using MapMember::MapMember;

  /// False when the layer's data have gone.
  virtual bool IsValid() const { return true; }

  bool visible = true;
};
using LayerPtr = std::shared_ptr<Layer>;

class RasterLayer : public Layer {
 public:
  using Layer::Layer;
};

class GroupLayer : public Layer {
 public:
  using Layer::Layer;

  std::vector<LayerPtr> layers;
};

class FeatureLayer : public Layer {
 public:
  /// Named after its class unless a name is given.
  explicit FeatureLayer(FeatureClassPtr featureClass, const std::string& name = {});
  /// A broken layer, which only remembers where its data were.
  FeatureLayer(const std::string& name, std::string dataPath);

  bool IsValid() const override { return featureClass_ != nullptr; }
  /// Throws kObjectMissing for a broken layer.
  FeatureClass& featureClass() const;
  const std::string& dataPath() const { return dataPath_; }

  /// The selected features, in ascending order.
  const std::vector<FeatureId>& selection() const { return selection_; }
  void Select(std::vector<FeatureId> ids);

  /// Takes the data as they are stored now (FeatureClass::Reload). The selection stays the
  /// user's: what is still there stays selected, and only features that have gone leave it.
  /// Throws as featureClass() and Reload do; the selection is then as it was.
  void ReadAgain();

  /// False for a broken layer, which offers no selection at all.
  bool HasSelectionSet() const { return IsValid(); }

 private:
  FeatureClassPtr featureClass_;
  std::string dataPath_;
  std::vector<FeatureId> selection_;
};
using FeatureLayerPtr = std::shared_ptr<FeatureLayer>;

}  // namespace vantorel
