#pragma once

#include <optional>
#include <string>

#include "platform/app/Layers.h"
#include "platform/geometry/GeoTransformation.h"

namespace vantorel {

/// What the dialog's OK hands to the writer. The fields are the layer's, and are found by name.
struct WaypointParameters {
  FeatureLayerPtr layer;  ///< Of points, in a known coordinate system.
  Field plotIdField;
  std::optional<Field> standIdField;
  std::optional<Field> elevationField;
  bool convertAll = true;  ///< Otherwise the selected points, if there are any.
  std::string outputPath;
  std::optional<DatumShift> transform;  ///< From the layer's datum to WGS 1984.
  /// Where the transformation was chosen by the extent that the layer's file records: that extent,
  /// which every point must lie within.
  std::optional<Envelope> judgedExtent;
};

}  // namespace vantorel
