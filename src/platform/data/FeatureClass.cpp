#include "platform/data/FeatureClass.h"

#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {

std::optional<int> FeatureClass::FindField(std::string_view name) const {
  // Attributes first: a shapefile may have one that is called "FID" like its identifier.
  const int count = static_cast<int>(fields().size());
  for (int step = 0; step < count; ++step) {
    const int index = (kFirstAttribute + step) % count;
    if (EqualsNoCase(fields()[index].name, name)) return index;
  }
  return std::nullopt;
}

int FeatureClass::FieldIndex(std::string_view name) const {
  if (const auto index = FindField(name)) return *index;
  throw Error(ErrorNumber::kDataAccess,
              "'" + Path() + "' has no field '" + std::string(name) + "'.");
}

int FeatureClass::AddField(const Field& field) {
  AddFields({field});
  return static_cast<int>(fields().size()) - 1;
}

void FeatureClass::SetDescription(Description description) {
  description_ = std::move(description);
  ++revision_;
}

}  // namespace vantorel
