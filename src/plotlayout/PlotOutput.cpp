/*
 * Settles which feature class takes a run's plots and which of its fields hold the stand ID and
 * the plot number, then writes the plots there. The variant in the parameters picks the path: a
 * new class is created with both fields, while an existing one is searched for its highest number
 * if asked and gains a stand ID field only if it has none that fits. The resulting PlotOutput
 * carries field indices and the first number to the PlotWriter, so it has to be prepared before a
 * writer is built. From then on the writer counts the plot numbers itself, on across all stands.
 */
#include "plotlayout/PlotOutput.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/data/FieldRoom.h"
#include "platform/os/Numbers.h"
#include "util/ErrorHandling.h"
#include "util/FeatureClassCreation.h"
#include "util/NameRules.h"
#include "util/PathNames.h"
#include "util/aml_func_mod.h"

namespace vantorel {
namespace {

constexpr int kPlotIdLength = 50;
constexpr int kShapefileTextLength = 255;
/// A stand's plots are flushed after its first and then after every hundredth, so that no more than
/// 99 wait unflushed at any time.
constexpr size_t kPlotsPerFlush = 100;

// Takes 64 bits so that a sum one past the highest 32-bit number arrives here intact: 2147483647
// passes, 2147483648 throws. Only the upper end is checked.
std::int32_t CheckedPlotNumber(std::int64_t number) {
  constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
  if (number <= kHighest) return static_cast<std::int32_t>(number);
  throw Error(ErrorNumber::kOverflow, "The plot numbers would pass " + std::to_string(kHighest) +
                                          ", the highest there is.");
}

std::string FreeFieldName(const Workspace& workspace, const std::string& name,
                          std::vector<std::string> taken = {}) {
  // The two kinds of workspace have different name rules, and `taken` adds names that the result
  // has to avoid besides those.
  if (workspace.IsFileSystem()) {
    return ReturnAcceptableFieldName(name, taken, FieldNameLimit::kDbase);
  }
  // A geodatabase keeps these for itself, yet stands that came out of one often have no other ID.
  taken.insert(taken.end(), {"OBJECTID", "Shape"});
  return ReturnValidFGDBFieldName(name, taken);
}

/// The field that takes the stands' IDs in a workspace.
Field CopyOfStandIdField(const Field& source, std::string name, const Workspace& workspace) {
  Field copy{.name = std::move(name), .alias = source.alias, .type = source.type};
  if (FieldIsString(copy)) {
    // Text in a file-system workspace gets a length of at least 255, so a source of 20 becomes
    // 255; elsewhere the source's length stays.
    copy.length = std::max(source.length, workspace.IsFileSystem() ? kShapefileTextLength : 0);
  }
  // These two values also matter later: a field created with this scale is the one case in which
  // PlotWriter lets a stand ID be rounded.
  if (copy.type == FieldType::kDouble && workspace.IsFileSystem()) {
    copy.precision = kShapefileDoublePrecision;
    copy.scale = kShapefileDoubleScale;
  }
  return copy;
}

/// For a path that is no workspace, a kind that the creator refuses with a message.
OutputWorkspaceKind KindOfPath(const std::string& path) {
  const WorkspaceKind kind = WorkspaceKindOfPath(path);
  // Only the folder kind is checked against the disk; other kinds are passed on as the path gave
  // them.
  return kind != WorkspaceKind::kShapefileFolder || IsDirectory(path) ? kind : WorkspaceKind{0};
}

// The class takes over the spatial reference and extent of the stands, so their coordinates fit it
// without a transformation. A creator that returns no class without throwing still ends in an
// error here, so callers never get a null pointer.
FeatureClassPtr CreatePlotClass(const NewOutput& request, const FeatureClass& stands,
                                const Fields& fields) {
  const CreatedFeatureClass created = RaiseTrappedError([&] {
    return CreateGeneralFeatureClass({.workspacePath = request.workspacePath,
                                      .name = request.className,
                                      .kind = KindOfPath(request.workspacePath),
                                      .dialogTitle = "Specify New Feature Class Name:",
                                      .content = {.geometryType = GeometryType::kPoint,
                                                  .spatialReference = stands.spatialReference(),
                                                  .fields = fields,
                                                  .extent = stands.Extent()}});
  });
  if (created.featureClass) return created.featureClass;
  throw Error(ErrorNumber::kObjectMissing, "The feature class '" + request.className +
                                               "' was not created in '" + request.workspacePath +
                                               "'.");
}

PlotOutput Prepare(const NewOutput& request, const PlotLayoutParameters& parameters) {
  const Workspace& workspace = request.workspace;
  const Field& source = parameters.stands.idField.field;
  const Field standId =
      CopyOfStandIdField(source, FreeFieldName(workspace, source.name), workspace);
  // The stand ID is named first and keeps its name. When the stands' own ID field is called
  // PlotID, it is the plot field that has to give way.
  const Field plotId{.name = FreeFieldName(workspace, "PlotID", {standId.name}),
                     .type = FieldType::kString,
                     .length = kPlotIdLength};
  const FeatureClassPtr plots =
      CreatePlotClass(request, parameters.stands.layer->featureClass(), {standId, plotId});
  // The indices are looked up by name in the finished class, because the order in which the fields
  // were requested does not tell where they ended up.
  return {.featureClass = plots,
          .isNew = true,
          .standIdIndex = plots->FieldIndex(standId.name),
          .plotIdIndex = plots->FieldIndex(plotId.name),
          .standIdCreated = true,
          .firstPlotNumber = parameters.firstPlotNumber};
}

// A single plot without a usable number ends the search with an error that names the feature; none
// is skipped.
std::int32_t PlotNumberOf(const Feature& plot, const ExistingOutput& request) {
  const Value& value = plot.values.at(request.plotIdField.index);
  if (const std::optional<double> number = ValueNumber(value)) return RoundToLong(*number);
  const std::string place = "The highest plot number in '" + request.layer->name() +
                            "' cannot be told: feature " + std::to_string(plot.id) + " has ";
  if (IsNull(value)) throw Error(ErrorNumber::kUnexpectedNull, place + "no plot ID.");
  throw Error(ErrorNumber::kTypeMismatch,
              place + "the plot ID '" + ValueText(value) + "', which is not a number.");
}

std::int32_t NumberAfterHighest(const ExistingOutput& request) {
  const auto cursor = request.layer->featureClass().Search(
      {.fields = std::vector{request.plotIdField.index}, .withShape = false});
  // Starts empty, which compares lower than any number, so negative numbers count too: -5 and -3
  // give -2 as the next, 7, 12 and 9 give 13, and a class without plots gives 1.
  std::optional<std::int32_t> highest;
  while (const Feature* plot = cursor->Next()) {
    highest = std::max(highest, std::optional(PlotNumberOf(*plot, request)));
  }
  // The addition is done in 64 bits, since a highest number of 2147483647 would overflow 32 before
  // the check could refuse it.
  return CheckedPlotNumber(std::int64_t{highest.value_or(0)} + 1);
}

/// False for the field of the plot numbers, and for those that the class fills by itself.
bool CanTakeStandIds(const FeatureClass& plots, int index, int plotIdIndex) {
  const FieldType type = plots.fields().at(index).type;
  return index != plotIdIndex && type != FieldType::kOID && type != FieldType::kGeometry &&
         type != FieldType::kGlobalID;
}

/// In a geodatabase that is the stand field's own name, unless that is reserved and gets an ending.
std::string StandIdNameIn(const FeatureClass& plots, const std::string& name, int plotIdIndex) {
  // A source field OBJECTID shows why the lookup below is needed: the class has a field of that
  // name, but it cannot take IDs, so the name with an ending is used. An existing field that can
  // take them wins under its plain name.
  const std::string valid = FreeFieldName(plots.workspace(), name);
  if (plots.workspace().IsFileSystem()) return valid;
  const std::optional<int> found = plots.FindField(name);
  const bool isInUse = found && CanTakeStandIds(plots, *found, plotIdIndex);
  return !isInUse && valid.starts_with(name) ? valid : name;
}

// Reuses a field of the settled name if it can take IDs, and adds one otherwise. `standIdCreated`
// stays false for a reused field, which makes PlotWriter insist on unrounded IDs.
void SettleStandIdField(PlotOutput& output, const Field& source) {
  FeatureClass& plots = *output.featureClass;
  const Workspace& workspace = plots.workspace();
  std::string name = StandIdNameIn(plots, source.name, output.plotIdIndex);
  if (const std::optional<int> found = plots.FindField(name)) {
    if (CanTakeStandIds(plots, *found, output.plotIdIndex)) {
      output.standIdIndex = *found;
      return;
    }
    // The name belongs to a field that cannot take IDs, such as the plot number field itself, so
    // the new one has to differ from every field in the class.
    name = FreeFieldName(workspace, name, FieldNames(plots.fields()));
  }
  output.standIdIndex = plots.AddField(CopyOfStandIdField(source, name, workspace));
  output.standIdCreated = true;
}

PlotOutput Prepare(const ExistingOutput& request, const PlotLayoutParameters& parameters) {
  PlotOutput output{.featureClass = request.layer->featureClass().shared_from_this(),
                    .plotIdIndex = request.plotIdField.index,
                    .firstPlotNumber = request.startAfterHighest ? NumberAfterHighest(request)
                                                                 : parameters.firstPlotNumber};
  // Comes after the search for the highest number, which can throw. The other way round, a failed
  // search would leave an added field behind in the user's class.
  SettleStandIdField(output, parameters.stands.idField.field);
  return output;
}

}  // namespace

std::string PlotOutput::ClassName() const { return ReturnFilename(featureClass->Path()); }

PlotOutput PrepareOutput(const PlotLayoutParameters& parameters) {
  // The type that the variant holds selects the Prepare overload, so a further kind of output
  // needs an overload of its own to compile.
  return std::visit([&](const auto& request) { return Prepare(request, parameters); },
                    parameters.output);
}

Point FixShapeZandM(Point point, bool hasZ, bool hasM) {
  // Any Z or M that the point brought is overwritten, even where the class has them.
  point.z = hasZ ? std::optional(0.0) : std::nullopt;
  point.m = hasM ? std::optional(0.0) : std::nullopt;
  return point;
}

// The cursor's field order, stand ID and then plot ID, is the order in which Write fills its
// values. `requireUnrounded_` reads `standIdField_`, so that member has to stay declared before
// it.
PlotWriter::PlotWriter(const PlotOutput& output)
    : cursor_(output.featureClass->Insert({output.standIdIndex, output.plotIdIndex})),
      standIdField_(output.StandIdField()),
      // What lies beyond the decimals of a field that a run creates is noise, and may go. A field
      // that was there before is the user's, however many decimals it has.
      requireUnrounded_(!output.standIdCreated || standIdField_.scale < kShapefileDoubleScale),
      numbersAreText_(FieldIsString(output.PlotIdField())),
      nextNumber_(output.firstPlotNumber) {
  const GeometryDefinition& shapes = output.featureClass->geometryDefinition();
  shape_ = FixShapeZandM({.spatialReference = shapes.spatialReference}, shapes.hasZ, shapes.hasM);
}

void PlotWriter::Write(const Value& standId, std::span<const XY> plots) {
  // Reset before the check of the ID, so that a refused stand reports 0 plots and not the count of
  // the stand before.
  writtenOfStand_ = 0;
  if (requireUnrounded_) RequireUnrounded(standId, standIdField_);
  // The ID is set once for all plots of the stand; only the second value and the X and Y of
  // `shape_` change in the loop.
  std::array<Value, 2> values = {standId, Value{}};
  for (size_t j = 0; j < plots.size(); ++j) {
    shape_.x = plots[j].x;
    shape_.y = plots[j].y;
    values[1] = TakePlotNumber();
    cursor_->InsertFeature(shape_, values);
    ++writtenOfStand_;
    // With 250 plots this flushes after the 1st, the 101st and the 201st, and the call after the
    // loop takes the rest.
    if (j % kPlotsPerFlush == 0) cursor_->Flush();
  }
  cursor_->Flush();
}

Value PlotWriter::TakePlotNumber() {
  // The counter moves on before the plot is inserted, so a number whose insertion fails is not
  // given out again. Being 64 bits wide, it can step past the highest number without overflowing,
  // and only the plot that would need the next one throws.
  const std::int64_t number = CheckedPlotNumber(nextNumber_++);
  return numbersAreText_ ? Value(std::to_string(number)) : Value(number);
}

}  // namespace vantorel
