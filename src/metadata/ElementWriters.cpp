/*
 * Sets single-valued metadata elements and lists of keywords on a dataset. Every public function
 * hands its changes to EditMetadata as one edit, so several elements share one load and one save,
 * and the returned text tells how that went. Blank input is treated differently from one element
 * to the next: missing dates and empty keyword lists leave the stored values alone, while an empty
 * abstract or version is written as it is.
 */
#include "metadata/Metadata_Functions.h"
#include "metadata/WriterFrame.h"
#include "platform/forms/Dialogs.h"
#include "util/aml_func_mod.h"

namespace vantorel {
namespace {

// Uses the given version unless the document's is asked for. When it is asked for without a
// document, the user is told and the given version is used after all.
std::string FormatVersionText(const std::string& version, bool fromDocument,
                              const MapDocument* document) {
  if (!fromDocument) return version;
  if (document) return "Created in ArcGIS Version " + ReturnArcGISVersion(*document).text;
  MsgBox("Map Document required to generate version!");
  return version;
}

// The attribute is set even for an empty code, which is what a number outside its list yields,
// such as progress 9 in a list that ends at 8.
std::string SetCode(FeatureClass& dataset, std::string_view path, const std::string& code) {
  return EditMetadata(
      dataset, [&](MetadataPropertySet& metadata) { metadata.SetAttribute(path, "value", code); });
}

void SetCitationDate(MetadataPropertySet& metadata, const std::string& element,
                     const DateTime& date) {
  // A default-constructed date means that none was given, so a caller can change one date and keep
  // the other two.
  if (date == DateTime{}) return;
  metadata.Set("dataIdInfo/idCitation/date/" + element, FormatDateTime(date, kMomentFormat));
}

void ReplaceKeywords(MetadataPropertySet& metadata, std::string_view basePath,
                     const std::vector<std::string>& keywords) {
  // An empty list means no change; it does not delete the stored keywords.
  if (keywords.empty()) return;
  // The old keywords go first, because writing replaces only the positions it reaches: two new
  // keywords over five old ones would leave positions 2 to 4 in place.
  metadata.Remove(basePath);
  for (int position = 0; const std::string& keyword : keywords) {
    metadata.Set(PathAt(basePath, position++), keyword);
  }
}

}  // namespace

std::string SetMetadataFormatVersion(FeatureClass& dataset, const std::string& version,
                                     bool fromDocument, const MapDocument* document) {
  constexpr char kPath[] = "distInfo/distFormat/formatVer";
  return EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    // If working out the version throws after this removal, EditMetadata skips the save and the
    // removal is not stored.
    metadata.Remove(kPath);
    metadata.Set(kPath, FormatVersionText(version, fromDocument, document));
  });
}

std::string SetMetadataMaintenanceFrequency(FeatureClass& dataset,
                                            MaintenanceFrequencyCode frequency) {
  return SetCode(dataset, "dataIdInfo/resMaint/maintFreq/MaintFreqCd",
                 ReturnMaintenanceFrequencyCode(frequency));
}

std::string SetMetadataProgressStatus(FeatureClass& dataset, ProgressCode progress) {
  return SetCode(dataset, "dataIdInfo/idStatus/ProgCd", ReturnProgressCode(progress));
}

std::string SetMetadataCitationDates(FeatureClass& dataset, const DateTime& creation,
                                     const DateTime& publication, const DateTime& revision) {
  return EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    SetCitationDate(metadata, "createDate", creation);
    SetCitationDate(metadata, "pubDate", publication);
    SetCitationDate(metadata, "reviseDate", revision);
  });
}

std::string SetMetadataKeywords(FeatureClass& dataset, const KeywordLists& keywords) {
  return EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    // The paths below dataIdInfo belong to the ISO-based layout and those below idinfo to the FGDC
    // one. Each list is replaced on its own, so filling one does not touch the others.
    ReplaceKeywords(metadata, "dataIdInfo/themeKeys/keyword", keywords.theme);
    ReplaceKeywords(metadata, "dataIdInfo/StratKeys/keyword", keywords.stratum);
    ReplaceKeywords(metadata, "dataIdInfo/searchKeys/keyword", keywords.search);
    ReplaceKeywords(metadata, "dataIdInfo/descKeys/keyword", keywords.descriptive);
    ReplaceKeywords(metadata, "idinfo/keywords/theme/themekey", keywords.fgdcTheme);
    ReplaceKeywords(metadata, "idinfo/keywords/place/placekey", keywords.place);
    ReplaceKeywords(metadata, "idinfo/keywords/temporal/tempkey", keywords.temporal);
  });
}

std::string SetMetadataAbstract(FeatureClass& dataset, const std::string& abstract) {
  return EditMetadata(dataset, [&](MetadataPropertySet& metadata) {
    // The same text goes to the FGDC element and to the ISO-based one, which keeps the two layouts
    // in step.
    metadata.Set("idinfo/descript/abstract", abstract);
    metadata.Set("dataIdInfo/idAbs", abstract);
  });
}

}  // namespace vantorel
