// The grid's orientation, and the buffer inside the stand boundary.

#include "plotlayout/frmPlotLayout.h"
#include "util/KeyFilters.h"

namespace vantorel {

// Each of the two sources has a label, an On button and an Off button, and a click on any of the
// three runs the same handler. The handler switches the source before it moves the focus, because
// the On button may be hidden until then.
void frmPlotLayout::ConnectOrientationAndBufferSections() {
  const auto useConstant = [this] {
    SetOrientationSource(/*fromField=*/false);
    optOrientEnterOn.SetFocus();
  };
  Connect(lblOrientConstant.onClick, "lblOrientConstant_Click", useConstant);
  Connect(optOrientEnterOn.onClick, "optOrientEnterOn_Click", useConstant);
  Connect(optOrientEnterOff.onClick, "optOrientEnterOff_Click", useConstant);

  const auto useField = [this] {
    SetOrientationSource(/*fromField=*/true);
    optOrientFieldOn.SetFocus();
  };
  Connect(lblOrientField.onClick, "lblOrientField_Click", useField);
  Connect(optOrientFieldOn.onClick, "optOrientFieldOn_Click", useField);
  Connect(optOrientFieldOff.onClick, "optOrientFieldOff_Click", useField);

  ConnectPlain(cbxOrientationField, cbxOrientationField.onClick, "cbxOrientationField_Click");
  ConnectPlain(txtGridOrientation, txtGridOrientation.onChange, "txtGridOrientation_Change");
  ConnectFilter(txtGridOrientation, "txtGridOrientation_KeyPress", CheckNumericReal);

  ConnectPlain(cbxBufferUnits, cbxBufferUnits.onClick, "cbxBufferUnits_Click");
  ConnectPlain(txtBuffer, txtBuffer.onChange, "txtBuffer_Change");
  ConnectFilter(txtBuffer, "txtBuffer_KeyPress", CheckNumericRealPositive);
}

// The flag has to change first: AdjustOrientiationVisibilities reads it to decide what to show.
void frmPlotLayout::SetOrientationSource(bool fromField) {
  booOrientFromField = fromField;
  AdjustOrientiationVisibilities();
}

// The two groups get opposite conditions, so one is on view and the other hidden. With the field
// as source, the field list, its On button and the Off button of the constant appear together.
void frmPlotLayout::AdjustOrientiationVisibilities() {
  NestedTrap(kModule, "AdjustOrientiationVisibilities", [&] {
    Show({&cbxOrientationField, &optOrientFieldOn, &optOrientEnterOff}, booOrientFromField);
    Show({&txtGridOrientation, &optOrientFieldOff, &optOrientEnterOn}, !booOrientFromField);
    CheckEnable();
  });
}

}  // namespace vantorel
