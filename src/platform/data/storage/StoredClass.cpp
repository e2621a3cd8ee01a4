/*
 * Presents an OGR layer as a feature class and reads its features through cursors. Reload builds
 * the description and ogrFields_, which maps each field of the class to its place in the layer.
 * Search hands that map to a LayerCursor, which opens the source for itself and fails if the layer
 * no longer matches the description. The Require functions are the checks that edits make before
 * they touch any data.
 */
#include "platform/data/storage/StoredClass.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "platform/data/storage/Conversion.h"
#include "platform/data/storage/OgrTranslation.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

/// The places of a layer's attributes. One driver lists the identifier among them.
std::vector<int> AttributesOf(OGRLayer& layer) {
  std::vector<int> attributes;
  for (int i = 0; i < layer.GetLayerDefn()->GetFieldCount(); ++i) {
    const char* name = layer.GetLayerDefn()->GetFieldDefn(i)->GetNameRef();
    // An unnamed field stays an attribute, since a layer without an identifier column reports an
    // empty name for that as well. With the fields "OBJECTID" and "Name" and the identifier
    // "OBJECTID", the result is {1}.
    if (!*name || !EqualsNoCase(name, layer.GetFIDColumn())) attributes.push_back(i);
  }
  return attributes;
}

Field LeadingField(FieldType type, const std::string& storedName, const char* usualName) {
  // OGR gives an empty name where the format has no such column of its own.
  const std::string name = storedName.empty() ? usualName : storedName;
  return {.name = name, .alias = name, .type = type, .nullable = false};
}

// The identifier and the shape come first, then the attributes in the order of AttributesOf.
// Reload builds ogrFields_ in the same order, so one index serves both lists.
Fields FieldsOf(OGRLayer& layer) {
  Fields fields{LeadingField(FieldType::kOID, layer.GetFIDColumn(), "FID"),
                LeadingField(FieldType::kGeometry, layer.GetGeometryColumn(), "Shape")};
  fields.back().geometry = GeometryDefinitionOf(layer);
  for (int i : AttributesOf(layer)) {
    fields.push_back(FieldOf(*layer.GetLayerDefn()->GetFieldDefn(i)));
  }
  return fields;
}

Envelope ExtentOf(OGRLayer& layer) {
  OGREnvelope limits;
  // An empty layer has no bounds to ask for and gets a default envelope.
  if (layer.GetFeatureCount() <= 0 || layer.GetExtent(&limits) != OGRERR_NONE) return {};
  return {limits.MinX, limits.MinY, limits.MaxX, limits.MaxY};
}

// Without identifiers in the query, the cursor runs through the layer until it ends; with them, it
// fetches one feature for each. IgnoreTheRest or Preload has to be called before the first Next.
// Every call of Next refills the same feature_, so a caller must copy what it wants to keep.
class LayerCursor final : public SearchCursor {
 public:
  LayerCursor(const StoredClass& featureClass, std::vector<int> ogrFields, Query query)
      : path_(featureClass.Path()),
        system_(featureClass.spatialReference()),
        isFileGeodatabase_(featureClass.workspace().kind() == WorkspaceKind::kFileGeodatabase),
        source_(featureClass.OpenUnchanged()),
        ogrFields_(std::move(ogrFields)),
        query_(std::move(query)) {
    if (!query_.fields) {
      // No list means all fields: four entries in ogrFields_ give {0, 1, 2, 3}.
      query_.fields.emplace(ogrFields_.size());
      std::iota(query_.fields->begin(), query_.fields->end(), 0);
    }
    if (query_.ids) std::ranges::sort(*query_.ids);
    // A shapefile counts its deleted rows too, but never ends early without a word.
    if (!query_.ids && isFileGeodatabase_) expectedCount_ = source_->GetFeatureCount();
    // Has room for every field, so that values keep their field index even when the query asks for
    // a few. The others stay as they were created.
    feature_.values.resize(ogrFields_.size());
  }

  /// Spares the driver what the query leaves out.
  void IgnoreTheRest() {
    OGRFeatureDefn& definition = *source_->GetLayerDefn();
    for (int i = 0; i < definition.GetFieldCount(); ++i) {
      // With ogrFields_ {-1, -1, 0, 1} and a query for field 3, only the layer's field 1 is read.
      // The entries of -1 match no place.
      const auto isAt = [&](int field) { return ogrFields_.at(field) == i; };
      definition.GetFieldDefn(i)->SetIgnored(std::ranges::none_of(*query_.fields, isAt));
    }
    definition.SetGeometryIgnored(!query_.withShape);
  }

  /// Reads everything now, to hand it out in the order of the identifiers.
  void Preload() {
    const GdalWatch watch("read", path_);
    preloaded_.emplace();
    while (OGRFeature* feature = source_->GetNextFeature()) {
      (*preloaded_)[feature->GetFID()].reset(feature);
    }
    // GetNextFeature returns null at the end and on a failure alike; the check tells them apart.
    watch.Check();
    if (query_.ids) return;
    query_.ids.emplace();
    // The map is sorted by identifier, and filling the list makes Fetch take its path by
    // identifiers.
    for (const auto& [id, feature] : *preloaded_) query_.ids->push_back(id);
  }

  const Feature* Next() override {
    const OGRFeatureUniquePtr stored = Fetch();
    if (!stored) return nullptr;
    // Counted after Fetch, which uses the number of features handed out so far as its index into
    // the identifiers.
    ++count_;
    feature_.id = stored->GetFID();
    if (query_.withShape) feature_.shape = ShapeOf(*stored, system_);
    for (int field : *query_.fields) {
      // The identifier and the shape have -1 here, for they are no attributes of the layer.
      if (ogrFields_.at(field) >= 0) feature_.values[field] = Read(*stored, ogrFields_[field]);
    }
    feature_.values[FeatureClass::kIdField] = feature_.id;
    return &feature_;
  }

 private:
  Value Read(const OGRFeature& stored, int ogrField) const {
    Value value = ValueOf(stored, ogrField);
    auto* date = std::get_if<DateTime>(&value);
    if (date && isFileGeodatabase_) *date = StoredGeodatabaseDate(*date);
    return value;
  }

  OGRFeatureUniquePtr Fetch() {
    const GdalWatch watch("read", path_);
    if (!query_.ids) {
      OGRFeatureUniquePtr next(source_->GetNextFeature());
      // An end before the expected count is a failure: with 10 expected and 7 handed out, a null
      // is not taken for the end. Where nothing was counted, 0 is expected and any end passes.
      watch.Check(next || count_ >= expectedCount_);
      return next;
    }
    if (count_ == std::ssize(*query_.ids)) return nullptr;
    const FeatureId id = (*query_.ids)[count_];
    // Release hands the feature over, so its memory is freed once Next has read it. An unknown
    // identifier gives null on either path and is reported below.
    OGRFeatureUniquePtr found(preloaded_ ? (*preloaded_)[id].release() : source_->GetFeature(id));
    watch.Check();
    if (!found) throw DataError("read", path_, "It has no feature " + std::to_string(id) + ".");
    return found;
  }

  std::string path_;
  SpatialReferencePtr system_;
  bool isFileGeodatabase_;
  OpenLayer source_;
  std::vector<int> ogrFields_;
  Query query_;
  std::optional<std::map<FeatureId, OGRFeatureUniquePtr>> preloaded_;
  std::int64_t expectedCount_ = 0;
  std::int64_t count_ = 0;
  Feature feature_;
};

}  // namespace

std::unique_ptr<SearchCursor> StoredClass::Search(const Query& query) const {
  auto cursor = std::make_unique<LayerCursor>(*this, ogrFields_, query);
  // A layer that does not come in the order of its identifiers is held in memory as a whole while
  // the cursor lives.
  if (IsOrderedById()) {
    cursor->IgnoreTheRest();
  } else {
    cursor->Preload();
  }
  return cursor;
}

void StoredClass::Reload() {
  const OpenLayer source = Open();
  Description description{FieldsOf(*source.layer)};
  const std::string path = Path();
  const GdalWatch watch("read", path);
  description.featureCount = source->GetFeatureCount();
  description.extent = ExtentOf(*source.layer);
  description.extent.spatialReference = description.fields[kShapeField].geometry.spatialReference;
  watch.Check(description.featureCount >= 0);
  Refine(description);

  ogrFields_ = AttributesOf(*source.layer);
  // Puts the places of the leading fields in front, so that an index into fields() also fits
  // ogrFields_. With two of them, {1, 2} becomes {-1, -1, 1, 2}.
  ogrFields_.insert(ogrFields_.begin(), kFirstAttribute, -1);
  SetDescription(std::move(description));
}

OpenLayer StoredClass::OpenUnchanged() const {
  OpenLayer source = Open();
  const Fields stored = FieldsOf(*source.layer);
  // Names must agree in number and order, because ogrFields_ finds attributes by place: a column
  // removed elsewhere would shift the ones behind it.
  if (!std::ranges::equal(stored, fields(), {}, &Field::name, &Field::name) ||
      !SameCoordinateSystem(stored[kShapeField].geometry.spatialReference, spatialReference())) {
    throw DataError("read", Path(), "Another program has changed it. Add it to the map again.");
  }
  return source;
}

void StoredClass::RequireEditable(const std::vector<int>& fieldIndexes) const {
  if (!CanEdit()) throw DataError("write", Path(), "It, or its folder, is write-protected.");
  // Opened only for its check; the layer is closed again at once.
  OpenUnchanged();
  for (int index : fieldIndexes) RequireWritable(fields().at(index));
}

void StoredClass::RequireNewFields(const Fields& added) const {
  RequireEditable();
  std::set<std::string> names;
  for (const Field& field : added) {
    // The set catches two new fields whose names differ only in case, which FindField cannot see
    // because neither exists yet.
    if (!FindField(field.name) && names.insert(FoldCase(field.name)).second) continue;
    throw DataError("add a field to", Path(), "It has a field '" + field.name + "' already.");
  }
}

void StoredClass::RequirePoints() const {
  if (shapeType() != GeometryType::kPoint) {
    throw DataError("add points to", Path(), "It holds other shapes.");
  }
}

// Callers go on to read the values by position without a check of the bounds, so the counts have
// to agree first.
void RequireOneValueEach(std::span<const Value> values, size_t fieldCount) {
  if (values.size() == fieldCount) return;
  throw Error(ErrorNumber::kInvalidArgument, std::to_string(values.size()) + " values for " +
                                                 std::to_string(fieldCount) + " fields.");
}

}  // namespace vantorel
