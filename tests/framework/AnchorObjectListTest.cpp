/*
 * Checks how anchored controls follow a form that changes size, and how the list keeps its
 * entries. The fixture holds a form of 3000 by 1500 twips with two text boxes; ResizeTo changes it
 * and the tests compare the resulting bounds with values worked out by hand.
 */
#include "framework/AnchorObjectList.h"

#include <gmock/gmock.h>

#include "platform/forms/Controls.h"
#include "support/Expectations.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::FieldsAre;

class AnchorObjectListTest : public testing::Test {
 protected:
  /// In twips, as an outer size.
  void ResizeTo(int width, int height) {
    // Ui takes the size inside the decoration, in pixels, so the decoration comes off before the
    // division.
    Ui(form).Resize((width - kWindowDecoration.width) / kTwipsPerPixel,
                    (height - kWindowDecoration.height) / kTwipsPerPixel);
  }

  Form form{"form", "", {3000 - kWindowDecoration.width, 1500 - kWindowDecoration.height}};
  TextBox box{form, "box", {600, 300, 1500, 450}};
  TextBox other{form, "other", {2400, 0, 300, 300}};
  AnchorObjectList anchors;
};

TEST_F(AnchorObjectListTest, EachTypeFollowsTheFormsOuterSizeAndComesBack) {
  // The form grows to twice its width and three times its height.
  const Bounds kExpected[] = {
      {1200, 900, 3000, 1350},   // kProportional
      {600, 300, 3000, 1350},    // kGrow
      {600, 300, 1500, 450},     // kFixed
      {600, 300, 4500, 3450},    // kStretch
      {1950, 1350, 1500, 450},   // kCenter
      {3600, 3300, 1500, 450},   // kFarEdge
      {2100, 2400, 3000, 1350},  // kGrowFromFarEdge
      {600, 300, 1500, 450},     // No type at all.
  };
  anchors.SetForm(form);
  // A row's index is the enumerator's value, so the rows must keep the enum's order. For kCenter
  // the middle at 600 + 750 = 1350 doubles to 2700, which puts the left edge at 1950. For
  // kGrowFromFarEdge the 900 twips to the right edge stay, so the doubled width starts at 6000 -
  // 900 - 3000 = 2100.
  for (int type = 0; const auto& [left, top, width, height] : kExpected) {
    SCOPED_TRACE(type);
    anchors.Item(box).SetAnchors(AnchorType{type}, AnchorType{type});
    ++type;

    ResizeTo(6000, 4500);
    EXPECT_THAT(box.bounds(), FieldsAre(left, top, width, height));
    ResizeTo(3000, 1500);
    EXPECT_THAT(box.bounds(), FieldsAre(600, 300, 1500, 450));
  }
}

TEST_F(AnchorObjectListTest, SizeThatWouldBeNegativeStaysWhileEverythingElseMoves) {
  anchors.Item(box).SetAnchors(AnchorType::kStretch, AnchorType::kStretch);
  anchors.Item(other).SetAnchors(AnchorType::kFarEdge, AnchorType::kFixed);
  anchors.SetForm(form);

  // The form loses 1800 in width and gains 300 in height. The box's width would be 1500 - 1800 =
  // -300, so it stays, while its height becomes 750. The other box moves to 2400 - 1800 = 600.
  ResizeTo(1200, 1800);

  EXPECT_THAT(box.bounds(), FieldsAre(600, 300, 1500, 750));
  EXPECT_THAT(other.bounds(), FieldsAre(600, 0, 300, 300));
}

TEST_F(AnchorObjectListTest, HoldsOneEntryForEachControl) {
  EXPECT_EQ(anchors.IndexOf(box), 0);
  // Positions count from 1, and 0 means not found. Callers may hold on to an entry, so adding
  // another control must not move it.
  const AnchorObject* entry = &anchors.Item(box);
  anchors.Item(other);
  EXPECT_EQ(&anchors.Item(box), entry);
  EXPECT_EQ(anchors.Count(), 2);
  EXPECT_EQ(anchors.IndexOf(other), 2);

  anchors.Remove(box);

  EXPECT_EQ(anchors.IndexOf(other), 1);
  EXPECT_THAT([&] { anchors.Remove(box); }, FailsWith("not anchored"));
}

}  // namespace
}  // namespace vantorel::test
