#include "platform/data/storage/ShapefileParts.h"

#include <algorithm>
#include <cctype>

#include "platform/os/Files.h"
#include "platform/os/Text.h"

namespace vantorel {

namespace fs = std::filesystem;

namespace {

/// The system refuses to look for a file whose name is too long, rather than say there is none.
bool Exists(const fs::path& file) {
  return file.filename().string().size() <= kLongestFileName && fs::exists(file);
}

}  // namespace

fs::path ShapefileParts::operator[](const std::string& extension) const {
  std::string capitals = extension;
  std::ranges::transform(capitals, capitals.begin(), [](char c) { return std::toupper(c); });
  const fs::path small = folder_ / (name_ + extension), large = folder_ / (name_ + capitals);
  std::error_code unreadable;
  return !fs::exists(small, unreadable) && fs::exists(large, unreadable) ? large : small;
}

bool ShapefileParts::Has(const std::string& extension) const {
  std::error_code unreadable;
  return fs::exists((*this)[extension], unreadable);
}

fs::path ShapefileParts::Metadata() const {
  return Has(".shp.xml") ? (*this)[".shp.xml"] : (*this)[".shp"] += ".xml";
}

bool ShapefileParts::HasMetadata() const { return Exists(Metadata()); }

bool ShapefileParts::HasUnfinishedIndex() const { return Exists(UnfinishedIndex()); }

/// The metadata's replacement waits under a name that is cut short where it would be too long, so
/// they need room for their own name only.
std::string ShapefileParts::NameLengthRefusal(ShapefileEdit edit) const {
  size_t longest = Metadata().filename().string().size();
  if (edit == ShapefileEdit::kAppend) {
    longest = std::max(longest, UnfinishedIndex().filename().string().size());
  }
  const size_t room = kLongestFileName - (longest - name_.size());
  if (name_.size() <= room) return {};
  return "A shapefile's name may have " + std::to_string(room) +
         " bytes at most, for the names of its parts to stay within the " +
         std::to_string(kLongestFileName) + " bytes of a file's name.";
}

void ShapefileParts::RemoveSpatialIndexes() const { Remove({".sbn", ".sbx", ".qix"}); }

void ShapefileParts::RemoveAttributeIndexes() const {
  Remove({".ain", ".aih", ".idm", ".ind"});
  for (const auto& entry : fs::directory_iterator(folder_)) {
    const fs::path& file = entry.path();  // "name.FIELD.atx"
    if (EqualsNoCase(file.extension().string(), ".atx") && file.stem().stem() == name_) {
      fs::remove(file);
    }
  }
}

void ShapefileParts::Remove(std::initializer_list<const char*> extensions) const {
  for (const char* extension : extensions) fs::remove((*this)[extension]);
}

}  // namespace vantorel
