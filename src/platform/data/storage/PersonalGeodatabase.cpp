/*
 * Makes personal geodatabases available as a format that can be listed and read but not changed.
 * Listing, opening a layer and reading metadata each open the database anew through OpenDatabase,
 * which checks the path and the file before the ODBC driver gets to see them. The methods that
 * would change something end in RefuseToWrite, so that they give the same advice.
 */
#include <filesystem>
#include <fstream>

#include "platform/data/storage/Format.h"

namespace vantorel {
namespace {

// Since this never returns, Insert and Update below need no return statement after calling it.
[[noreturn]] void RefuseToWrite(const std::string& path) {
  throw DataError(
      "write", path,
      "A personal geodatabase can only be read. Use a file geodatabase or a shapefile.");
}

/// The ODBC driver crashes on a file that is not made of whole pages of a database.
bool LooksLikeDatabase(const std::string& path) {
  constexpr std::string_view kSignature = "Standard Jet DB";
  constexpr size_t kSignatureOffset = 4, kPageSize = 2048;
  std::string signature(kSignature.size(), '\0');
  std::ifstream file(path, std::ios::binary);
  // A file that is missing or too short fails the read and gives false. The size is asked for
  // last, because file_size would throw for a missing file. Of two files with the signature, one
  // of 4096 bytes passes and one of 5000 does not.
  return file.seekg(kSignatureOffset).read(signature.data(), std::ssize(signature)) &&
         signature == kSignature && std::filesystem::file_size(path) % kPageSize == 0;
}

GDALDatasetUniquePtr OpenDatabase(const std::string& path) {
  // The path goes into an ODBC connection string, where these would start further settings.
  if (path.find_first_of(";{}") != std::string::npos) {
    throw DataError("open", path, "A personal geodatabase's path cannot hold ';', '{' or '}'.");
  }
  if (!LooksLikeDatabase(path)) {
    throw DataError("open", path, "It is missing, damaged or not a personal geodatabase.");
  }
  return OpenDataset(path, kPersonalGeodatabaseDriver);
}

class PersonalClass final : public StoredClass {
 public:
  PersonalClass(const Workspace& workspace, const std::string& name)
      : StoredClass(workspace, name) {}

  std::string Path() const override { return workspace().path() + "/" + browseName(); }
  std::string ReadMetadata() const override {
    // The temporary dataset lives until the end of the whole expression, and thus until the driver
    // has answered.
    return AskDriver(*OpenDatabase(workspace().path()), "GetLayerMetadata", browseName());
  }

  // This goes with the refusals below: a change here needs real implementations there.
  bool CanEdit() const override { return false; }
  void AddFields(const Fields&) override { RefuseToWrite(Path()); }
  std::unique_ptr<InsertCursor> Insert(const std::vector<int>&) override { RefuseToWrite(Path()); }
  std::unique_ptr<UpdateCursor> Update(const std::vector<int>&) override { RefuseToWrite(Path()); }
  void WriteMetadata(const std::string&) override { RefuseToWrite(Path()); }

 private:
  OpenLayer Open() const override { return {OpenDatabase(workspace().path()), browseName()}; }
  // The description stays as it was read, with no second source to correct it.
  void Refine(Description&) const override {}
  bool IsOrderedById() const override { return false; }
};

class PersonalGeodatabase final : public Format {
 public:
  std::vector<DatasetName> List(const std::string& path) const override {
    return ListGeodatabase(*OpenDatabase(path));
  }
  std::shared_ptr<StoredClass> Open(const Workspace& workspace,
                                    const std::string& name) const override {
    // Nothing of the database is opened by this line itself; PersonalClass::Open does that when a
    // layer is wanted.
    return std::make_shared<PersonalClass>(workspace, name);
  }
  void Create(const Workspace& workspace, const FeatureClassDefinition&) const override {
    RefuseToWrite(workspace.path());
  }
  void Delete(const Workspace& workspace, const std::string&) const override {
    RefuseToWrite(workspace.path());
  }
};

}  // namespace

const Format& PersonalGeodatabaseFormat() {
  // The format has no state, so one instance, made at the first call, serves all callers.
  static const PersonalGeodatabase format;
  return format;
}

}  // namespace vantorel
