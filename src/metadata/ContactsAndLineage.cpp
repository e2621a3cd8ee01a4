/*
 * Appends contacts, process steps and lineage records to a dataset's metadata. Each writer passes
 * an edit to EditMetadata, which loads the metadata, runs the edit and saves the result. Inside
 * the edit the next free position under a base path is looked up, and the new element is written
 * there. The three contact writers share AddContact and differ in base path and in the text
 * returned for a duplicate. A party is written and compared through the same table of details, so
 * both agree on what makes up a contact.
 */
#include <algorithm>

#include "metadata/Metadata_Functions.h"
#include "metadata/WriterFrame.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"
#include "platform/os/Text.h"
#include "util/aml_func_mod.h"

namespace vantorel {
namespace {

// Below a contact's element.
constexpr char kNameElement[] = "/rpIndName";
constexpr char kRoleElement[] = "/role/RoleCd";
constexpr char kAddressElement[] = "/rpCntInfo/cntAddress";

// Pairs a member of ResponsibleParty with the element that holds it. A detail added to the table
// is both written by WriteParty and compared by IsSameParty.
struct ContactDetail {
  std::string ResponsibleParty::*text;
  const char* element;
};
constexpr ContactDetail kContactDetails[] = {
    {&ResponsibleParty::organisationName, "/rpOrgName"},
    {&ResponsibleParty::positionName, "/rpPosName"},
    {&ResponsibleParty::voicePhone, "/rpCntInfo/cntPhone/voiceNum"},
    {&ResponsibleParty::deliveryPoint, "/rpCntInfo/cntAddress/delPoint"},
    {&ResponsibleParty::city, "/rpCntInfo/cntAddress/city"},
    {&ResponsibleParty::administrativeArea, "/rpCntInfo/cntAddress/adminArea"},
    {&ResponsibleParty::postalCode, "/rpCntInfo/cntAddress/postCode"},
    {&ResponsibleParty::country, "/rpCntInfo/cntAddress/country"},
    {&ResponsibleParty::emailAddress, "/rpCntInfo/cntAddress/eMailAdd"},
};

// Changes the caller's object, which therefore carries the user's name after the call. It has to
// run before a party is compared or written, or the old name would be used.
void NameCurrentUser(ResponsibleParty& party) {
  if (party.useCurrentUser) party.individualName = ReturnUserName();
}

void WriteParty(MetadataPropertySet& metadata, const std::string& contact,
                const ResponsibleParty& party) {
  // The name is written even when it is empty, whereas an empty detail below creates no element.
  metadata.Set(contact + kNameElement, party.individualName);
  for (const auto& [text, element] : kContactDetails) {
    if (!(party.*text).empty()) metadata.Set(contact + element, party.*text);
  }
  metadata.SetAttribute(contact + kRoleElement, "value", ReturnRoleCode(party.role));
  if (party.addressType != AddressType::kNone) {
    metadata.SetAttribute(contact + kAddressElement, "addressType",
                          ReturnAddressTypeString(party.addressType));
  }
}

// Compares the first stored value, trimmed, with the given one. `whenMissing` decides the result
// when nothing is stored.
bool Matches(const std::vector<std::string>& stored, const std::string& given, bool whenMissing) {
  return stored.empty() ? whenMissing : Trim(stored.front()) == Trim(given);
}

bool IsSameParty(const MetadataPropertySet& metadata, const std::string& contact,
                 const ResponsibleParty& party) {
  const auto hasText = [&](const char* element, const std::string& text) {
    // An empty text matches a missing element, because WriteParty leaves empty details out. It
    // does not match a stored one: a contact with a city differs from a party without.
    return Matches(metadata.Get(contact + element), text, text.empty());
  };
  // A missing role attribute is never a match, since WriteParty sets one for every party. A
  // missing address type matches only kNone, for which none is written; a stored "postal" is
  // compared with "skip" then and differs.
  return hasText(kNameElement, party.individualName) &&
         std::ranges::all_of(
             kContactDetails,
             [&](auto detail) { return hasText(detail.element, party.*detail.text); }) &&
         Matches(metadata.GetAttribute(contact + kRoleElement, "value"), ReturnRoleCode(party.role),
                 false) &&
         Matches(metadata.GetAttribute(contact + kAddressElement, "addressType"),
                 ReturnAddressTypeString(party.addressType),
                 party.addressType == AddressType::kNone);
}

std::string AddContact(FeatureClass& dataset, ResponsibleParty& party, bool checkDuplicates,
                       std::string_view basePath, const char* alreadyPresent) {
  NameCurrentUser(party);
  // The edit reports through this variable, as EditMetadata returns only its own result text.
  bool present = false;
  const std::string result = EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    // The position is the first free one, so the check covers all contacts before it: at position
    // 3 it compares 0, 1 and 2. A failed look-up throws, and EditMetadata turns that into its
    // failure text.
    const int position = NextPosition(basePath, dataset);
    present = checkDuplicates && MetadataContactIsPresent(party, position, metadata, basePath);
    if (!present) WriteParty(metadata, PathAt(basePath, position), party);
  });
  return present ? alreadyPresent : result;
}

// Looks at the metadata stored in the dataset, not at the set being edited. A second call for the
// same path within one edit would return the same element again, so each edit here calls it once.
std::string NextElement(std::string_view basePath, FeatureClass& dataset) {
  return PathAt(basePath, NextPosition(basePath, dataset));
}

}  // namespace

std::string AddMetadataContact(FeatureClass& dataset, ResponsibleParty& party,
                               bool checkDuplicates) {
  return AddContact(dataset, party, checkDuplicates, "mdContact", kMetadataContactPresent);
}

std::string AddCitationContact(FeatureClass& dataset, ResponsibleParty& party,
                               bool checkDuplicates) {
  return AddContact(dataset, party, checkDuplicates, "dataIdInfo/idCitation/citRespParty",
                    kCitationContactPresent);
}

std::string AddResourceContact(FeatureClass& dataset, ResponsibleParty& party,
                               bool checkDuplicates) {
  return AddContact(dataset, party, checkDuplicates, "dataIdInfo/idPoC", kResourceContactPresent);
}

bool MetadataContactIsPresent(const ResponsibleParty& party, int newPosition,
                              const MetadataPropertySet& metadata, std::string_view basePath) {
  // With a new position of 0 there is nothing to compare, and the party counts as absent.
  for (int position = 0; position < newPosition; ++position) {
    if (IsSameParty(metadata, PathAt(basePath, position), party)) return true;
  }
  return false;
}

std::string AddMetadataProcessStep(FeatureClass& dataset, const std::string& description,
                                   const DateTime& moment, ResponsibleParty& processor) {
  // Done before the edit, so that the name element and the display name below both get the user's
  // name.
  NameCurrentUser(processor);
  return EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    const std::string step = NextElement("dqInfo/dataLineage/prcStep", dataset);
    metadata.Set(step + "/stepDesc", description);
    metadata.Set(step + "/stepDateTm", FormatDateTime(moment, kMomentFormat));
    WriteParty(metadata, step + "/stepProc", processor);
    metadata.Set(step + "/stepProc/displayName", processor.individualName);
  });
}

std::string AddMetadataLineageProcess(FeatureClass& dataset, const std::string& processText,
                                      const std::string& toolSource, const DateTime& moment,
                                      const std::string& toolName, bool exported) {
  return EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    const std::string record = NextElement("Esri/DataProperties/lineage/Process", dataset);
    metadata.Set(record, processText);
    metadata.SetAttribute(record, "ToolSource", toolSource);
    metadata.SetAttribute(record, "Date", FormatDateTime(moment, "yyyymmdd"));
    metadata.SetAttribute(record, "Time", FormatDateTime(moment, "HhNnSs"));
    metadata.SetAttribute(record, "Name", toolName);
    // A record that is not exported gets an empty attribute, not the word "False".
    metadata.SetAttribute(record, "export", exported ? "True" : "");
  });
}

// HistoryItem("Distance", "10") gives: Distance = '10'.
std::string HistoryItem(const std::string& name, const std::string& value) {
  return name + " = '" + value + "'";
}

std::string ToolSourceText(std::string_view tool) {
  return std::string(tool) + " tool in Vantorel Extension 'Vantorel Tools' [" + LibraryFolder() +
         kPathSeparator + "Vantorel.dll";
}

}  // namespace vantorel
