/*
 * Holds the stands' shapes and wanted values in memory and tells which stand covers a point. The
 * constructor settles how points are carried into the stands' system; PlaceOf then projects a
 * point, and StandOf looks the result up in the index. Shapes and columns are filled in one pass,
 * so the same number finds a stand in both.
 */
#include "transfer/Stands.h"

#include "platform/os/Error.h"
#include "platform/os/Numbers.h"
#include "transform/TransformFunctions.h"

namespace vantorel {
namespace {

// Worded to continue the sentence in PlaceOf, which adds the full stop.
std::string RouteOf(const StandTransferParameters& parameters) {
  std::string route = "from '" + NameOf(parameters.pointLayer->featureClass().spatialReference()) +
                      "' to '" + NameOf(parameters.standLayer->featureClass().spatialReference()) +
                      "'";
  if (parameters.transform) {
    route += " through the geographic transformation '" +
             parameters.transform->transformation->name + "'";
  }
  return route;
}

}  // namespace

// Members are initialised in the order of their declaration: the projector before the stands are
// read, and the index last, because it is built from the shapes in content_.
Stands::Stands(const StandTransferParameters& parameters)
    : carried_(!SameCoordinateSystem(parameters.pointLayer->featureClass().spatialReference(),
                                     parameters.standLayer->featureClass().spatialReference())),
      idField_(parameters.pointLayer->featureClass().fields()[FeatureClass::kIdField].name),
      route_(RouteOf(parameters)),
      judgedExtent_(parameters.judgedExtent),
      fromPoints_(parameters.pointLayer->featureClass().spatialReference(),
                  parameters.standLayer->featureClass().spatialReference(), parameters.transform),
      content_(Read(parameters)) {}

Stands::Content Stands::Read(const StandTransferParameters& parameters) {
  const FeatureClass& stands = parameters.standLayer->featureClass();
  // The ID has to come first and the others in the order of the parameters, because
  // PlanFieldTransfer counts its columns that way.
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
      // A feature's values are found by the field's position in the class, not by its place in the
      // list that was searched for.
      content.columns[column].push_back(stand->values.at(fields[column]));
    }
  }
  return content;
}

std::optional<XY> Stands::PlaceOf(const Feature& point) const {
  const Point shape = AsPoint(point.shape);
  if (shape.IsEmpty()) return std::nullopt;
  const auto unplaced = [&](const std::string& because) {
    return Error(ErrorNumber::kProjection,
                 "The plot whose " + idField_ + " is " + std::to_string(point.id) +
                     " cannot be placed in a stand: its position (" + InvariantNumberText(shape.x) +
                     ", " + InvariantNumberText(shape.y) + ") " + because);
  };
  if (const std::optional<std::string> beyond = BeyondJudgedExtent(judgedExtent_, shape.xy())) {
    throw unplaced(*beyond);
  }
  const std::optional<XY> place = fromPoints_.TryProject(shape.xy());
  // Between equal systems a point without a place simply lies in no stand. Otherwise it has to
  // fail, or it would pass for a point outside the stands and have its ID overwritten with the
  // missing value.
  if (place || !carried_) return place;
  throw unplaced("cannot be projected " + route_ + ".");
}

std::optional<size_t> Stands::StandOf(const Feature& point) const {
  const std::optional<XY> place = PlaceOf(point);
  return place ? index_.FirstCovering(*place) : std::nullopt;
}

void Stands::RequireEveryPlace(const FeatureClass& points) const {
  if (!carried_) return;
  // No attributes are requested, since PlaceOf needs just the shape and the identifier; its result
  // is dropped, as what matters here is whether it throws.
  const auto cursor = points.Search({.fields = std::vector<int>{}});
  while (const Feature* point = cursor->Next()) PlaceOf(*point);
}

}  // namespace vantorel
