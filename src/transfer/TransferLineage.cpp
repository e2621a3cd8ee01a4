/*
 * Writes a finished import into the metadata of the point class, as a process step in prose and a
 * series of bracketed notes. RecordLineage has the notes composed first and then stores them; the
 * other functions just build text. It must run after the new fields are added, because FieldNote
 * looks them up in the class.
 */
#include "transfer/TransferLineage.h"

#include "metadata/Metadata_Functions.h"
#include "platform/forms/Form.h"
#include "platform/os/Text.h"
#include "transfer/TransferReport.h"
#include "util/NameRules.h"
#include "util/Progress.h"
#include "util/TypeSelectors.h"

namespace vantorel {
namespace {

// The leading bracket warns a reader of the history that what follows is a description and not a
// command to run.
std::string Note(const std::string& text) {
  return "[NOTE: This is not Python or VB Code!][" + text + "]";
}

/// Describes the field as it is stored, which may be wider than its source.
std::string FieldNote(const std::string& role, const FeatureClass& points,
                      const std::string& name) {
  // The name must be that of a field already in the class, since its position is used as an index
  // straight away.
  const Field& field = points.fields()[points.FieldIndex(name)];
  std::vector<std::string> items = {
      HistoryItem("Field Name", field.name),
      HistoryItem("Field_Alias", field.alias) + " & " +
          HistoryItem("Field_Type", ReturnEsriFieldTypeNameFromNumber(field.type))};
  // Sizes are given where they say something of the type: a text has its length, a double its
  // scale and precision, and other types neither.
  if (field.type == FieldType::kString) {
    items.push_back(HistoryItem("Field_Length", std::to_string(field.length)));
  } else if (field.type == FieldType::kDouble) {
    items.push_back(HistoryItem("Field_Scale", std::to_string(field.scale)));
    items.push_back(HistoryItem("Field_Precision", std::to_string(field.precision)));
  }
  return Note("Add " + role + " Field to " + points.browseName() + ":  " + Join(items, ", "));
}

// Two fields A and B give "<A, B>"; an empty list gives the text for none, without added brackets.
std::string FieldList(const Fields& fields) {
  return fields.empty() ? kNoneText : "<" + Join(FieldNames(fields), ", ") + ">";
}

// Both items are written even without a transformation, so that import notes list the same items
// in the same order.
std::string TransformationItems(const std::optional<DatumShift>& shift) {
  if (!shift) return "Geographic_Transformation = <-None->, Transformation_Direction = <-None->";
  return HistoryItem("Geographic_Transformation", shift->transformation->name) + ", " +
         HistoryItem("Transformation_Direction", DirectionText(*shift));
}

// The point field's name is passed in because the parameters lack it when a clone was asked for;
// the table knows the name that the clone received.
std::string ImportNote(const StandTransferParameters& parameters, const std::string& pointIdField) {
  const FeatureLayer& stands = *parameters.standLayer;
  const FeatureLayer& points = *parameters.pointLayer;
  const std::vector<std::string> items = {
      HistoryItem("Stand_Layer", stands.name()),
      HistoryItem("Stand_ID_Field", parameters.standIdField.name),
      "Additional Stand Fields to Import = " + FieldList(parameters.additionalFields),
      HistoryItem("Point_Layer", points.name()),
      HistoryItem("Point_Stand_ID_Field", pointIdField),
      HistoryItem("Stand_Layer_Spatial_Reference",
                  NameOf(stands.featureClass().spatialReference())),
      HistoryItem("Point_Layer_Spatial_Reference",
                  NameOf(points.featureClass().spatialReference())),
      TransformationItems(parameters.transform)};
  return Note("Import Stand IDs to Point Feature Class: " + Join(items, ", "));
}

// One note for each new field, in the order of the table, and the import note last. If the ID goes
// into an existing field and two attributes are new, that makes three notes.
std::vector<std::string> LineageNotes(const StandTransferParameters& parameters,
                                      const FieldTransferTable& table) {
  std::vector<std::string> notes;
  for (const FieldTransfer& transfer : table) {
    if (!transfer.isNew) continue;
    notes.push_back(
        FieldNote(&transfer == &table.front() ? "Stand ID" : "Additional Stand Attribute",
                  parameters.pointLayer->featureClass(), transfer.pointField.name));
  }
  notes.push_back(ImportNote(parameters, table.front().pointField.name));
  return notes;
}

// Ends in a space, so that two of these sentences can follow each other.
std::string LocationSentence(const FeatureLayer& layer) {
  const FeatureClass& data = layer.featureClass();
  return layer.name() + " is located at '" + data.workspace().path() + "/" + data.browseName() +
         "'. ";
}

// Mentions additional attributes without naming them; the names are in the import note.
std::string ProcessDescription(const StandTransferParameters& parameters) {
  const FeatureLayer& stands = *parameters.standLayer;
  const FeatureLayer& points = *parameters.pointLayer;
  const std::string more =
      parameters.additionalFields.empty() ? "" : " and additional stand attributes";
  return "Imported Stand ID values" + more + " from Stand Polygon Layer '" + stands.name() +
         "' to Plot Point Layer '" + points.name() + "'. " + LocationSentence(stands) +
         LocationSentence(points);
}

}  // namespace

void RecordLineage(const StandTransferParameters& parameters, const FieldTransferTable& table,
                   StatusBar& statusBar) {
  FeatureClass& points = parameters.pointLayer->featureClass();
  const std::vector<std::string> notes = LineageNotes(parameters, table);
  // The extra step stands for the work ahead of the loop: two new fields make three notes and a
  // total of 4.
  Progress progress(statusBar, "Updating Metadata...", std::ssize(notes) + 1);
  DoEvents();

  // Called for its effect, so the result is dropped. It has to come before the process step, which
  // needs a document to go into.
  ReturnMetadataPropertySetFromDataset(points);  // Initialises a new document.
  ResponsibleParty processor = CurrentUserAs(RoleCode::kProcessor);
  AddMetadataProcessStep(points, ProcessDescription(parameters), Now(), processor);
  SynchronizeMetadata(points);
  for (const std::string& note : notes) {
    progress.Step();
    DoEvents();
    AddMetadataLineageProcess(points, note, ToolSourceText("Import Stand ID"), Now(),
                              "ImportStandIDValues", /*exported=*/true);
  }
}

}  // namespace vantorel
