#pragma once

#include <optional>

#include "platform/app/Layers.h"
#include "platform/geometry/GeoTransformation.h"

namespace vantorel {

/// What the dialog asks of the engine. Every field is a number, a text or a date.
struct StandTransferParameters {
  FeatureLayerPtr standLayer;
  Field standIdField;
  Fields additionalFields;  ///< Of the stands, too.
  FeatureLayerPtr pointLayer;
  /// The point field that receives the stand ID; none asks for a clone of the stand ID field.
  std::optional<Field> pointIdField;
  /// From the points' datum to the stands'; none when none is needed, or none is known.
  std::optional<DatumShift> transform;
  /// Where the transformation was chosen by the extent that the points' file records: that extent,
  /// which every point must lie within.
  std::optional<Envelope> judgedExtent;
};

}  // namespace vantorel
