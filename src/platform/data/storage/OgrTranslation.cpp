/*
 * Translates GDAL's layers, fields, shapes and values into the program's own types and back. On
 * reading, curves are first reduced to straight lines, then single and multiple shapes go through
 * the same gathering of pieces, each piece converted by the function for its kind. Fields and
 * their values are both read by the type in GDAL's field definition, so the two switches over it
 * belong together. No state is kept between calls.
 */
#include "platform/data/storage/OgrTranslation.h"

#include <cpl_time.h>

#include <algorithm>
#include <ctime>

#include "platform/data/storage/Conversion.h"
#include "platform/os/Overloaded.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

GeometryType ShapeTypeOf(OGRwkbGeometryType type) {
  // Curved types are mapped to their straight counterparts and then lose Z and M, so that a curve
  // polygon with Z ends up as wkbPolygon and needs no case of its own.
  switch (wkbFlatten(OGR_GT_GetLinear(type))) {
    case wkbPoint: return GeometryType::kPoint;
    case wkbMultiPoint: return GeometryType::kMultipoint;
    case wkbLineString:
    case wkbMultiLineString: return GeometryType::kPolyline;
    case wkbPolygon:
    case wkbMultiPolygon: return GeometryType::kPolygon;
    // Whatever is left, an unknown type included, counts as a multipatch, which ShapeOf returns
    // without content.
    default: return GeometryType::kMultipatch;
  }
}

OGRwkbGeometryType OgrTypeOf(GeometryType type) {
  switch (type) {
    case GeometryType::kPoint: return wkbPoint;
    case GeometryType::kMultipoint: return wkbMultiPoint;
    // Lines and polygons get the multiple type, since one of our shapes may have several paths or
    // parts.
    case GeometryType::kPolyline: return wkbMultiLineString;
    case GeometryType::kPolygon: return wkbMultiPolygon;
    default:
      throw Error(ErrorNumber::kInvalidArgument, "No feature class holds shapes of type " +
                                                     std::to_string(static_cast<int>(type)) + ".");
  }
}

/// The members of a collection, or the single shape itself, each converted.
template <class Convert>
auto PiecesOf(const OGRGeometry& shape, Convert convert) {
  // The element type follows from what `convert` returns: XY, Path or PolygonPart.
  std::vector<decltype(convert(shape))> pieces;
  const auto add = [&](const OGRGeometry& piece) {
    // Empty pieces are dropped, which also spares the converters from them: an empty polygon has
    // no exterior ring for PartOf to read.
    if (!piece.IsEmpty()) pieces.push_back(convert(piece));
  };
  // A polygon is not a collection to GDAL, so its rings are not mistaken for pieces.
  if (const auto* collection = dynamic_cast<const OGRGeometryCollection*>(&shape)) {
    for (const OGRGeometry* piece : *collection) add(*piece);
  } else {
    add(shape);
  }
  return pieces;
}

XY PositionOf(const OGRGeometry& point) {
  return {point.toPoint()->getX(), point.toPoint()->getY()};
}

Path PathOf(const OGRGeometry& line) {
  // Rings are simple curves too, so PartOf uses this for them as well as ShapeOf for lines. Z and
  // M are left behind.
  const OGRSimpleCurve& curve = *line.toSimpleCurve();
  Path path(curve.getNumPoints());
  for (int i = 0; i < curve.getNumPoints(); ++i) path[i] = {curve.getX(i), curve.getY(i)};
  return path;
}

PolygonPart PartOf(const OGRGeometry& shape) {
  const OGRPolygon& polygon = *shape.toPolygon();
  PolygonPart part{PathOf(*polygon.getExteriorRing())};
  for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
    part.holes.push_back(PathOf(*polygon.getInteriorRing(i)));
  }
  return part;
}

Point PointOf(const OGRPoint& stored, const SpatialReferencePtr& system) {
  // An empty point keeps its coordinate system and nothing else.
  if (stored.IsEmpty()) return {.spatialReference = system};
  Point point{stored.getX(), stored.getY(), system};
  if (stored.Is3D()) point.z = stored.getZ();
  if (stored.IsMeasured()) point.m = stored.getM();
  return point;
}

Geometry ShapeOf(const OGRGeometry& shape, const SpatialReferencePtr& system) {
  // Arcs become chords of half a degree, so that a full circle takes about 720 of them. The
  // straight copy is no longer nonlinear, which ends the recursion after one step.
  if (OGR_GT_IsNonLinear(shape.getGeometryType())) {
    constexpr double kDegreesPerChord = 0.5;
    const OGRGeometryUniquePtr linear(shape.getLinearGeometry(kDegreesPerChord));
    return linear ? ShapeOf(*linear, system) : Geometry();
  }
  switch (ShapeTypeOf(shape.getGeometryType())) {
    case GeometryType::kPoint: return PointOf(*shape.toPoint(), system);
    case GeometryType::kMultipoint: return Multipoint{PiecesOf(shape, PositionOf), system};
    case GeometryType::kPolyline: return Polyline{PiecesOf(shape, PathOf), system};
    case GeometryType::kPolygon: return Polygon{PiecesOf(shape, PartOf), system};
    default: return Multipatch{};
  }
}

SpatialReferencePtr SystemOf(const OGRSpatialReference* stored) {
  if (!stored) return SpatialReference::Unknown();
  char* wkt = nullptr;
  const char* options[] = {"FORMAT=WKT2_2019", nullptr};
  stored->exportToWkt(&wkt, options);
  // GDAL allocates the text and leaves it to the caller to free. The owner does so even if FromWkt
  // throws.
  const std::unique_ptr<char, decltype(&VSIFree)> owner(wkt, VSIFree);
  return SpatialReference::FromWkt(wkt ? wkt : "");
}

FieldType FieldTypeOf(const OGRFieldDefn& field) {
  switch (field.GetType()) {
    case OFTInteger:
      return field.GetSubType() == OFSTInt16 ? FieldType::kSmallInteger : FieldType::kInteger;
    case OFTInteger64: return FieldType::kDouble;
    case OFTReal:
      return field.GetSubType() == OFSTFloat32 ? FieldType::kSingle : FieldType::kDouble;
    // Dates with and without a time share one type; ValueOf reads both in the same way.
    case OFTDate:
    case OFTDateTime: return FieldType::kDate;
    case OFTString: return FieldType::kString;
    // Binary fields, lists and times of day end here, and ValueOf gives an empty value for them.
    default: return FieldType::kBlob;
  }
}

/// A dBASE table that names no code page hands over its bytes as they are. One that names "ANSI" is
/// read as ISO 8859-1, which has control characters in the place of the curly quotes and dashes.
std::string TextOf(const char* stored) {
  // Bytes that are not valid UTF-8 are taken for Windows-1252.
  if (!CPLIsUTF8(stored, -1)) return FromWindows1252(stored);
  std::string text = stored;
  // In UTF-8, the control characters U+0080 to U+009F are C2 followed by 80 to 9F. That second
  // byte is the character's code in Windows-1252: C2 93 becomes a curly opening quote, E2 80 9C.
  // From C2 A0 on the two character sets agree, so those stay. The replacement holds no C2, so
  // going on one byte later cannot match inside it.
  for (size_t at = 0; (at = text.find('\xC2', at)) != std::string::npos; ++at) {
    const std::string latin1 = text.substr(at + 1, 1);
    if (latin1 < "\xA0") text.replace(at, 2, FromWindows1252(latin1));
  }
  return text;
}

}  // namespace

Geometry ShapeOf(const OGRFeature& feature, const SpatialReferencePtr& system) {
  const OGRGeometry* shape = feature.GetGeometryRef();
  return shape ? ShapeOf(*shape, system) : Geometry();
}

void SetShape(OGRFeature& feature, const Point& point) {
  OGRPoint stored(point.x, point.y);
  if (point.z) stored.setZ(*point.z);
  if (point.m) stored.setM(*point.m);
  // SetGeometry copies the shape, so the local point may go out of scope.
  feature.SetGeometry(point.IsEmpty() ? nullptr : &stored);
}

GeometryDefinition GeometryDefinitionOf(OGRLayer& layer) {
  // Z and M are judged by the type that the layer declares, not by its features.
  const OGRwkbGeometryType type = layer.GetGeomType();
  return {.type = ShapeTypeOf(type),
          .spatialReference = SystemOf(layer.GetSpatialRef()),
          .hasZ = wkbHasZ(type),
          .hasM = wkbHasM(type)};
}

OGRLayer* CreateLayer(GDALDataset& dataset, const std::string& name, const Fields& fields,
                      CPLStringList options) {
  // `fields` must contain a geometry field, whose definition gives the layer its shape type,
  // coordinate system, Z and M. The other fields are not created here.
  const GeometryDefinition& shape =
      std::ranges::find(fields, FieldType::kGeometry, &Field::type)->geometry;
  const bool isKnown = IsKnown(shape.spatialReference);
  OGRSpatialReference system;
  // X stays the easting or longitude, even where the system's definition names the northing or
  // latitude first.
  system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  // A system that GDAL cannot parse also gives null, before the dataset is touched.
  if (isKnown && system.importFromWkt(shape.spatialReference->wkt().c_str()) != OGRERR_NONE) {
    return nullptr;
  }
  return dataset.CreateLayer(name.c_str(), isKnown ? &system : nullptr,
                             OGR_GT_SetModifier(OgrTypeOf(shape.type), shape.hasZ, shape.hasM),
                             options.List());
}

Field FieldOf(const OGRFieldDefn& stored) {
  Field field{.name = TextOf(stored.GetNameRef()),
              .alias = TextOf(stored.GetAlternativeNameRef()),
              .type = FieldTypeOf(stored),
              .nullable = stored.IsNullable() != 0};
  // A field without an alias shows its name instead. OgrFieldOf does the reverse and stores no
  // alias that equals the name.
  if (field.alias.empty()) field.alias = field.name;
  if (field.type == FieldType::kString) field.length = stored.GetWidth();
  return field;
}

std::unique_ptr<OGRFieldDefn> OgrFieldOf(const Field& field) {
  // In the order of FieldType.
  constexpr std::pair<OGRFieldType, OGRFieldSubType> kTypes[] = {
      {OFTInteger, OFSTInt16}, {OFTInteger, OFSTNone}, {OFTReal, OFSTFloat32},
      {OFTReal, OFSTNone},     {OFTString, OFSTNone},  {OFTDateTime, OFSTNone}};
  RequireWritable(field);
  // The type's number is the index, so kTypes must follow each change to the order of FieldType,
  // and a type past kDate must not get this far.
  const auto [type, subType] = kTypes[static_cast<int>(field.type)];
  auto stored = std::make_unique<OGRFieldDefn>(field.name.c_str(), type);
  stored->SetSubType(subType);
  if (field.type == FieldType::kString) stored->SetWidth(field.length);
  if (field.alias != field.name) stored->SetAlternativeName(field.alias.c_str());
  return stored;
}

Value ValueOf(const OGRFeature& feature, int ogrField) {
  // A field that was never set and one set to null both read as an empty value.
  if (!feature.IsFieldSetAndNotNull(ogrField)) return {};
  const OGRFieldDefn& field = *feature.GetFieldDefnRef(ogrField);
  const OGRField& raw = *feature.GetRawFieldRef(ogrField);
  switch (field.GetType()) {
    case OFTInteger: return std::int64_t{raw.Integer};
    case OFTInteger64: return std::int64_t{raw.Integer64};
    case OFTReal: return field.GetSubType() == OFSTFloat32 ? AsSingle(raw.Real) : raw.Real;
    case OFTString: return TextOf(raw.String);
    case OFTDate:
    case OFTDateTime:
      // GDAL keeps seconds with a fraction, which the cast cuts off: 59.9 becomes 59.
      return DateTime{raw.Date.Year, raw.Date.Month,  raw.Date.Day,
                      raw.Date.Hour, raw.Date.Minute, static_cast<int>(raw.Date.Second)};
    default: return {};
  }
}

DateTime StoredGeodatabaseDate(const DateTime& asRead) {
  // The count is negative before 1970. Dates from 1970 on need no correction.
  const GIntBig seconds = SecondsBetween({.year = 1970, .month = 1, .day = 1}, asRead);
  if (seconds >= 0) return asRead;
  std::tm date{};
  // One second earlier than read: 1969-12-31 23:59:59 is -1, so -2 is meant, which is 23:59:58. In
  // std::tm, years count from 1900 and months from 0.
  CPLUnixTimeToYMDHMS(seconds - 1, &date);
  return {date.tm_year + 1900, date.tm_mon + 1, date.tm_mday,
          date.tm_hour,        date.tm_min,     date.tm_sec};
}

void SetValue(OGRFeature& feature, int ogrField, const Value& value) {
  // An empty value is stored as an explicit null rather than left unset.
  std::visit(Overloaded{[&](std::monostate) { feature.SetFieldNull(ogrField); },
                        [&](std::int64_t number) { feature.SetField(ogrField, GIntBig{number}); },
                        [&](double number) { feature.SetField(ogrField, number); },
                        [&](const std::string& text) { feature.SetField(ogrField, text.c_str()); },
                        [&](const DateTime& date) {
                          feature.SetField(ogrField, date.year, date.month, date.day, date.hour,
                                           date.minute, static_cast<float>(date.second));
                        }},
             value);
}

}  // namespace vantorel
