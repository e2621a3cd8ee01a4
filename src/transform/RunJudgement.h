#pragma once

// Private to this room: the one transformation of a run, judged place by place.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "transform/PlaceRanking.h"

namespace vantorel {

/// Where the data of side 1 lie: a layer's shapes, read once and only when they are needed, or a
/// single point.
class DataPlaces {
 public:
  /// `geographic` is the layer's geographic system. A layer of polygons holds stands, each judged
  /// by its centre and every vertex of its outline, and bound by their shapes, which are read at
  /// once; any other holds plots, bound by the extent that the file records.
  DataPlaces(const FeatureLayer& layer, SpatialReferencePtr geographic);
  /// The anchor point. None where it has no place on the earth.
  DataPlaces(const Point& point, SpatialReferencePtr geographic);

  const SpatialReferencePtr& geographic() const { return geographic_; }
  /// In degrees, around every place: none where that cannot be told without reading the shapes.
  const std::optional<Envelope>& bound() const { return bound_; }
  /// Where the bound is that of the extent that the layer's file records, not of its shapes: that
  /// extent, in the data's own coordinates. A shape beyond it was never judged.
  const std::optional<Envelope>& recordedExtent() const { return recordedExtent_; }
  /// Every shape that has a place on the earth, in the order of the features, a stand's centre
  /// followed by the vertices of its outline. Throws the reader's error.
  const std::vector<Place>& places();
  /// "The plot whose FID is 7", "The stand whose OBJECTID is 3", "The anchor point".
  std::string Naming(const Place& place) const;
  /// "its position (-78.64, 35.78)", "the vertex (713000.5, 3962000) of its outline": to six
  /// decimals in degrees and two in a projection's units, without trailing zeros.
  std::string Position(const Place& place) const;
  /// "plot", "stand", or "point" for the anchor.
  const std::string& noun() const { return noun_; }

 private:
  const FeatureClass* dataset_ = nullptr;
  SpatialReferencePtr geographic_;
  std::string noun_;
  int decimals_ = 6;
  std::optional<Envelope> bound_;
  std::optional<Envelope> recordedExtent_;
  std::optional<std::vector<Place>> places_;
};

/// The transformation that a run takes for all of its data.
struct RunTransform {
  GeoTransformationPtr transformation;  ///< Null for none.
  bool forThePlaces = false;            ///< Chosen by the places themselves: to be recorded.
  /// Where it was chosen by the extent that the layer's file records: that extent, which the run
  /// must hold each shape to (DataPlaces::recordedExtent).
  std::optional<Envelope> judgedWithin;
};

/// One set by hand (`byHand`, in the order of the map's set) that carries any of the data serves
/// all of them, and each place that it does not carry fails the run. Otherwise the run takes one
/// that a run recorded (`recorded`) where some of the shapes call for it and it serves every place
/// as their own transformations would, or else the one that the most shapes call for; a stand
/// calls by its centre. It may move a place, a stand's vertices included, only where it carries
/// it, and to within half a metre of where the place's own transformation puts it. Throws
/// UnservedData, naming the first place that it fails, or the reader's error. `to` is the other
/// datum; `rankingOrder` gives the ranking of the data, which settles a tie.
RunTransform JudgeRun(DataPlaces& data, const TransformList& candidates,
                      const TransformList& byHand, const TransformList& recorded,
                      const SpatialReferencePtr& to,
                      const std::function<TransformList()>& rankingOrder);

}  // namespace vantorel
