#pragma once

// Writes and reads feature classes with GDAL alone, independently of the platform layer. A path
// is "folder/name.shp" or "name.gdb/Class"; WriteLayer also takes "name.gdb/Dataset/Class".

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry/Geometry.h"

namespace vantorel::test {

inline constexpr char kUtm16[] = "EPSG:26916";  ///< NAD 1983, metres.

/// A field's content as text; none is null.
using Cell = std::optional<std::string>;

struct NewRow {
  std::string wkt;  ///< Empty for no shape.
  std::vector<Cell> cells;
};

struct NewLayer {
  std::string shapeType;  ///< "Point", "Polygon", "Point ZM", ...; "None" for a table.
  /// "Name:Type" with an optional "(width)" or "(width.decimals)" and an optional "=Alias"; a "!"
  /// before that makes a geodatabase's field require a value. The types are String, Int16, Integer,
  /// Integer64, Float32, Real, Date and DateTime.
  std::vector<std::string> fields;
  std::vector<NewRow> rows;
  std::string system = kUtm16;  ///< A code, well-known text or a PROJ string; empty for none.
};

/// Creates the geodatabase too when there is none. Returns `path`.
std::string WriteLayer(const std::string& path, const NewLayer& layer);

/// Does to a shapefile what another program would: writes it anew beside, and moves its files
/// over the old ones.
void ReplaceShapefile(const std::string& path, const NewLayer& layer);

/// Writes the box that a shapefile's headers record, leaving the shapes as they are: as a program
/// that appends shapes and does not update the box leaves it. Both the .shp and the .shx are
/// written, though GDAL reads the box from the .shx alone.
void RecordBox(const std::string& path, double xMin, double yMin, double xMax, double yMax);

std::string PointWkt(double x, double y);
std::string BoxWkt(double xMin, double yMin, double xMax, double yMax);

struct StoredRow {
  long id = 0;
  std::string wkt;
  XY position;  ///< Of a point.
  std::map<std::string, Cell> cells;

  friend bool operator==(const StoredRow&, const StoredRow&) = default;
};

struct StoredLayer {
  std::vector<std::string> fields;  ///< As NewLayer spells them.
  std::vector<StoredRow> rows;

  std::vector<Cell> Column(const std::string& field) const;
  std::vector<XY> Positions() const;
};

StoredLayer ReadLayer(const std::string& path);

/// The alias of each field that has one in the definition of a geodatabase's class, by the field's
/// name, from the catalog's own record of the class.
std::map<std::string, std::string> DefinedAliases(const std::string& path);

/// The class's metadata document as other software finds it; empty when there is none.
std::string ReadStoredMetadata(const std::string& path);
/// The texts of what an XPath selects in it, elements or attributes.
std::vector<std::string> MetadataTexts(const std::string& path, const std::string& xpath);

}  // namespace vantorel::test
