/*
 * Loads, edits, synchronizes and saves the metadata of a dataset for the writers. EditMetadata is
 * their common frame: it loads a property set, lets the caller change it and saves it. Standard
 * exceptions end in the functions that talk to the catalog, which return an empty optional, false
 * or a failure text; NextPosition throws instead, and is meant to be called inside an edit.
 */
#include "metadata/Metadata_Functions.h"

#include <algorithm>
#include <ranges>

#include "metadata/WriterFrame.h"

namespace vantorel {

CatalogDataset ReturnCatalogDatasetFromDataset(FeatureClass& dataset) {
  return CatalogDataset(dataset);
}

std::optional<MetadataPropertySet> ReturnMetadataPropertySetFromDataset(FeatureClass& dataset) try {
  CatalogDataset catalog = ReturnCatalogDatasetFromDataset(dataset);
  MetadataPropertySet metadata = catalog.Metadata();
  // Reading can thus write: new metadata is initialized and stored at once if the dataset can be
  // edited. Otherwise the set is returned uninitialized.
  if (metadata.IsNew() && catalog.CanEditMetadata()) {
    metadata.Initialize();
    catalog.SetMetadata(metadata);
  }
  return metadata;
} catch (const std::exception&) {
  return std::nullopt;
}

bool SaveMetadataPropertySetToDataset(FeatureClass& dataset,
                                      const MetadataPropertySet& metadata) try {
  CatalogDataset catalog = ReturnCatalogDatasetFromDataset(dataset);
  if (catalog.CanEditMetadata()) catalog.SetMetadata(metadata);
  return true;
} catch (const std::exception&) {
  return false;
}

std::string SynchronizeMetadata(FeatureClass& dataset) try {
  CatalogDataset catalog = ReturnCatalogDatasetFromDataset(dataset);
  if (!catalog.CanEditMetadata()) return kMetadataNotEditable;
  catalog.Synchronize();
  return kMetadataSucceeded;
} catch (const std::exception&) {
  return kMetadataFailed;
}

std::optional<int> ReturnLastXPathIndex(std::string_view basePath, FeatureClass& dataset) try {
  const MetadataPropertySet metadata = ReturnMetadataPropertySetFromDataset(dataset).value();
  // The elements may be spread over several parents, so their count is only a bound. Positions
  // have no gaps, which lets a history of thousands of records be bisected.
  const auto positions = std::views::iota(0, static_cast<int>(metadata.Get(basePath).size()));
  // Finds the first position without an element by bisection. If the path matches 5 elements but
  // only positions 0 to 2 are filled, this is 3 and the result is 2; with no elements it is -1.
  const auto firstFree = std::ranges::partition_point(
      positions, [&](int position) { return !metadata.Get(PathAt(basePath, position)).empty(); });
  return static_cast<int>(firstFree - positions.begin()) - 1;
} catch (const std::exception&) {
  return std::nullopt;
}

int NextPosition(std::string_view basePath, FeatureClass& dataset) {
  // The first element gets -1 + 1 = 0. value() throws when the look-up failed, so a failure is not
  // mistaken for position 0.
  return ReturnLastXPathIndex(basePath, dataset).value() + 1;
}

std::string EditMetadata(FeatureClass& dataset,
                         const std::function<void(MetadataPropertySet&)>& edit) try {
  MetadataPropertySet metadata = ReturnMetadataPropertySetFromDataset(dataset).value();
  // An exception from the edit skips the save below, so a half-finished edit is not stored.
  edit(metadata);
  return SaveMetadataPropertySetToDataset(dataset, metadata) ? kMetadataSucceeded : kMetadataFailed;
} catch (const std::exception&) {
  return kMetadataFailed;
}

}  // namespace vantorel
