/*
 * Lists, finds, opens, creates and deletes the feature classes of a folder or geodatabase. A
 * Workspace holds just a kind and a path: lookups list the contents anew through the Format of
 * that kind, so they follow changes on disk. What is shared is the static map in HeldClass, which
 * remembers by weak pointer the classes in use, across all Workspace objects. Opening, creating
 * and deleting consult it under the name as stored, which StoredClassName supplies.
 */
#include "platform/data/Workspace.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/data/storage/Format.h"
#include "platform/data/storage/ShapefileParts.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

namespace fs = std::filesystem;

const Format& FormatOf(WorkspaceKind kind) {
  switch (kind) {
    case WorkspaceKind::kShapefileFolder: return ShapefileFormat();
    case WorkspaceKind::kFileGeodatabase: return FileGeodatabaseFormat();
    case WorkspaceKind::kPersonalGeodatabase: return PersonalGeodatabaseFormat();
  }
  // Reached by a value outside the enum, such as 3 cast to WorkspaceKind.
  throw Error(ErrorNumber::kInvalidArgument, "There is no such kind of workspace.");
}

std::string AbsolutePath(const std::string& path) {
  // An empty path means the current directory.
  const fs::path absolute = fs::absolute(path.empty() ? "." : path).lexically_normal();
  // "/data/plots/" keeps its separator when normalised and so has no filename; its parent path is
  // "/data/plots".
  return absolute.has_filename() ? absolute : absolute.parent_path();
}

std::string WithoutExtension(const Workspace& workspace, const std::string& name) {
  // In a geodatabase ".shp" is part of the name and stays.
  const bool hasExtension = workspace.IsFileSystem() && EndsWithNoCase(name, ".shp");
  return hasExtension ? name.substr(0, name.size() - 4) : name;
}

std::string StoredClassName(const Workspace& workspace, const std::string& name) {
  // Returns the spelling on disk, not the caller's, so that "plots.shp" and "Plots" lead to the
  // same slot in HeldClass.
  if (const auto found = workspace.Find(DatasetType::kFeatureClass, name)) return found->name;
  // This second lookup only chooses the message.
  const bool isTable = workspace.Contains(DatasetType::kTable, name);
  throw DataError(
      "open", workspace.path() + "/" + name,
      isTable ? "A table without shapes has that name." : "There is no such feature class.");
}

/// The slot of a class among those that somebody holds.
std::weak_ptr<StoredClass>& HeldClass(const Workspace& workspace, const std::string& storedName) {
  static std::map<fs::path, std::weak_ptr<StoredClass>> classes;
  // The canonical path lets a folder reached through a symbolic link share its slots. Indexing
  // creates an empty slot for a new key, which counts as expired, and a map never moves its
  // entries, so the returned reference stays valid while others are added.
  return classes[fs::weakly_canonical(workspace.path()) / storedName];
}

void CheckDefinition(const FeatureClassDefinition& definition, const std::string& path) {
  // A separator in the name would put the class outside the workspace's own folder.
  if (definition.name.empty() || definition.name.starts_with('.') ||
      definition.name.find_first_of("/\\") != std::string::npos) {
    throw DataError("create", path, "That is not a name for a feature class.");
  }
  if (!definition.classIdentifier.empty() &&
      definition.classIdentifier != "esriGeoDatabase.Feature") {
    throw DataError("create", path, "Only simple features can be stored.");
  }
  if (std::ranges::count(definition.fields, FieldType::kGeometry, &Field::type) != 1) {
    throw DataError("create", path, "A feature class has exactly one shape field.");
  }
}

}  // namespace

WorkspaceKind WorkspaceKindOfPath(const std::string& path) {
  // Trailing slashes go first, so "/data/a.gdb/" is still a geodatabase. For a path of slashes
  // alone, npos + 1 wraps to 0 and the name is empty, which makes it a folder.
  const std::string name = path.substr(0, path.find_last_not_of('/') + 1);
  if (EndsWithNoCase(name, ".gdb")) return WorkspaceKind::kFileGeodatabase;
  if (EndsWithNoCase(name, ".mdb")) return WorkspaceKind::kPersonalGeodatabase;
  return WorkspaceKind::kShapefileFolder;
}

Workspace Workspace::Open(WorkspaceKind kind, const std::string& path) {
  const Workspace workspace(kind, AbsolutePath(path));
  workspace.Datasets();  // Whatever cannot list its contents is no workspace.
  return workspace;
}

std::vector<DatasetName> Workspace::Datasets() const {
  std::vector<DatasetName> datasets = FormatOf(kind_).List(path_);
  // Names that differ only in case compare equal here and keep the order in which the format
  // listed them.
  std::ranges::stable_sort(datasets, {}, [](const DatasetName& d) { return FoldCase(d.name); });
  return datasets;
}

std::optional<DatasetName> Workspace::Find(DatasetType type, const std::string& name) const {
  const std::string wanted = WithoutExtension(*this, name);
  std::optional<DatasetName> found;
  for (const DatasetName& dataset : Datasets()) {
    if (dataset.type != type || !EqualsNoCase(dataset.name, wanted)) continue;
    // The first match in any case is kept until an exact one replaces it: with "plots" and "Plots"
    // listed, asking for "Plots" gives the second.
    if (!found || dataset.name == wanted) found = dataset;
  }
  return found;
}

bool Workspace::Contains(DatasetType type, const std::string& name) const {
  return Find(type, name).has_value();
}

std::string Workspace::FileInTheWay(const std::string& name) const {
  // An existing shapefile is not in the way in this sense; CreateFeatureClass refuses that name
  // itself.
  if (!IsFileSystem() || Contains(DatasetType::kFeatureClass, name)) return {};
  if (const std::optional<DatasetName> table = Find(DatasetType::kTable, name)) {
    // The table's stored name is used, so the file is reported in its own spelling.
    return ShapefileParts(path_, table->name)[".dbf"].filename();
  }
  const fs::path metadata = ShapefileParts(path_, WithoutExtension(*this, name)).Metadata();
  return fs::exists(metadata) ? metadata.filename().string() : std::string();
}

std::string Workspace::NameLengthRefusal(const std::string& name, ShapefileEdit edit) const {
  if (!IsFileSystem()) return {};
  return ShapefileParts(path_, WithoutExtension(*this, name)).NameLengthRefusal(edit);
}

FeatureClassPtr Workspace::OpenFeatureClass(const std::string& name) const {
  const std::string storedName = StoredClassName(*this, name);
  std::weak_ptr<StoredClass>& held = HeldClass(*this, storedName);
  std::shared_ptr<StoredClass> featureClass = held.lock();
  if (!featureClass) featureClass = FormatOf(kind_).Open(*this, storedName);
  // Reload also runs on a class that is already held, so its effect reaches every holder. The slot
  // is filled only afterwards, and a new class whose Reload throws is not recorded.
  featureClass->Reload();
  held = featureClass;
  return featureClass;
}

FeatureClassPtr Workspace::CreateFeatureClass(const FeatureClassDefinition& definition) const {
  FeatureClassDefinition bare = definition;
  bare.name = WithoutExtension(*this, definition.name);
  // Errors name the class as the caller wrote it, extension included.
  const std::string path = path_ + "/" + definition.name;
  CheckDefinition(bare, path);
  for (const DatasetName& dataset : Datasets()) {
    // Datasets of every type count, not feature classes alone, and case is ignored.
    if (EqualsNoCase(dataset.name, bare.name)) throw DataError("create", path, "It exists.");
  }
  FormatOf(kind_).Create(*this, bare);
  HeldClass(*this, bare.name).reset();  // A namesake whose files have gone is not this class.
  return OpenFeatureClass(definition.name);
}

void Workspace::DeleteFeatureClass(const std::string& name) const {
  const std::string storedName = StoredClassName(*this, name);
  // The slots belong to this process, so only holders within it are noticed.
  if (!HeldClass(*this, storedName).expired()) {
    throw DataError("delete", path_ + "/" + name, "It is in use.");
  }
  FormatOf(kind_).Delete(*this, storedName);
}

FeatureClassPtr OpenFeatureClass(const std::string& path) {
  const fs::path full = AbsolutePath(path);
  const fs::path parent = full.parent_path();
  // The ending is tested before the parents, so a ".shp" path is opened as a shapefile even below
  // a folder named ".gdb".
  if (EndsWithNoCase(path, ".shp")) {
    return Workspace::Open(WorkspaceKind::kShapefileFolder, parent)
        .OpenFeatureClass(full.filename());
  }
  // In "/d/a.gdb/Roads/Main" the parent "Roads" has no geodatabase ending, so the loop goes on to
  // "/d/a.gdb".
  for (const fs::path& geodatabase : {parent, parent.parent_path()}) {
    const WorkspaceKind kind = WorkspaceKindOfPath(geodatabase);
    if (kind == WorkspaceKind::kShapefileFolder) continue;
    return Workspace::Open(kind, geodatabase).OpenFeatureClass(full.filename());
  }
  throw DataError("open", full, "It is neither a shapefile nor a class of a geodatabase.");
}

}  // namespace vantorel
