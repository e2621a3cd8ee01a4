#pragma once

// Records in a feature class's metadata what a tool has done.
//
// A writer opens the stored document, changes it, writes it back and returns a result word. It
// never throws and never logs: on any error it returns "Failed" and none of its changes is stored.
// Metadata that cannot be edited stay as they are, and the result is what it would have been.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "metadata/CodeLists.h"
#include "platform/app/MapDocument.h"
#include "platform/data/Metadata.h"
#include "platform/os/Clock.h"

namespace vantorel {

// The result words.
inline constexpr char kMetadataSucceeded[] = "Succeeded";
inline constexpr char kMetadataFailed[] = "Failed";
inline constexpr char kMetadataNotEditable[] = "Unable to synchronize; Metadata not editable...";
inline constexpr char kNoFieldFound[] = "No Field Found";
inline constexpr char kFieldLookUpFailed[] = "ReturnAttributeFieldXPathIndex Failed";
inline constexpr char kMetadataContactPresent[] = "Metadata Contact Already Present";
inline constexpr char kCitationContactPresent[] = "Citation Contact Already Present";
inline constexpr char kResourceContactPresent[] = "Resource Contact Already Present";

// Access

CatalogDataset ReturnCatalogDatasetFromDataset(FeatureClass& dataset);

/// None on an error. A new document that can be edited is initialised and stored at once.
std::optional<MetadataPropertySet> ReturnMetadataPropertySetFromDataset(FeatureClass& dataset);

/// False on an error. Metadata that cannot be edited are passed over, which is none.
[[nodiscard]] bool SaveMetadataPropertySetToDataset(FeatureClass& dataset,
                                                    const MetadataPropertySet& metadata);

/// Gives every field the entry that SetMetadataAttributeFieldInfo describes it in. May return
/// kMetadataNotEditable.
std::string SynchronizeMetadata(FeatureClass& dataset);

/// The position of the last stored element at `basePath`: -1 when there is none, none on an error.
std::optional<int> ReturnLastXPathIndex(std::string_view basePath, FeatureClass& dataset);

// Single elements

/// With `fromDocument` the text names the document's release in place of `version`; without a
/// document the user is told so, and `version` is written after all.
std::string SetMetadataFormatVersion(FeatureClass& dataset, const std::string& version,
                                     bool fromDocument, const MapDocument* document);
std::string SetMetadataMaintenanceFrequency(FeatureClass& dataset,
                                            MaintenanceFrequencyCode frequency);
std::string SetMetadataProgressStatus(FeatureClass& dataset, ProgressCode progress);

/// The zero date, DateTime{}, leaves its element as it was.
std::string SetMetadataCitationDates(FeatureClass& dataset, const DateTime& creation,
                                     const DateTime& publication, const DateTime& revision);

/// Each list replaces the stored keywords of its kind, unless it is empty.
struct KeywordLists {
  std::vector<std::string> theme, search, descriptive, stratum;
  std::vector<std::string> fgdcTheme, place, temporal;
};
std::string SetMetadataKeywords(FeatureClass& dataset, const KeywordLists& keywords);

std::string SetMetadataAbstract(FeatureClass& dataset, const std::string& abstract);

// Field descriptions

/// Three rows of equal length, one column for each allowed value of a field: the values, their
/// definitions and the definitions' sources.
using EnumeratedDomainTable = std::vector<std::vector<std::string>>;

/// A blank text is not written. The last three are written as they are, the others trimmed.
struct AttributeFieldInfo {
  std::string definition, definitionSource;
  std::string rangeMinimum, rangeMaximum, rangeMean, units, standardDeviation, resolution;
  std::optional<EnumeratedDomainTable> enumeratedDomain;
  std::string unrepresentableDomain, codesetName, codesetSource;
};

/// `clearFirst` removes the field's old definition and domains. A table that has not three rows is
/// left out, and the user is told so. May return kNoFieldFound or kFieldLookUpFailed.
std::string SetMetadataAttributeFieldInfo(FeatureClass& dataset, const std::string& fieldName,
                                          const AttributeFieldInfo& info, bool clearFirst);

/// The position of the first stored entry with that label, both trimmed and without regard to
/// case: -1 when there is none, none on an error.
std::optional<int> ReturnAttributeFieldXPathIndex(FeatureClass& dataset,
                                                  const std::string& fieldName);

// Contacts and lineage

/// One contact. Of its texts only the individual name is written when empty.
struct ResponsibleParty {
  RoleCode role = RoleCode::kPointOfContact;
  std::string individualName;
  /// A writer first replaces individualName, in the caller's record too, by the user's name.
  bool useCurrentUser = false;
  std::string organisationName, positionName, voicePhone;
  std::string deliveryPoint, city, administrativeArea, postalCode, country, emailAddress;
  AddressType addressType = AddressType::kNone;
};

/// The user who runs the program, with no further details.
inline ResponsibleParty CurrentUserAs(RoleCode role) {
  return {.role = role, .useCurrentUser = true};
}

// Each appends a contact. With `checkDuplicates`, one that is there already is not added again and
// the result is the kind's own word for that.
std::string AddMetadataContact(FeatureClass& dataset, ResponsibleParty& party,
                               bool checkDuplicates);
std::string AddCitationContact(FeatureClass& dataset, ResponsibleParty& party,
                               bool checkDuplicates);
std::string AddResourceContact(FeatureClass& dataset, ResponsibleParty& party,
                               bool checkDuplicates);

/// True when a contact at `basePath` before `newPosition` has the party's texts (trimmed, in the
/// same case), role and address type.
bool MetadataContactIsPresent(const ResponsibleParty& party, int newPosition,
                              const MetadataPropertySet& metadata, std::string_view basePath);

/// Appends a lineage process step.
std::string AddMetadataProcessStep(FeatureClass& dataset, const std::string& description,
                                   const DateTime& moment, ResponsibleParty& processor);

/// Appends a processing-history record.
std::string AddMetadataLineageProcess(FeatureClass& dataset, const std::string& processText,
                                      const std::string& toolSource, const DateTime& moment,
                                      const std::string& toolName, bool exported);

/// One item of a history record: Name = 'value'.
std::string HistoryItem(const std::string& name, const std::string& value);

/// The tool source of a history record, for the tool "Plot Layout" or "Import Stand ID".
std::string ToolSourceText(std::string_view tool);

}  // namespace vantorel
