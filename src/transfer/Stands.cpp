#include "transfer/Stands.h"

namespace vantorel {

Stands::Stands(const StandTransferParameters& parameters)
    : fromPoints_(parameters.pointLayer->featureClass().spatialReference(),
                  parameters.standLayer->featureClass().spatialReference(), parameters.transform),
      content_(Read(parameters)) {}

Stands::Content Stands::Read(const StandTransferParameters& parameters) {
  const FeatureClass& stands = parameters.standLayer->featureClass();
  std::vector<int> fields = {stands.FieldIndex(parameters.standIdField.name)};
  for (const Field& field : parameters.additionalFields) {
    fields.push_back(stands.FieldIndex(field.name));
  }

  Content content;
  content.columns.resize(fields.size());
  const auto cursor = stands.Search({.fields = fields});
  while (const Feature* stand = cursor->Next()) {
    content.shapes.push_back(Simplify(AsPolygon(stand->shape)));
    for (size_t column = 0; column < fields.size(); ++column) {
      content.columns[column].push_back(stand->values.at(fields[column]));
    }
  }
  return content;
}

std::optional<size_t> Stands::StandOf(const Geometry& pointShape) const {
  const Point point = AsPoint(pointShape);
  if (point.IsEmpty()) return std::nullopt;
  const std::optional<XY> position = fromPoints_.TryProject(point.xy());
  return position ? index_.FirstCovering(*position) : std::nullopt;
}

}  // namespace vantorel
