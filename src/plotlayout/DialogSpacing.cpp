// The units, the four spacing methods, and the ratio that couples the two typed spacings.

#include <cmath>

#include "framework/DialogSupport.h"
#include "platform/os/Numbers.h"
#include "plotlayout/frmPlotLayout.h"
#include "util/KeyFilters.h"

namespace vantorel {
namespace {

// Background of the ratio list while the spacings come from fields and no ratio applies.
constexpr Color kUnusedListColor{195, 195, 195};

/// Writes a spacing that follows from the other one, with `writing` set meanwhile.
void WriteCoupled(TextBox& box, double spacing, bool& writing) {
  // The check precedes the write, so an overflow leaves the other box untouched. A spacing of
  // 1e308 with a factor of 2, for example, exceeds the range of a double and becomes infinite.
  if (!std::isfinite(spacing)) {
    throw Error(ErrorNumber::kOverflow, "The matching spacing is too large for a number.");
  }
  // The text is made before the flag is raised, so that a failure here cannot leave `writing` set.
  const std::string text = NumberText(spacing);
  writing = true;
  box.SetText(text);
  writing = false;
}

}  // namespace

void frmPlotLayout::ConnectSpacingSection() {
  Connect(cbxUnits.onClick, "cbxUnits_Click", &frmPlotLayout::cbxUnits_Click);
  Connect(cbxPlotsOption.onClick, "cbxPlotsOption_Click", &frmPlotLayout::cbxPlotsOption_Click);
  Connect(cbxSpacingRatioOptions.onClick, "cbxSpacingRatioOptions_Click",
          &frmPlotLayout::cbxSpacingRatioOptions_Click);
  // The two spacing boxes have change handlers of their own, since an edit in one may have to
  // rewrite the other.
  Connect(txtXSpacing.onChange, "txtXSpacing_Change", &frmPlotLayout::txtXSpacing_Change);
  Connect(txtYSpacing.onChange, "txtYSpacing_Change", &frmPlotLayout::txtYSpacing_Change);
  Connect(cbxPlotsField.onClick, "cbxPlotsField_Click", &frmPlotLayout::CheckEnable);
  ConnectPlain(cbxXSpacing, cbxXSpacing.onClick, "cbxXSpacing_Click");
  ConnectPlain(cbxYSpacing, cbxYSpacing.onClick, "cbxYSpacing_Click");
  ConnectPlain(txtNumPlots, txtNumPlots.onChange, "txtNumPlots_Change");
  ConnectPlain(txtXRatio, txtXRatio.onChange, "txtXRatio_Change");
  ConnectPlain(txtYRatio, txtYRatio.onChange, "txtYRatio_Change");
  ConnectFilter(txtNumPlots, "txtNumPlots_KeyPress", CheckNumericIntegerPositive);
  ConnectFilter(txtXSpacing, "txtXSpacing_KeyPress", CheckNumericRealPositive);
  ConnectFilter(txtYSpacing, "txtYSpacing_KeyPress", CheckNumericRealPositive);
  ConnectFilter(txtXRatio, "txtXRatio_KeyPress", CheckNumericRealPositive);
  ConnectFilter(txtYRatio, "txtYRatio_KeyPress", CheckNumericRealPositive);
}

void frmPlotLayout::cbxUnits_Click() {
  ClearMark(cbxUnits);
  lblXUnits.SetCaption(cbxUnits.text());
  lblYUnits.SetCaption(cbxUnits.text());
  CheckEnable();
}

// Rearranges the section for the chosen method. `fromFields` is what remains after typed spacings
// and the two counts, so it also holds while no method is chosen. The ratio list is hidden in that
// case, because spacings read from fields are not coupled.
void frmPlotLayout::cbxPlotsOption_Click() {
  ClearMark(cbxPlotsOption);
  const bool typed = Shows(cbxPlotsOption, SpacingMethod::kSpacing);
  const bool fromFields = !typed && !CountsPlots();

  Show({&lblEnterNumPoints, &txtNumPlots}, Shows(cbxPlotsOption, SpacingMethod::kCount));
  Show({&lblSelAttField, &cbxPlotsField}, Shows(cbxPlotsOption, SpacingMethod::kCountField));
  Show({&lblXSpacing, &lblYSpacing, &lblXUnits, &lblYUnits}, typed || fromFields);
  Show({&txtXSpacing, &txtYSpacing}, typed);
  Show({&cbxXSpacing, &cbxYSpacing}, fromFields);
  // With counted plots all four boxes are hidden by the lines above, and their enabled state is
  // left alone.
  if (typed || fromFields) {
    Enable({&txtXSpacing, &txtYSpacing}, typed);
    Enable({&cbxXSpacing, &cbxYSpacing}, fromFields);
  }

  // The ratio list moves to stand below the box in use. Both counting methods share the place
  // below txtNumPlots.
  PlaceRatioListBelow(typed ? txtYSpacing : txtNumPlots);
  Show({&lblSpacingRatio, &cbxSpacingRatioOptions}, !fromFields);
  Enable({&lblSpacingRatio, &cbxSpacingRatioOptions}, !fromFields);
  cbxSpacingRatioOptions.SetBackColor(fromFields ? kUnusedListColor : kWhite);
  ShowUserRatio();
  CheckEnable();
}

// The spacing boxes are coupled while hidden too, so that they agree with the ratio once shown.
void frmPlotLayout::cbxSpacingRatioOptions_Click() {
  ClearMark(cbxSpacingRatioOptions);
  ShowUserRatio();
  // A new ratio changes no spacing text, so the change handler is called by hand. X leads if it
  // holds a number: with a factor of 2 and 10 in X, Y becomes 20. Y leads only when X is not
  // numeric.
  if (CouplingFactor()) {
    if (IsNumeric(txtXSpacing.text())) {
      txtXSpacing_Change();
    } else if (IsNumeric(txtYSpacing.text())) {
      txtYSpacing_Change();
    } else {
      // Neither box holds a number, so X gets one. The change this raises fills Y through
      // txtXSpacing_Change.
      txtXSpacing.SetText("1");
    }
  }
  CheckEnable();
}

// The flags stop the two boxes from answering each other. Typing 10 at a factor of 2 writes 20
// into Y with booSettingYFromX set; txtYSpacing_Change sees the flag and returns, so X is not
// rewritten under the user's typing. The inner call skips CheckEnable, which the outer one makes
// after both boxes agree.
void frmPlotLayout::txtXSpacing_Change() {
  ClearMark(txtXSpacing);
  if (booSettingXFromY) return;
  const std::optional<double> x = ParseNumber(txtXSpacing.text());
  const std::optional<double> factor = CouplingFactor();
  if (x && factor) WriteCoupled(txtYSpacing, *x * *factor, booSettingYFromX);
  CheckEnable();
}

// The inverse of txtXSpacing_Change, dividing where that multiplies: at a factor of 2, typing 20
// here puts 10 into X.
void frmPlotLayout::txtYSpacing_Change() {
  ClearMark(txtYSpacing);
  if (booSettingYFromX) return;
  const std::optional<double> y = ParseNumber(txtYSpacing.text());
  const std::optional<double> factor = CouplingFactor();
  if (y && factor) WriteCoupled(txtXSpacing, *y / *factor, booSettingXFromY);
  CheckEnable();
}

void frmPlotLayout::ShowUserRatio() {
  Show({&lblRatio, &txtXRatio, &lblRatio2, &txtYRatio, &lblRatio3}, UsesUserRatio());
}

bool frmPlotLayout::CountsPlots() const {
  return Shows(cbxPlotsOption, SpacingMethod::kCount) ||
         Shows(cbxPlotsOption, SpacingMethod::kCountField);
}

// The user's own ratio applies to counted plots only. With typed spacings, X and Y already state
// the ratio themselves.
bool frmPlotLayout::UsesUserRatio() const {
  return CountsPlots() && Shows(cbxSpacingRatioOptions, SpacingRatioOption::kUser);
}

// Gives Y divided by X, so a ratio with x = 2 and y = 3 yields 1.5 and turns an X of 10 into a Y
// of 15. List positions index kFixedSpacingRatios directly, so its order must match that of the
// list's texts. No entry, or one past the table, means that the boxes are not coupled.
std::optional<double> frmPlotLayout::CouplingFactor() const {
  const int entry = cbxSpacingRatioOptions.index();
  if (entry < 0 || entry >= std::ssize(kFixedSpacingRatios)) return std::nullopt;
  return kFixedSpacingRatios[entry].y / kFixedSpacingRatios[entry].x;
}

}  // namespace vantorel
