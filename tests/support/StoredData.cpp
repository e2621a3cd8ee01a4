/*
 * Turns the plain-text descriptions of layers into stored shapefiles and geodatabase classes
 * through GDAL, and turns stored ones back into comparable values. Paths are first split by
 * `AddressOf`, then a dataset is opened or created, and the helpers translate fields and rows in
 * either direction. Each function opens its own dataset and closes it on return, so nothing stays
 * open between calls and results are copies. Failures surface as `std::runtime_error`, mostly
 * through `Require`.
 */
#include "support/StoredData.h"

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>

#include "support/TempFolder.h"

namespace vantorel::test {
namespace {

namespace fs = std::filesystem;

// `file` is what GDAL opens, `name` the layer within it. `featureDataset` stays empty for a
// shapefile and for a class at the top of a geodatabase.
struct Address {
  std::string file;
  std::string featureDataset;
  std::string name;

  bool IsShapefile() const { return file.ends_with(".shp"); }
};

// Cuts after ".gdb", so "/t/Inventory.gdb/Survey/Stands" gives the file "/t/Inventory.gdb", the
// dataset "Survey" and the name "Stands". Without ".gdb/" the whole path is the file and its stem
// the layer name, as the shapefile driver names its layer.
Address AddressOf(const std::string& path) {
  const size_t end = path.rfind(".gdb/");
  if (end == std::string::npos) return {path, "", fs::path(path).stem()};
  const fs::path inside = path.substr(end + 5);
  return {path.substr(0, end + 4), inside.parent_path(), inside.filename()};
}

// Adds GDAL's last recorded message, so call it straight after the GDAL call it checks. Where the
// condition is not GDAL's own, as with an unknown type name, that message may be empty or stem
// from an earlier call.
void Require(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::runtime_error(what + ": " + CPLGetLastErrorMsg());
}

GDALDatasetUniquePtr Open(const Address& address, int flags = GDAL_OF_READONLY) {
  GDALAllRegister();
  GDALDatasetUniquePtr dataset(GDALDataset::Open(address.file.c_str(), GDAL_OF_VECTOR | flags));
  Require(dataset != nullptr, address.file);
  return dataset;
}

// An existing file is opened for update, so that a second class can join a geodatabase already
// written.
GDALDatasetUniquePtr OpenOrCreate(const Address& address) {
  if (fs::exists(address.file)) return Open(address, GDAL_OF_UPDATE);
  GDALAllRegister();
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(
      address.IsShapefile() ? "ESRI Shapefile" : "OpenFileGDB");
  return GDALDatasetUniquePtr(driver->Create(address.file.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
}

struct TypeName {
  std::string name;
  OGRFieldType type;
  OGRFieldSubType subType = OFSTNone;
};
const TypeName kTypeNames[] = {{"String", OFTString},   {"Int16", OFTInteger, OFSTInt16},
                               {"Integer", OFTInteger}, {"Integer64", OFTInteger64},
                               {"Real", OFTReal},       {"Float32", OFTReal, OFSTFloat32},
                               {"Date", OFTDate},       {"DateTime", OFTDateTime}};

// Takes a spelling apart: "Height:Real(8.2)=Tree height" has its colon at 6 and the type's end at
// 11, which leaves the name "Height" and the type "Real"; the width is 8, the decimals 2 and the
// alias all that follows "=".
void CreateField(OGRLayer& layer, const std::string& spelling) {
  const size_t colon = spelling.find(':'), typeEnd = spelling.find_first_of("(!=");
  const std::string typeName = spelling.substr(0, typeEnd).substr(colon + 1);
  const auto* type = std::ranges::find(kTypeNames, typeName, &TypeName::name);
  Require(type != std::end(kTypeNames), spelling);

  OGRFieldDefn field(spelling.substr(0, colon).c_str(), type->type);
  field.SetSubType(type->subType);
  int width = 0, decimals = 0;
  // Where the type is followed by "!" or "=" instead of "(", nothing matches and both numbers keep
  // their 0, which GDAL takes as no set width. "(12)" sets the width alone.
  if (typeEnd != std::string::npos) std::sscanf(&spelling[typeEnd], "(%d.%d", &width, &decimals);
  field.SetWidth(width);
  field.SetPrecision(decimals);
  field.SetNullable(spelling.find('!') == std::string::npos);
  if (const size_t equals = spelling.find('='); equals != std::string::npos) {
    field.SetAlternativeName(&spelling[equals + 1]);
  }
  Require(layer.CreateField(&field) == OGRERR_NONE, spelling);
}

// The way back from `CreateField`, so that written and read spellings can be compared. A width of
// 0 and an empty alias are left out, and "!" is not reproduced.
std::string SpellingOf(const OGRFieldDefn& field) {
  std::string text = field.GetNameRef() + std::string(":");
  text += field.GetSubType() == OFSTNone ? OGRFieldDefn::GetFieldTypeName(field.GetType())
                                         : OGRFieldDefn::GetFieldSubTypeName(field.GetSubType());
  if (field.GetWidth() > 0) {
    text += "(" + std::to_string(field.GetWidth());
    text += field.GetPrecision() > 0 ? "." + std::to_string(field.GetPrecision()) + ")" : ")";
  }
  const std::string alias = field.GetAlternativeNameRef();
  return alias.empty() ? text : text + "=" + alias;
}

void CreateRow(OGRLayer& layer, const NewRow& row) {
  OGRFeature feature(layer.GetLayerDefn());
  if (!row.wkt.empty()) {
    OGRGeometry* shape = nullptr;
    Require(OGRGeometryFactory::createFromWkt(row.wkt.c_str(), nullptr, &shape) == 0, row.wkt);
    // The feature takes ownership of the shape here, so it must not be freed separately.
    feature.SetGeometryDirectly(shape);
  }
  // Cells match fields by position. A null cell still advances the counter: {"A", null, "3"} sets
  // fields 0 and 2 and leaves 1 unset.
  for (int field = 0; const Cell& cell : row.cells) {
    if (cell) feature.SetField(field, cell->c_str());
    ++field;
  }
  Require(layer.CreateFeature(&feature) == OGRERR_NONE, row.wkt);
}

StoredRow RowOf(const OGRFeature& feature) {
  StoredRow row{.id = static_cast<long>(feature.GetFID())};
  if (const OGRGeometry* shape = feature.GetGeometryRef()) {
    OGRWktOptions options;
    // The ISO variant names the dimensions in the text, as in "POINT Z (1 2 3)", so that Z and M
    // values can be told apart.
    options.variant = wkbVariantIso;
    row.wkt = shape->exportToWkt(options);
    if (const auto* point = dynamic_cast<const OGRPoint*>(shape); point && !point->IsEmpty()) {
      row.position = {point->getX(), point->getY()};
    }
  }
  for (int field = 0; field < feature.GetFieldCount(); ++field) {
    // Indexing creates the entry even for a null field, so a null cell differs from a field that
    // does not exist; `Column` relies on this.
    Cell& cell = row.cells[feature.GetFieldDefnRef(field)->GetNameRef()];
    if (feature.IsFieldSetAndNotNull(field)) cell = feature.GetFieldAsString(field);
  }
  return row;
}

}  // namespace

std::string WriteLayer(const std::string& path, const NewLayer& layer) {
  const Address address = AddressOf(path);
  const GDALDatasetUniquePtr dataset = OpenOrCreate(address);
  Require(dataset != nullptr, path);

  OGRSpatialReference system;
  // Keeps x as longitude or easting, also for systems whose authority puts latitude first.
  system.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  Require(layer.system.empty() || system.SetFromUserInput(layer.system.c_str()) == 0, layer.system);
  CPLStringList options;
  if (address.IsShapefile()) options.SetNameValue("ENCODING", "UTF-8");
  if (!address.featureDataset.empty()) {
    options.SetNameValue("FEATURE_DATASET", address.featureDataset.c_str());
  }
  const OGRwkbGeometryType type =
      layer.shapeType == "None" ? wkbNone : OGRFromOGCGeomType(layer.shapeType.c_str());
  OGRLayer* stored = dataset->CreateLayer(
      address.name.c_str(), layer.system.empty() ? nullptr : &system, type, options.List());
  Require(stored != nullptr, path);

  for (const std::string& field : layer.fields) CreateField(*stored, field);
  for (const NewRow& row : layer.rows) CreateRow(*stored, row);
  return path;
}

// `WriteLayer` has closed its dataset before the moves begin, so complete files are moved. The
// folder lies beside the old files, which keeps the renames within one file system, and each
// rename replaces a file of the same name. Old files whose extension the new set lacks stay where
// they are.
void ReplaceShapefile(const std::string& path, const NewLayer& layer) {
  const fs::path old(path);
  const fs::path beside = old.parent_path() / ".other program";
  fs::create_directory(beside);
  WriteLayer(beside / old.filename(), layer);
  for (const auto& entry : fs::directory_iterator(beside)) {
    fs::rename(entry.path(), old.parent_path() / entry.path().filename());
  }
  fs::remove(beside);
}

void RecordBox(const std::string& path, double xMin, double yMin, double xMax, double yMax) {
  // Bytes 36 to 67 of either header: the box's four sides as little-endian doubles.
  std::string box;
  for (const double side : {xMin, yMin, xMax, yMax}) {
    // Shifting out the lowest byte first gives little-endian order on any machine: 1.0 has the
    // bits 0x3FF0000000000000 and yields six zero bytes, then F0 and 3F.
    const auto bits = std::bit_cast<std::uint64_t>(side);
    for (int byte = 0; byte < 8; ++byte) box += static_cast<char>(bits >> (8 * byte) & 0xFF);
  }
  for (const char* extension : {".shp", ".shx"}) {
    const fs::path file = fs::path(path).replace_extension(extension);
    // Opening for both reading and writing keeps the rest of the file; output alone would truncate
    // it.
    std::fstream header(file, std::ios::in | std::ios::out | std::ios::binary);
    header.seekp(36);
    if (!header.write(box.data(), std::ssize(box)).flush()) {
      throw std::runtime_error("Cannot write the header of " + file.string());
    }
  }
}

// Seventeen significant digits bring a double back unchanged when the text is parsed.
std::string PointWkt(double x, double y) { return CPLSPrintf("POINT (%.17g %.17g)", x, y); }

// The ring starts at the lower left, runs clockwise and repeats its first point to close: 0, 0, 2,
// 1 gives "POLYGON ((0 0,0 1,2 1,2 0,0 0))".
std::string BoxWkt(double xMin, double yMin, double xMax, double yMax) {
  return CPLSPrintf("POLYGON ((%.17g %.17g,%.17g %.17g,%.17g %.17g,%.17g %.17g,%.17g %.17g))", xMin,
                    yMin, xMin, yMax, xMax, yMax, xMax, yMin, xMin, yMin);
}

// Null cells are kept, one entry for each row; a field name that the layer lacks throws
// `std::out_of_range`.
std::vector<Cell> StoredLayer::Column(const std::string& field) const {
  std::vector<Cell> cells;
  for (const StoredRow& row : rows) cells.push_back(row.cells.at(field));
  return cells;
}

// Rows without a shape, with an empty point or with another kind of shape contribute a default
// `XY`, so the indexes still match the rows.
std::vector<XY> StoredLayer::Positions() const {
  std::vector<XY> positions;
  for (const StoredRow& row : rows) positions.push_back(row.position);
  return positions;
}

StoredLayer ReadLayer(const std::string& path) {
  const Address address = AddressOf(path);
  const GDALDatasetUniquePtr dataset = Open(address);
  OGRLayer* layer = dataset->GetLayerByName(address.name.c_str());
  Require(layer != nullptr, path);

  StoredLayer stored;
  for (int field = 0; field < layer->GetLayerDefn()->GetFieldCount(); ++field) {
    stored.fields.push_back(SpellingOf(*layer->GetLayerDefn()->GetFieldDefn(field)));
  }
  for (const auto& feature : *layer) stored.rows.push_back(RowOf(*feature));
  return stored;
}

std::map<std::string, std::string> DefinedAliases(const std::string& path) {
  const Address address = AddressOf(path);
  // GDAL hides the geodatabase's system tables by default; without this option "GDB_Items" would
  // not be found.
  const char* everyTable[] = {"LIST_ALL_TABLES=YES", nullptr};
  const GDALDatasetUniquePtr dataset(
      GDALDataset::Open(address.file.c_str(), GDAL_OF_VECTOR, nullptr, everyTable));
  Require(dataset != nullptr, address.file);
  OGRLayer* items = dataset->GetLayerByName("GDB_Items");
  Require(items != nullptr, address.file);
  std::map<std::string, std::string> aliases;
  for (const auto& item : *items) {
    // The catalog is searched by the class's bare name, so a feature dataset in the path plays no
    // part.
    if (item->GetFieldAsString("Name") != address.name) continue;
    pugi::xml_document definition;
    Require(!!definition.load_string(item->GetFieldAsString("Definition")), path);
    for (const pugi::xpath_node& found : definition.select_nodes("//GPFieldInfoEx[AliasName]")) {
      aliases[found.node().child_value("Name")] = found.node().child_value("AliasName");
    }
  }
  return aliases;
}

std::string ReadStoredMetadata(const std::string& path) {
  const Address address = AddressOf(path);
  // A shapefile's metadata lies in a file beside it, "Stands.shp.xml" for "Stands.shp".
  if (address.IsShapefile()) return fs::exists(path + ".xml") ? ReadBytes(path + ".xml") : "";

  const GDALDatasetUniquePtr dataset = Open(address);
  OGRLayer* result =
      dataset->ExecuteSQL(("GetLayerMetadata " + address.name).c_str(), nullptr, nullptr);
  Require(result != nullptr, path);
  // The text is copied before the result set, which belongs to the dataset, is released.
  const std::string xml = OGRFeatureUniquePtr(result->GetNextFeature())->GetFieldAsString(0);
  dataset->ReleaseResultSet(result);
  return xml;
}

std::vector<std::string> MetadataTexts(const std::string& path, const std::string& xpath) {
  const std::string xml = ReadStoredMetadata(path);
  pugi::xml_document document;
  // Keeps text that consists of blanks alone when it is an element's sole content; pugixml's
  // default would drop it and make the element look empty.
  const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // pugixml reports an empty buffer as an error, so absent metadata skips the parser and ends as
  // an empty list.
  Require(xml.empty() || document.load_buffer(xml.data(), xml.size(), options), path);

  std::vector<std::string> texts;
  for (const pugi::xpath_node& found : document.select_nodes(xpath.c_str())) {
    texts.emplace_back(found.attribute() ? found.attribute().value() : found.node().text().get());
  }
  return texts;
}

}  // namespace vantorel::test
