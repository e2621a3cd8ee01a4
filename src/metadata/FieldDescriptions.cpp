/*
 * Writes the description of one attribute field into a dataset's metadata. The field is first
 * looked up by its label, which gives the position of its entry; a FieldEntry bound to that
 * position then clears and fills the elements below it. Blank texts are skipped throughout, so
 * without clearing first they leave the stored values as they were. An exception during the edit
 * makes EditMetadata return its failure text without saving.
 */
#include <algorithm>
#include <array>

#include "metadata/Metadata_Functions.h"
#include "metadata/WriterFrame.h"
#include "platform/forms/Dialogs.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

/// The element that each row of an enumerated domain table fills.
constexpr std::array kDomainRows{"/edomv", "/edomvd", "/edomvds"};

/// The description of one field in a metadata document.
class FieldEntry {
 public:
  // The path ends in a slash, so the methods can append an element's name directly.
  FieldEntry(MetadataPropertySet& metadata, int position)
      : metadata_(metadata), path_(PathAt(kFieldEntryPath, position) + '/') {}

  // The label is not among the removed elements: ReturnAttributeFieldXPathIndex needs it to find
  // the field again.
  void Clear() {
    for (const char* element : {"attrdef", "attrdefs", "attrdomv/rdom", "attrdomv/udom",
                                "attrdomv/edom", "attrdomv/codesetd"}) {
      metadata_.Remove(path_ + element);
    }
  }

  void SetTexts(const AttributeFieldInfo& info) {
    SetUnlessBlank("attrdef", Trim(info.definition));
    SetUnlessBlank("attrdefs", Trim(info.definitionSource));
    SetUnlessBlank("attrdomv/rdom/rdommin", Trim(info.rangeMinimum));
    SetUnlessBlank("attrdomv/rdom/rdommax", Trim(info.rangeMaximum));
    SetUnlessBlank("attrdomv/rdom/rdommean", Trim(info.rangeMean));
    SetUnlessBlank("attrdomv/rdom/attrunit", Trim(info.units));
    SetUnlessBlank("attrdomv/rdom/rdomstdv", Trim(info.standardDeviation));
    SetUnlessBlank("attrdomv/rdom/attrmres", Trim(info.resolution));
    // These last three texts are stored with their outer spaces, unlike those above, but are still
    // skipped when blank.
    SetUnlessBlank("attrdomv/udom", info.unrepresentableDomain);
    SetUnlessBlank("attrdomv/codesetd/codesetn", info.codesetName);
    SetUnlessBlank("attrdomv/codesetd/codesets", info.codesetSource);
  }

  /// A blank column takes no position. Throws when the rows differ in length.
  void SetEnumeratedDomain(const EnumeratedDomainTable& table) {
    // The longest row sets the number of columns, so at() below throws for a shorter row instead
    // of dropping its values. The table must have rows, since the maximum of an empty range is
    // undefined; HasUsableTable sees to that.
    const size_t columns = std::ranges::max(table, {}, &std::vector<std::string>::size).size();
    int position = 0;
    for (size_t column = 0; column < columns; ++column) {
      const std::string value = PathAt("attrdomv/edom", position);
      bool written = false;
      for (size_t row = 0; row < kDomainRows.size(); ++row) {
        // The operator |= evaluates its right side each time. With || the rows after the first one
        // written would be skipped.
        written |= SetUnlessBlank(value + kDomainRows[row], Trim(table[row].at(column)));
      }
      // Positions stay without gaps: if column 1 of three is blank in every row, columns 0 and 2
      // go to positions 0 and 1.
      if (written) ++position;
    }
  }

 private:
  bool SetUnlessBlank(const std::string& element, const std::string& text) {
    if (Trim(text).empty()) return false;
    metadata_.Set(path_ + element, text);
    return true;
  }

  MetadataPropertySet& metadata_;
  std::string path_;
};

// Checks the number of rows but not their lengths. A table with another number of rows is dropped
// after a message, and the field's texts are still written.
bool HasUsableTable(const AttributeFieldInfo& info) {
  if (!info.enumeratedDomain) return false;
  if (info.enumeratedDomain->size() == kDomainRows.size()) return true;
  MsgBox("Array has incorrect dimensions.  Skipping this item...");
  return false;
}

}  // namespace

std::string SetMetadataAttributeFieldInfo(FeatureClass& dataset, const std::string& fieldName,
                                          const AttributeFieldInfo& info, bool clearFirst) {
  const bool hasTable = HasUsableTable(info);
  const std::optional<int> position = ReturnAttributeFieldXPathIndex(dataset, fieldName);
  // No value means that the metadata could not be read; a negative position means that it was read
  // but has no such field.
  if (!position) return kFieldLookUpFailed;
  if (*position < 0) return kNoFieldFound;

  return EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    FieldEntry entry(metadata, *position);
    if (clearFirst) entry.Clear();
    entry.SetTexts(info);
    if (hasTable) entry.SetEnumeratedDomain(*info.enumeratedDomain);
  });
}

std::optional<int> ReturnAttributeFieldXPathIndex(FeatureClass& dataset,
                                                  const std::string& fieldName) {
  const std::optional<MetadataPropertySet> metadata = ReturnMetadataPropertySetFromDataset(dataset);
  if (!metadata) return std::nullopt;
  const int count = static_cast<int>(metadata->Get(kFieldEntryPath).size());
  for (int position = 0; position < count; ++position) {
    const auto labels = metadata->Get(PathAt(kFieldEntryPath, position) + "/attrlabl");
    // Labels are compared trimmed and without regard to case, and the first match wins. An entry
    // without a label is passed over but keeps its position.
    if (!labels.empty() && EqualsNoCase(Trim(labels.front()), Trim(fieldName))) return position;
  }
  return -1;
}

}  // namespace vantorel
