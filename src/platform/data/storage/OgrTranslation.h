#pragma once

// Between GDAL's shapes, fields and values and our own.

#include <ogrsf_frmts.h>

#include <memory>

#include "platform/data/Field.h"

namespace vantorel {

Geometry ShapeOf(const OGRFeature& feature, const SpatialReferencePtr& system);
/// An empty point is stored as no shape.
void SetShape(OGRFeature& feature, const Point& point);

GeometryDefinition GeometryDefinitionOf(OGRLayer& layer);
/// Creates an empty layer without attributes. Null when the driver refuses.
OGRLayer* CreateLayer(GDALDataset& dataset, const std::string& name, const Fields& fields,
                      CPLStringList options);

Field FieldOf(const OGRFieldDefn& field);
/// For a geodatabase. The field is nullable, and of one of the types up to kDate.
std::unique_ptr<OGRFieldDefn> OgrFieldOf(const Field& field);

Value ValueOf(const OGRFeature& feature, int ogrField);
/// GDAL 3.6 rounds the dates of a file geodatabase towards 1970, so that it reads an earlier one a
/// second late. This is the date that was stored.
DateTime StoredGeodatabaseDate(const DateTime& asRead);
/// The value has the field's type already.
void SetValue(OGRFeature& feature, int ogrField, const Value& value);

}  // namespace vantorel
