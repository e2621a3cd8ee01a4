#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/FeatureClass.h"

namespace vantorel {

/// A metadata document in memory, addressed by element paths below its root: names joined by "/",
/// each with an optional position counted from 0, as in "mdContact[1]/rpIndName". A malformed
/// path is a kInvalidArgument error. Any text leaves the document well-formed.
class MetadataPropertySet {
 public:
  /// From a stored document in any encoding that it declares; the empty text gives a new one.
  /// Throws kDataAccess when it is not well-formed.
  explicit MetadataPropertySet(std::string_view xml);
  MetadataPropertySet(MetadataPropertySet&&) noexcept;
  MetadataPropertySet& operator=(MetadataPropertySet&&) noexcept;
  ~MetadataPropertySet();

  /// True until a document that was never stored is initialised.
  bool IsNew() const;
  /// Gives a new document its creation date.
  void Initialize();

  /// The text of each matching element; empty when none matches.
  std::vector<std::string> Get(std::string_view path) const;
  std::vector<std::string> GetAttribute(std::string_view path, std::string_view name) const;
  /// On the first matching element, which is created with its parents when it is missing.
  void Set(std::string_view path, std::string_view text);
  void SetAttribute(std::string_view path, std::string_view name, std::string_view text);
  /// Removes every matching element.
  void Remove(std::string_view path);

  /// UTF-8, with everything that was read and not changed.
  std::string ToXml() const;

 private:
  struct Document;
  std::unique_ptr<Document> document_;
};

/// The path of the element at one position among those at `basePath`.
std::string PathAt(std::string_view basePath, int position);

/// The entries that describe a class's fields. A document may go on to describe related tables,
/// whose entries are not the class's to change.
inline constexpr char kFieldEntryPath[] = "eainfo[0]/detailed[0]/attr";

/// A feature class as the catalog sees it: the owner of a metadata document.
class CatalogDataset {
 public:
  explicit CatalogDataset(FeatureClass& dataset) : dataset_(dataset) {}

  MetadataPropertySet Metadata() const;
  bool CanEditMetadata() const;
  /// Stores the document unless it is the stored one, or throws and leaves the old one whole. One
  /// that is not well-formed is never replaced.
  void SetMetadata(const MetadataPropertySet& metadata);
  /// Gives every field of the class its entry at kFieldEntryPath, and keeps what is there.
  void Synchronize();

 private:
  FeatureClass& dataset_;
};

}  // namespace vantorel
