/*
 * Drives form controls both from code, through their setters, and as a user would, through the
 * fixture's Ui, then checks stored values, painted pixels and raised handlers. The tests put their
 * controls on one shared form, and handlers append to the fixture's events list, so its order and
 * length show which actions raised something. Positions and sizes are in twips, 15 to a pixel, and
 * the tests tell the exact value a control keeps from the whole pixels it is shown at. The
 * pictures built into the program are checked apart, without a form.
 */
#include "platform/forms/Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "support/Expectations.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The form is declared before the Ui that is built on it. Controls are locals of each test, so
// they are destroyed before the form and the events list their handlers write to.
class ControlsTest : public testing::Test {
 protected:
  /// A handler that notes that it ran.
  Handler Note(const std::string& event) {
    // The name is copied into the handler, because the argument is gone by the time the handler
    // runs.
    return [this, event] { events.push_back(event); };
  }

  // Gives every list the same entries at 0 to 2, so 3 is the first index out of range. The middle
  // entry holds tags, which must be kept and matched as plain characters.
  static void Fill(ListControl& list) {
    for (const char* entry : {"Chains", "<b>Feet</b>", "Meters"}) list.AddItem(entry);
  }

  /// As painted, away from the text.
  static QColor PaintedColor(const Control& control) {
    // The point lies two thirds across and down, so a control of 200 by 21 pixels is sampled at
    // (133, 14).
    const QImage image = control.widget().grab().toImage();
    return image.pixelColor(image.width() * 2 / 3, image.height() * 2 / 3);
  }

  // Both are whole pixels, 200 by 21 and 200 by 100. The row ends at 615 twips and the block
  // starts at 900, so a click on one can't land on the other.
  static constexpr Bounds kRow{300, 300, 3000, 315};
  static constexpr Bounds kBlock{300, 900, 3000, 1500};
  std::vector<std::string> events;
  Form form{"frmTest", "", {6000, 3000}};
  Ui ui{form};
};

TEST_F(ControlsTest, KeepsExactTwipsAndRefusesANegativeSize) {
  TextBox box(form, "txt", kRow);
  // 1507 twips are 100.47 pixels. The widget sits at pixel 100, which reads back as 1500, while
  // the control must still answer 1507.
  box.SetLeft(1507);
  EXPECT_EQ(box.left(), 1507);
  EXPECT_EQ(ui.BoundsOf("txt").left, 1500);
  EXPECT_THAT([&] { box.SetWidth(-1); }, FailsWith("-1"));
  // The refused call must leave the earlier width in place.
  EXPECT_EQ(box.width(), kRow.width);
}

TEST_F(ControlsTest, ALongCaptionRunsOverOnItsFreeSideAndIsNoMarkup) {
  const std::string caption = "<i>A caption & far too long for its place</i>";
  Label left(form, "left", {3000, 0, 300, 195}, caption);
  Label right(form, "right", {3000, 300, 300, 195}, caption, Alignment::kRight);
  // Measured in pixels over the literal caption, tags included. The label has only 300 twips, or
  // 20 pixels, so it must grow to pass.
  const int needed = left.widget().fontMetrics().horizontalAdvance(caption.c_str());
  EXPECT_GE(left.widget().width(), needed);
  EXPECT_EQ(ui.BoundsOf("left").left, 3000);
  // A right-aligned label grows to the left: its right edge stays at 3000 + 300 = 3300.
  EXPECT_EQ(ui.BoundsOf("right").left + ui.BoundsOf("right").width, 3300);
  EXPECT_EQ(ui.BoundsOf("left").height, 195);
  // Only the widget grows. The control still reports the width it was given.
  EXPECT_EQ(left.width(), 300);
}

TEST_F(ControlsTest, LabelsAndPicturesTakeClicks) {
  Label label(form, "lbl", kRow, "Label");
  Image image(form, "img", kBlock, kPanelPicture);
  label.onClick = Note("label");
  image.onClick = Note("image");
  ui.Click("lbl");
  ui.Click("img");
  EXPECT_THAT(events, ElementsAre("label", "image"));
}

TEST_F(ControlsTest, SettingATextRaisesItsChangeWithTheCaretAtTheStart) {
  TextBox box(form, "txt", kRow);
  // Records the caret as the handler sees it, which shows that it is already at the start when a
  // set text is announced.
  box.onChange = [&] { events.push_back(box.text() + "@" + std::to_string(box.caret())); };
  box.SetText("🌲12");
  // The same text again is no change and raises nothing.
  box.SetText("🌲12");
  // The caret counts whole characters: 2 is behind the tree and the 1, although the tree takes two
  // UTF-16 units in a QString. Typing there gives "🌲1é2" with the caret at 3.
  box.SetCaret(2);
  ui.Type("txt", "é");
  EXPECT_THAT(events, ElementsAre("🌲12@0", "🌲1é2@3"));
}

TEST_F(ControlsTest, TheKeyFilterSeesTypedCharactersOnly) {
  TextBox box(form, "txt", kRow);
  std::string seen;
  // The key comes by reference, and setting it to 0 drops the character. Here x is seen but never
  // reaches the text.
  box.onKeyPress = [&](int& key) {
    seen += static_cast<char>(key);
    if (key == 'x') key = 0;
  };
  // The x is dropped and the backspace takes the 3, leaving "12". Home and Delete then take the 1,
  // leaving "2".
  ui.Type("txt", "1x23\b");
  QTest::keyClick(&box.widget(), Qt::Key_Home);
  // This Delete carries a character of its own, so a filter that went by the event's text alone
  // would see it.
  QTest::sendKeyEvent(QTest::Click, &box.widget(), Qt::Key_Delete, '\x7f', Qt::NoModifier);
  QTest::keyClick(&box.widget(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(seen, "1x23\b");
  EXPECT_EQ(box.text(), "2");
}

TEST_F(ControlsTest, AProgressBarOfTwoLinesFitsItsBox) {
  MultiLineTextBox box(form, "txt", {0, 0, 5220, 705});
  box.SetFont({"Courier New"});
  box.SetText("Checking for Duplicate Plot ID values:\r\n[" + std::string(30, '=') + "] 100%");
  // Line count and scroll range come from the layout, so the form is shown before they are read.
  form.widget().show();
  const auto& shown = static_cast<QTextEdit&>(box.widget());
  // Wrapped lines count too. The lines of 38 and 37 characters must each fit into 5220 twips, or
  // 348 pixels.
  EXPECT_EQ(shown.document()->lineCount(), 2);
  EXPECT_EQ(shown.verticalScrollBar()->maximum(), 0);
}

TEST_F(ControlsTest, OptionButtonsAreOneGroupThatCanBeCleared) {
  OptionButton all(form, "optAll", kRow, "All");
  OptionButton selected(form, "optSel", kBlock);
  all.onClick = Note("all");
  // Would note "both" if the other button were still set, so the group must clear it before this
  // handler runs.
  selected.onClick = [&] { events.push_back(all.value() ? "both" : "selected"); };
  all.SetValue(true);
  all.SetValue(true);
  ui.Click("optSel");
  // Clearing the chosen button from code leaves the group with no choice and raises no click, and
  // neither did the button that lost its mark to the user's click.
  selected.SetValue(false);
  EXPECT_THAT(events, ElementsAre("all", "selected"));
  EXPECT_FALSE(all.value() || selected.value());
}

TEST_F(ControlsTest, ACheckBoxRaisesEveryChange) {
  CheckBox box(form, "chk", {0, 0, 225, 225});
  box.onClick = [&] { events.push_back(box.value() ? "on" : "off"); };
  // The box starts out clear, so this changes nothing and raises nothing. Unlike with option
  // buttons, a later change to off does count.
  box.SetValue(false);
  box.SetValue(true);
  ui.Click("chk");
  EXPECT_THAT(events, ElementsAre("on", "off"));
}

TEST_F(ControlsTest, BothKindsOfListRaiseOnlyANewChoice) {
  ComboBox dropDown(form, "cbx", kRow);
  ListBox listBox(form, "lbx", kBlock);
  for (const auto& [name, kind] :
       {std::pair<std::string, ListControl*>{"cbx", &dropDown}, {"lbx", &listBox}}) {
    SCOPED_TRACE(name);
    ListControl& list = *kind;
    // Both kinds share the events list, so each round starts with an empty one.
    events.clear();
    list.onClick = [&] { events.push_back(list.text()); };
    Fill(list);
    EXPECT_EQ(list.index(), ListControl::kNoEntry);
    list.SetIndex(0);
    // Neither choosing the same entry again nor taking the choice away raises a click, so "Chains"
    // is noted once.
    list.SetIndex(0);
    list.SetIndex(ListControl::kNoEntry);
    EXPECT_EQ(list.text(), "");
    ui.Choose(name, "<b>Feet</b>");
    EXPECT_THAT([&] { list.SetIndex(3); }, FailsWith("none at 3"));
    EXPECT_THAT([&] { list.SetIndex(-2); }, FailsWith("none at -2"));
    list.AddItem("Links");
    // The two refused indexes and the added entry must all leave the user's choice at 1.
    EXPECT_EQ(list.index(), 1);
    // Clearing forgets the choice, so index 1 counts as new afterwards and "<b>Feet</b>" is noted
    // a second time.
    list.Clear();
    Fill(list);
    list.SetIndex(1);
    EXPECT_THAT(events, ElementsAre("Chains", "<b>Feet</b>", "<b>Feet</b>"));
  }
}

TEST_F(ControlsTest, OnlyAListOfSeveralChoicesLetsTheUserTakeOneBack) {
  ListBox several(form, "several", kBlock, ListBox::Selection::kMultiple);
  Fill(several);
  several.onClick = Note("click");
  several.SetSelected(0, true);
  several.SetSelected(0, true);
  ui.Choose("several", "Meters");
  // Choosing an entry that is already selected takes it back. That is the third click, after
  // selecting "Chains" from code and "Meters" as the user; the repeated SetSelected raised none.
  ui.Choose("several", "Chains");
  EXPECT_THAT(ui.ChosenEntries("several"), ElementsAre("Meters"));
  EXPECT_EQ(events.size(), 3);

  ListBox single(form, "single", kBlock);
  Fill(single);
  single.SetIndex(0);
  // An item view gets its mouse events through its viewport, so the clicks go there and not to the
  // view itself.
  QWidget* rows = static_cast<QAbstractItemView&>(single.widget()).viewport();
  // A Ctrl click on the chosen entry, then a plain click in the empty space below the three
  // entries. Neither may leave a single-choice list without its choice.
  QTest::mouseClick(rows, Qt::LeftButton, Qt::ControlModifier, {5, 5});
  QTest::mouseClick(rows, Qt::LeftButton, {}, {5, 90});
  EXPECT_EQ(single.index(), 0);
}

TEST_F(ControlsTest, ADropDownShowsLongEntriesAndRaisesEachPickOnce) {
  ComboBox list(form, "cbx", {0, 0, 600, 315});
  const char longEntry[] = "An entry that is much wider than the list";
  list.AddItem(longEntry);
  list.onClick = Note("pick");
  form.widget().show();
  auto& widget = static_cast<QComboBox&>(list.widget());
  for (int pick = 0; pick < 2; ++pick) {
    widget.showPopup();
    // The list is only 600 twips, or 40 pixels, wide, so the popup must be wider than its control
    // to show the entry in full.
    EXPECT_GT(widget.view()->window()->width(), widget.fontMetrics().horizontalAdvance(longEntry));
    // Making the entry current picks nothing yet; Return does. The second round picks the entry
    // that is already chosen, and a user's pick must still be raised.
    widget.view()->setCurrentIndex(widget.model()->index(0, 0));
    QTest::keyClick(widget.view(), Qt::Key_Return);
  }
  EXPECT_THAT(events, ElementsAre("pick", "pick"));
}

TEST_F(ControlsTest, TheWheelLeavesADropDownWithoutTheFocusAlone) {
  ComboBox list(form, "cbx", kRow);
  Fill(list);
  list.SetIndex(0);
  // One notch down, which would move an ordinary QComboBox on to index 1.
  QWheelEvent down({5, 5}, {5, 5}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&list.widget(), &down);
  EXPECT_EQ(list.index(), 0);
}

TEST_F(ControlsTest, MarksArePaintedAndLegibleUnderADarkDesktop) {
  const QPalette desktop = QApplication::palette();
  // The palette belongs to the whole application. It is set before the controls are made, and put
  // back at the end so that later tests don't run under it.
  QApplication::setPalette(QPalette(QColor(40, 40, 40)));
  TextBox box(form, "txt", kRow);
  ComboBox dropDown(form, "cbx", kRow);
  ListBox list(form, "lbx", kBlock);
  for (Control* control : std::initializer_list<Control*>{&box, &dropDown, &list}) {
    // Much blue means a white ground and not the dark desktop's. Yellow then keeps the red high
    // and takes the blue away.
    EXPECT_GT(PaintedColor(*control).blue(), 240);
    control->SetBackColor(kYellow);
    EXPECT_GT(PaintedColor(*control).red(), 240);
    EXPECT_LT(PaintedColor(*control).blue(), 130);
    EXPECT_EQ(control->widget().palette().color(QPalette::Text), Qt::black);
  }
  QApplication::setPalette(desktop);
}

TEST_F(ControlsTest, NoHandlerRunsWhileControlsAreDestroyed) {
  {
    ComboBox dropDown(form, "cbx", kRow);
    ListBox listBox(form, "lbx", kBlock);
    for (ListControl* list : std::initializer_list<ListControl*>{&dropDown, &listBox}) {
      Fill(*list);
      list->SetIndex(1);
      // Set after the choice was made, so a noted event could only come from showing or destroying
      // the controls. The inner block destroys them while the form and the events list still
      // exist.
      list->onClick = Note("late");
    }
    form.widget().show();
  }
  EXPECT_THAT(events, IsEmpty());
}

TEST(Picture, EveryOneIsBuiltIn) {
  const std::pair<Picture, int> pictures[] = {
      {kCornerBarsPicture, 15},     {kBrowsePicture, 16},
      {kPanelPicture, 16},          {{"plot-layout.bmp"}, 16},
      {{"anchor-tool.bmp"}, 16},    {{"waypoint-converter.bmp"}, 16},
      {{"anchor-cursor.png"}, 32},  {{"transfer-stand-ids.bmp"}, 16},
      {{"anchor-tool-on.png"}, 26}, {{"anchor-tool-off.png"}, 26},
      {{"option-on.png"}, 14},      {{"option-off.png"}, 14}};
  for (const auto& [picture, side] : pictures) {
    // A picture that can't be loaded gives a null image of size 0 by 0, so the size also proves
    // that the resource exists.
    EXPECT_EQ(QImage(picture.ResourcePath().c_str()).size(), QSize(side, side)) << picture.fileName;
  }
}

}  // namespace
}  // namespace vantorel::test
