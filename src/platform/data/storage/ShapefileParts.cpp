#include "platform/data/storage/ShapefileParts.h"

#include <algorithm>
#include <cctype>

#include "platform/os/Text.h"

namespace vantorel {

namespace fs = std::filesystem;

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
