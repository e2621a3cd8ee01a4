#include <set>

#include "platform/data/Metadata.h"
#include "platform/os/Error.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

/// False when every field had its entry already.
bool AddMissingFieldEntries(MetadataPropertySet& metadata, const Fields& fields) {
  std::set<std::string> labels;
  for (const std::string& label : metadata.Get(std::string(kFieldEntryPath) + "/attrlabl")) {
    labels.insert(FoldCase(Trim(label)));
  }
  const int described = static_cast<int>(metadata.Get(kFieldEntryPath).size());
  int next = described;
  for (const Field& field : fields) {
    if (!labels.insert(FoldCase(Trim(field.name))).second) continue;
    const std::string entry = PathAt(kFieldEntryPath, next++);
    metadata.Set(entry + "/attrlabl", field.name);
    metadata.Set(entry + "/attalias", field.alias);
  }
  return next > described;
}

}  // namespace

MetadataPropertySet CatalogDataset::Metadata() const {
  const std::string stored = dataset_.ReadMetadata();
  try {
    return MetadataPropertySet(stored);
  } catch (const Error& error) {
    throw Error(error.number(), "'" + dataset_.Path() + "': " + error.description());
  }
}

bool CatalogDataset::CanEditMetadata() const { return dataset_.CanEditMetadata(); }

void CatalogDataset::SetMetadata(const MetadataPropertySet& metadata) {
  const std::string xml = metadata.ToXml();
  // Reading also refuses to go over a stored document that is not well-formed.
  const MetadataPropertySet stored = Metadata();
  if (stored.IsNew() || stored.ToXml() != xml) dataset_.WriteMetadata(xml);
}

void CatalogDataset::Synchronize() {
  MetadataPropertySet metadata = Metadata();
  metadata.Initialize();
  if (AddMissingFieldEntries(metadata, dataset_.fields())) dataset_.WriteMetadata(metadata.ToXml());
}

}  // namespace vantorel
