/*
 * Writes the record of a run into the metadata of the output class. SetPlotLayoutMetadata first
 * makes sure that a document exists and synchronizes it, then calls the helpers, and synchronizes
 * again at the end. The lineage is written on every run, while the general descriptions are
 * written just for a new class, so that an existing class keeps its own. The result tells whether
 * the parameter text was stored, not whether every other entry was.
 */
#include "plotlayout/PlotLayoutMetadata.h"

#include <initializer_list>

#include "metadata/Metadata_Functions.h"
#include "plotlayout/PlotLayoutFunctions.h"
#include "plotlayout/RunTexts.h"
#include "util/ErrorHandling.h"

namespace vantorel {
namespace {

void WriteAbstractAndKeywords(FeatureClass& plots, const std::string& standLayer) {
  SetMetadataAbstract(plots,
                      "This feature class contains an array of plot locations distributed over "
                      "stand polygons from '" +
                          standLayer + "'.");
  // One list serves as theme, search and descriptive keywords, so a word added here appears in all
  // three.
  const std::vector<std::string> words = {"Stand", "Plot Layout", standLayer, plots.browseName(),
                                          "Vantorel, LLC"};
  SetMetadataKeywords(plots, {.theme = words, .search = words, .descriptive = words});
}

/// Returns true when the parameter text was stored.
bool WriteLineage(const PlotLayoutParameters& parameters, const PlotOutput& output) {
  FeatureClass& plots = *output.featureClass;
  ResponsibleParty processor = CurrentUserAs(RoleCode::kProcessor);
  AddMetadataProcessStep(plots, DescriptionSentence(parameters, output), Now(), processor);
  const std::string result =
      AddMetadataLineageProcess(plots, ParameterText(parameters, output),
                                ToolSourceText("Plot Layout"), Now(), "GeneratePlotLayout", true);
  // Only the second record, which carries the full parameter text, decides the result; the process
  // step before it is not checked. The class must also allow its metadata to be edited.
  return result == kMetadataSucceeded && plots.CanEditMetadata();
}

void WriteContactsDatesAndCodes(FeatureClass& plots) {
  // Generic in `addContact`, because three different functions are passed. Each of them gets the
  // user in three roles, of which the first two are shared and the last fits the kind of contact.
  // The party is built anew for each call.
  const auto addUser = [&](auto addContact, RoleCode lastRole) {
    for (RoleCode role : {RoleCode::kPointOfContact, RoleCode::kProcessor, lastRole}) {
      ResponsibleParty user = CurrentUserAs(role);
      addContact(plots, user, /*checkDuplicates=*/true);
    }
  };
  addUser(AddMetadataContact, RoleCode::kAuthor);
  addUser(AddCitationContact, RoleCode::kOriginator);
  addUser(AddResourceContact, RoleCode::kCustodian);

  // Read once, so that the two dates set from it are identical.
  const DateTime now = Now();
  SetMetadataCitationDates(plots, now, now, DateTime{});
  SetMetadataProgressStatus(plots, ProgressCode::kCompleted);
  SetMetadataMaintenanceFrequency(plots, MaintenanceFrequencyCode::kAsNeeded);
}

void DescribeStandIdField(const PlotOutput& output, const StandParameters& stands) {
  const std::string& standLayer = stands.layer->name();
  // Two names are involved: the definition cites the field in the stand layer, while the entry is
  // filed under the field in the output, which may be called something else.
  const AttributeFieldInfo info{
      .definition =
          "ID Value of stand that contains this plot point, extracted from Attribute Field [" +
          stands.idField.field.name + "] in feature class '" + standLayer + "'.",
      .definitionSource = standLayer,
      .units = "Stand ID Values"};
  SetMetadataAttributeFieldInfo(*output.featureClass, output.StandIdField().name, info,
                                /*clearFirst=*/true);
}

void DescribePlotIdField(const PlotOutput& output) {
  const AttributeFieldInfo info{.definition = "Plot ID Value of this point.",
                                .definitionSource = "Plot Layout Tool from 'Vantorel.dll'",
                                .units = "Plot ID Values"};
  SetMetadataAttributeFieldInfo(*output.featureClass, output.PlotIdField().name, info,
                                /*clearFirst=*/true);
}

}  // namespace

bool SetPlotLayoutMetadata(const PlotLayoutParameters& parameters, const PlotOutput& output,
                           const MapDocument& document) {
  return NestedTrap(kPlotLayoutModule, "SetPlotLayoutMetadata", [&] {
    FeatureClass& plots = *output.featureClass;
    // Has to come first, since the later calls write into this document.
    ReturnMetadataPropertySetFromDataset(plots);  // Initialises a new document.
    SynchronizeMetadata(plots);
    if (output.isNew) WriteAbstractAndKeywords(plots, parameters.stands.layer->name());
    // Kept until the end, because the remaining entries are written whether or not the parameters
    // were stored.
    const bool saved = WriteLineage(parameters, output);
    if (output.isNew) WriteContactsDatesAndCodes(plots);
    // Tests the field and not the class: a stand ID field may also have been added to an existing
    // class. The plot ID field of an existing class was chosen by the user, so it is described
    // only for a new one.
    if (output.standIdCreated) DescribeStandIdField(output, parameters.stands);
    if (output.isNew) DescribePlotIdField(output);
    SetMetadataFormatVersion(plots, "", /*fromDocument=*/true, &document);
    SynchronizeMetadata(plots);
    return saved;
  });
}

}  // namespace vantorel
