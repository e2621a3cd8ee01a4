// What the dialog proposes from the extension's settings, and what its OK leaves there.

#include <span>

#include "framework/DialogSupport.h"
#include "platform/os/Numbers.h"
#include "plotlayout/frmPlotLayout.h"

namespace vantorel {
namespace {

// Clearing first keeps a second call from doubling the entries.
void Fill(ListControl& list, std::span<const char* const> entries) {
  list.Clear();
  for (const char* entry : entries) list.AddItem(entry);
}

/// A document may hold any number; one that is no position in the list chooses nothing.
void RestoreEntry(ListControl& list, int stored) {
  // A list of four entries accepts 0 to 3, while -1 and 4 give kNoEntry. An unfilled list has a
  // count of 0 and rejects every number, so FillOptionLists has to run before RestoreChoices.
  list.SetIndex(stored >= 0 && stored < list.count() ? stored : ListControl::kNoEntry);
}

// The shapefile case leaves the switch for the final return, which also covers a value outside the
// enumeration.
const char* DirectoryTypeOf(WorkspaceKind kind) {
  switch (kind) {
    case WorkspaceKind::kFileGeodatabase: return kFileGeodatabaseType;
    case WorkspaceKind::kPersonalGeodatabase: return kPersonalGeodatabaseType;
    case WorkspaceKind::kShapefileFolder: break;
  }
  return kShapefileType;
}

// Only the two ways of counting plots carry a ratio. Any other alternative gives a default
// SpacingRatioTriple.
SpacingRatioTriple RatioOf(const SpacingParameters& spacing) {
  if (const auto* typed = std::get_if<TypedCount>(&spacing)) return typed->ratio;
  if (const auto* fromField = std::get_if<CountFromField>(&spacing)) return fromField->ratio;
  return {};
}

}  // namespace

// StoreSettings saves positions in these lists, not texts. Changing the order of a text table
// would therefore change the meaning of settings that are already stored.
void frmPlotLayout::FillOptionLists() {
  Fill(cbxUnits, kUnitTexts);
  Fill(cbxPlotsOption, kSpacingMethodTexts);
  Fill(cbxSpacingRatioOptions, kSpacingRatioTexts);
  Fill(cbxBufferUnits, kUnitTexts);
  Fill(cbxCreatePointsIn, kOutputOptionTexts);
  Fill(cbxAnchorOption, kAnchorOptionTexts);
}

void frmPlotLayout::RestoreSpacingTexts() {
  const clsExtension& settings = extension();
  txtXRatio.SetText(NumberText(PositiveOrOne(settings.XRatio)));
  txtYRatio.SetText(NumberText(PositiveOrOne(settings.YRatio)));
  txtXSpacing.SetText(NumberText(PositiveOrOne(settings.XSpacing)));
  txtYSpacing.SetText(NumberText(PositiveOrOne(settings.YSpacing)));
}

// The lists come before whatever depends on them, as Shows and HasEntry below look at the entries
// just restored.
void frmPlotLayout::RestoreChoices() {
  const clsExtension& settings = extension();
  RestoreEntry(cbxUnits, settings.SeparationUnitIndex);
  RestoreEntry(cbxPlotsOption, settings.PlotOptionIndex);
  RestoreEntry(cbxBufferUnits, settings.BufferUnitIndex);
  RestoreEntry(cbxSpacingRatioOptions, settings.SpacingRatioOptionIndex);

  SetOrientationSource(settings.OrientationFromField);
  txtGridOrientation.SetText(NumberText(settings.GridOrientation));
  txtBuffer.SetText(NumberText(settings.StandBufferDist));
  // The starting number is not among the stored settings, so it begins at 1 each time.
  txtGridStartingNumber.SetText("1");

  RestoreEntry(cbxCreatePointsIn, settings.SavePointsWhere);
  // The stored mark counts only with an existing layer as output. This must follow the restoring
  // of cbxCreatePointsIn, or it would test the previous choice.
  chkGridStartAtHighest.SetValue(Shows(cbxCreatePointsIn, OutputOption::kExisting) &&
                                 settings.GetStartFromPointFC != 0);
  chkApplyAnchor.SetValue(settings.ForceAnchorPoint != 0);
  RestoreEntry(cbxAnchorOption, settings.AnchorPointOption);

  // A list that is left without an entry raises no click, yet its section needs arranging.
  if (!HasEntry(cbxPlotsOption)) cbxPlotsOption_Click();
  if (!HasEntry(cbxCreatePointsIn)) cbxCreatePointsIn_Click();
}

// Writes the outcome of OK back to the extension. The directory is replaced only for a new output,
// so points added to an existing layer leave the last directory in place.
void frmPlotLayout::StoreSettings(const PlotLayoutParameters& parameters) const {
  clsExtension& settings = extension();
  if (const auto* output = std::get_if<NewOutput>(&parameters.output)) {
    settings.DirectoryPath = output->workspacePath;
    settings.DirectoryType = DirectoryTypeOf(output->workspace.kind());
  }

  // A fixed ratio is not written out as numbers: its list position, stored below, is enough to
  // find it again.
  const SpacingRatioTriple ratio =
      UsesUserRatio() ? RatioOf(parameters.spacing) : SpacingRatioTriple{};
  // Both pointers are null when the variant holds another alternative, and the lines below then
  // store neutral values. With plots given by count, for instance, both spacings become 1; with
  // the orientation taken from a field, the angle becomes 0.
  const auto* spacing = std::get_if<TypedSpacing>(&parameters.spacing);
  const auto* angle = std::get_if<double>(&parameters.orientation);
  settings.XRatio = ratio.x;
  settings.YRatio = ratio.y;
  settings.XSpacing = spacing ? spacing->x : 1;
  settings.YSpacing = spacing ? spacing->y : 1;
  settings.StandBufferDist = parameters.buffer.distance;
  settings.SeparationUnitIndex = cbxUnits.index();
  settings.PlotOptionIndex = cbxPlotsOption.index();
  settings.BufferUnitIndex = cbxBufferUnits.index();
  settings.SpacingRatioOptionIndex = cbxSpacingRatioOptions.index();
  settings.OrientationFromField = booOrientFromField;
  settings.GridOrientation = angle ? *angle : 0;
  settings.SavePointsWhere = cbxCreatePointsIn.index();
  settings.GetStartFromPointFC = chkGridStartAtHighest.value();
  settings.ForceAnchorPoint = chkApplyAnchor.value();
  settings.AnchorPointOption = cbxAnchorOption.index();
}

}  // namespace vantorel
