#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/Field.h"

namespace vantorel {

class FeatureClass;
using FeatureClassPtr = std::shared_ptr<FeatureClass>;

enum class WorkspaceKind { kShapefileFolder = 1, kFileGeodatabase = 2, kPersonalGeodatabase = 4 };

/// The kind that a path's ending (".gdb", ".mdb", in any case) stands for; otherwise a folder.
WorkspaceKind WorkspaceKindOfPath(const std::string& path);

enum class DatasetType { kFeatureDataset = 4, kFeatureClass = 5, kTable = 10 };

struct DatasetName {
  DatasetType type = DatasetType::kFeatureClass;
  std::string name;            ///< A shapefile's or dBASE table's has no extension.
  std::string featureDataset;  ///< The one that holds it; empty at the top of the workspace.
};

/// The edits of a shapefile, by the files with names longer than its own that they need beside it.
enum class ShapefileEdit {
  /// New fields and values: only their record in the metadata, "Plots.shp.xml".
  kChange,
  /// New features: the metadata and "Plots.shx.unfinished". A new shapefile leaves room for them.
  kAppend,
};

struct FeatureClassDefinition {
  std::string name;
  /// One shape field, at most one identifier field, and the attributes in their order.
  Fields fields;
  /// An existing one, whose spatial reference the class takes; empty for the workspace's top.
  std::string featureDataset;
  /// What the features are. Only simple features can be stored: "esriGeoDatabase.Feature" or empty.
  std::string classIdentifier;
  std::string configurationKeyword;
};

/// A folder of shapefiles or a geodatabase. Only a name for it: it keeps nothing open.
///
/// Names compare without regard to case, and a shapefile's may carry ".shp". Every failure is a
/// kDataAccess error that names the path and leaves the data as they were. A personal geodatabase
/// can be read only.
class Workspace {
 public:
  /// The workspace factory. Throws unless `path` is a readable workspace of that kind.
  static Workspace Open(WorkspaceKind kind, const std::string& path);

  WorkspaceKind kind() const { return kind_; }
  /// True for a folder of shapefiles, whose fields follow the dBASE rules.
  bool IsFileSystem() const { return kind_ == WorkspaceKind::kShapefileFolder; }
  /// Absolute, without a trailing separator.
  const std::string& path() const { return path_; }

  /// Everything in the workspace, by name, the contents of its feature datasets included.
  std::vector<DatasetName> Datasets() const;
  /// Where two names differ only in case, the one that is spelled as asked wins.
  std::optional<DatasetName> Find(DatasetType type, const std::string& name) const;
  bool Contains(DatasetType type, const std::string& name) const;

  /// In a folder, the file that keeps a shapefile of that name from being created although there
  /// is none: a table of that name, or metadata left behind. Empty when there is no such file, and
  /// in a geodatabase.
  std::string FileInTheWay(const std::string& name) const;
  /// In a folder, why a shapefile of that name cannot take `edit`: a file that the edit needs
  /// beside it would have too long a name. Empty when they fit, and in a geodatabase. Never fails,
  /// however long the name.
  std::string NameLengthRefusal(const std::string& name, ShapefileEdit edit) const;

  /// While a class is held, opening it again gives the same object.
  FeatureClassPtr OpenFeatureClass(const std::string& name) const;
  /// Never replaces anything: a name that is taken, or that the format cannot store, is refused.
  FeatureClassPtr CreateFeatureClass(const FeatureClassDefinition& definition) const;
  /// Refused while the class is held, by a layer for instance.
  void DeleteFeatureClass(const std::string& name) const;

 private:
  Workspace(WorkspaceKind kind, std::string path) : kind_(kind), path_(std::move(path)) {}

  WorkspaceKind kind_;
  std::string path_;
};

/// A feature dataset of a geodatabase.
struct FeatureDataset {
  Workspace workspace;
  std::string name;
};

/// The class at "folder/name.shp", "name.gdb/Class", "name.gdb/Dataset/Class" or "name.mdb/Class".
FeatureClassPtr OpenFeatureClass(const std::string& path);

}  // namespace vantorel
