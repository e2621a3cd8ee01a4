/*
 * Carries out the import, from the chosen parameters to the finished report. The stands are
 * loaded, the fields planned and the points tested before the first change to the point class;
 * then come the new fields, the values and the metadata. The table made by the plan links these
 * steps, and its order is also the order of the values written.
 */
#include "transfer/TransferFunctions.h"

#include "platform/data/FieldRoom.h"
#include "platform/forms/Form.h"
#include "transfer/FieldTransferTable.h"
#include "transfer/TransferLineage.h"
#include "transfer/TransferReport.h"
#include "util/ErrorHandling.h"
#include "util/Progress.h"

namespace vantorel {
namespace {

constexpr char kModule[] = "TransferFunctions";
constexpr int kPointsBetweenRepaints = 100;

void AddNewFields(FeatureClass& points, const FieldTransferTable& table) {
  Fields fields;
  for (const FieldTransfer& transfer : table) {
    if (transfer.isNew) fields.push_back(transfer.pointField);
  }
  // One call adds the new fields together; where the existing fields suffice, the class is left
  // alone.
  if (!fields.empty()) points.AddFields(fields);
}

// To be called after AddNewFields, as a new field has no position before that. The result follows
// the table, so that values[i] lands in the field of table[i].
std::vector<int> PointFieldIndexes(const FeatureClass& points, const FieldTransferTable& table) {
  std::vector<int> indexes;
  for (const FieldTransfer& transfer : table) {
    indexes.push_back(points.FieldIndex(transfer.pointField.name));
  }
  return indexes;
}

/// The cursor is never flushed: after a failure, a mixture of old and new stand IDs would be worse
/// than the old ones.
void WritePoints(FeatureClass& points, const Stands& stands, const FieldTransferTable& table,
                 StatusBar& statusBar) {
  const auto cursor = points.Update(PointFieldIndexes(points, table));
  Progress progress(statusBar, "Importing Stand ID Values...", points.FeatureCount());
  std::vector<Value> values(table.size());
  std::int64_t count = 0;

  while (const Feature* point = cursor->Next()) {
    progress.Step();
    if (++count % kPointsBetweenRepaints == 0) DoEvents();

    // The number after the last stand picks the value for a point in none: with 3 stands, numbered
    // 0 to 2, that is entry 3.
    const size_t stand = stands.StandOf(*point).value_or(stands.count());
    for (size_t i = 0; i < table.size(); ++i) values[i] = table[i].values[stand];
    // Applies to the stand ID, the first entry of the table, and comes before the row is handed to
    // the cursor.
    RequireUnrounded(values.front(), table.front().pointField);
    cursor->UpdateFeature(values);
  }
  cursor->Close();
}

}  // namespace

std::string ImportStandIDValues(const ToolContext& context,
                                const StandTransferParameters& parameters) {
  return Trap(kModule, "ImportStandIDValues", [&] {
    const DateTime start = Now();
    // Both layers are refreshed before Stands and the plan take their fields and shapes from them.
    parameters.standLayer->ReadAgain();
    parameters.pointLayer->ReadAgain();
    StatusBar& statusBar = context.application.statusBar();
    const Stands stands(parameters);
    const FieldTransferTable table = PlanFieldTransfer(parameters, stands);

    FeatureClass& points = parameters.pointLayer->featureClass();
    // Has to precede AddNewFields: a point that cannot be placed then stops the run with the class
    // as it was.
    stands.RequireEveryPlace(points);
    AddNewFields(points, table);
    WritePoints(points, stands, table, statusBar);
    RecordLineage(parameters, table, statusBar);
    return TransferReport(parameters, table.front().pointField.name, start, Now());
  });
}

}  // namespace vantorel
