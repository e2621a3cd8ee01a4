#include <QComboBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <set>

#include "plotlayout/DialogFixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The part of a control that is painted: of a label, only its text.
QRect InkOf(const QWidget& control) {
  const auto* label = qobject_cast<const QLabel*>(&control);
  if (!label) return control.geometry();
  return label->fontMetrics().boundingRect(control.geometry(), label->alignment(), label->text());
}

/// Any entry, when chosen. The style draws it a pixel inside each end of the field, and clips it.
bool CutsAnEntry(const QWidget& control) {
  const auto* list = qobject_cast<const QComboBox*>(&control);
  if (!list) return false;
  QStyleOptionComboBox option;
  option.initFrom(list);
  const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                   QStyle::SC_ComboBoxEditField, list);
  for (int entry = 0; entry < list->count(); ++entry) {
    if (list->fontMetrics().horizontalAdvance(list->itemText(entry)) > room.width() - 2)
      return true;
  }
  return false;
}

/// Every visible control that leaves the window, straddles a panel's edge, covers another or is
/// too narrow for its text.
std::set<std::string> Blemishes(const Ui& dialog) {
  std::set<std::string> found;
  auto controls = dialog.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  controls.removeIf([](const QWidget* control) { return !control->isVisible(); });
  for (auto lower = controls.begin(); lower != controls.end(); ++lower) {
    const std::string name = (*lower)->objectName().toStdString();
    const QRect place = InkOf(**lower);
    if (!dialog.window().rect().contains(place)) found.insert(name + " leaves the window");
    if (CutsAnEntry(**lower)) found.insert(name + " cuts an entry");
    const bool isPanel = name.starts_with("img") && !name.starts_with("imgButton");
    for (auto upper = lower + 1; upper != controls.end(); ++upper) {
      const QRect other = InkOf(**upper);
      if (place.intersects(other) && !(isPanel && place.contains(other, /*proper=*/true))) {
        found.insert(name + " meets " + (*upper)->objectName().toStdString());
      }
    }
  }
  return found;
}

using PlotDialogDesign = PlotDialogFixture;

TEST_F(PlotDialogDesign, NothingOverlapsOrIsCutInAnyState) {
  AddStands()->Select({0});
  AddPoints()->Select({1});
  // -1 is what a stored choice that is no longer in its list comes to.
  for (const int method : {-1, 0, 1, 2, 3}) {
    for (const int ratio : {-1, 2, 3}) {
      for (const int choice : {-1, 0, 1}) {
        SCOPED_TRACE(testing::Message() << method << ", " << ratio << ", " << choice);
        extension.PlotOptionIndex = method;
        extension.SpacingRatioOptionIndex = ratio;
        extension.SavePointsWhere = extension.AnchorPointOption = choice;
        extension.OrientationFromField = choice == 1;
        const Ui dialog = Open();
        EXPECT_THAT(Blemishes(dialog), IsEmpty());

        dialog.Click("chkApplyAnchor");
        for (const char* next : kSpacingMethodTexts) {
          dialog.Choose("cbxPlotsOption", next);
          EXPECT_THAT(Blemishes(dialog), IsEmpty()) << next;
        }
        dialog.Click("cmdCancel");
      }
    }
  }
}

TEST_F(PlotDialogDesign, FitsALaptopScreenAndEndsJustBelowOK) {
  const Ui dialog = Open();
  const Bounds ok = dialog.BoundsOf("cmdOK");
  EXPECT_EQ(dialog.window().width(), 510);
  EXPECT_EQ(dialog.window().height() * kTwipsPerPixel, ok.top + ok.height + 45);
  EXPECT_LE(dialog.window().height(), 700);
}

TEST_F(PlotDialogDesign, TabFollowsTheReadingOrder) {
  AddStands();
  extension.PlotOptionIndex = static_cast<int>(SpacingMethod::kSpacing);
  const Ui dialog = Open();
  AnchorAt(dialog, "1", "2");

  std::vector<std::string> order;
  QWidget* const first = &dialog.Find("lbxPolygons");
  for (QWidget* at = first->nextInFocusChain(); at != first; at = at->nextInFocusChain()) {
    if (at->parent() == &dialog.window() && at->isVisible() && at->isEnabled() &&
        (at->focusPolicy() & Qt::TabFocus)) {
      order.push_back(at->objectName().toStdString());
    }
  }
  EXPECT_THAT(order,
              ElementsAre("lbxStandFields", "optAll", "cbxPlotsOption", "cbxUnits", "txtXSpacing",
                          "txtYSpacing", "cbxSpacingRatioOptions", "optOrientEnterOn",
                          "optOrientFieldOff", "txtGridOrientation", "txtBuffer", "cbxBufferUnits",
                          "txtGridStartingNumber", "cbxCreatePointsIn", "txtOutput",
                          "cmdGetWorkspace", "chkApplyAnchor", "cbxAnchorOption", "imgButtonUp",
                          "txtAnchorX", "txtAnchorY", "cmdManual", "cmdCancel", "cmdOK"));
}

TEST_F(PlotDialogDesign, TheSpaceBarChoosesAnOrientationOption) {
  const Ui dialog = Open();
  dialog.Type("optOrientFieldOff", " ");
  EXPECT_TRUE(dialog.IsVisible("cbxOrientationField"));
  EXPECT_TRUE(dialog.HasFocus("optOrientFieldOn"));
}

}  // namespace
}  // namespace vantorel::test
