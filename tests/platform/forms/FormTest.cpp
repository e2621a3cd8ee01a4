/*
 * Follows forms through sizing, closing and release, with handlers that close their own form, open
 * another or throw. Modal forms are driven by a script that is queued before ShowModal, since that
 * call returns only after the form has closed. Modeless forms are owned by their own frame, and
 * the tests mostly hold weak pointers to them, so an expired pointer proves that the form was
 * released. A test that leaves a modeless form open ends with UnloadModelessForms.
 */
#include "platform/forms/Form.h"

#include <QWidget>
#include <QWindow>

#include "platform/forms/Controls.h"
#include "support/Ui.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

// A form with a text box, a button and a frame for modeless use. It counts its unloads, so that a
// second one shows.
struct Dialog : Form {
  explicit Dialog(Border border = Border::kSizable)
      : Form("frmTest", "Test", {3000, 1507}, border) {
    onUnload = [this] { ++unloads; };
  }

  TextBox txtName{*this, "txtName", {0, 0, 1500, 300}};
  CommandButton cmdOK{*this, "cmdOK", {0, 600, 900, 345}, "OK"};
  ModelessFrame frame{*this};
  int unloads = 0;
};

/// Only its frame keeps it.
std::weak_ptr<Dialog> OpenModeless() {
  // This pointer ends with the function. The form lives on only because showing the frame made the
  // frame an owner.
  const auto dialog = std::make_shared<Dialog>();
  dialog->frame.SetVisible(true);
  return dialog;
}

TEST(Form, RunsResizeHandlersAtOnceAndKeepsExactTwips) {
  Dialog dialog;
  std::vector<int> heights;
  dialog.OnResize([&] { heights.push_back(dialog.clientHeight()); });
  // The height set includes the window's decoration; the handler sees the client height without
  // it. 2002 is no whole number of pixels and must come through unrounded, before any event loop
  // runs.
  dialog.SetHeight(2002 + kWindowDecoration.height);
  EXPECT_THAT(heights, ElementsAre(2002));

  dialog.SetMinimumSize({3000, 1800});
  User user;
  user.ExpectWindow("frmTest", [](const Ui& ui) {
    // 200 pixels are 3000 twips. The next size, 10 by 10, is stopped at the minimum of 3000 by
    // 1800, so the last height noted is 1800.
    ui.Resize(300, 200);
    ui.Resize(10, 10);
  });
  dialog.ShowModal();
  EXPECT_THAT(heights, ElementsAre(2002, 3000, 1800));
  EXPECT_EQ(dialog.width(), 3000 + kWindowDecoration.width);
}

TEST(Form, UnloadsOnceByButtonCloseBoxOrEscape) {
  const User::Script ways[] = {[](const Ui& ui) { ui.Click("cmdOK"); },
                               [](const Ui& ui) { ui.Close(); },
                               [](const Ui& ui) { ui.Type("txtName", "\x1b"); }};
  for (const User::Script& leave : ways) {
    Dialog dialog;
    dialog.cmdOK.onClick = [&] { dialog.Unload(); };
    // Drops every key typed into the box. Escape must close the form all the same.
    dialog.txtName.onKeyPress = [](int& key) { key = 0; };
    User user;
    user.ExpectWindow("frmTest", [&](const Ui& ui) {
      leave(ui);
      // Checked inside the script: the form must be gone as soon as the action is done, not only
      // after ShowModal returns.
      EXPECT_FALSE(ui.IsOpen());
    });
    dialog.ShowModal();
    EXPECT_EQ(dialog.unloads, 1);
  }
}

TEST(Form, EnterPressesOnlyTheButtonThatHasTheFocus) {
  Dialog dialog;
  int clicks = 0;
  dialog.cmdOK.onClick = [&] { ++clicks; };
  // Enter in the text box must not press the button, as it would with a default button.
  Ui(dialog).Type("txtName", "\r");
  EXPECT_EQ(clicks, 0);
  Ui(dialog).Type("cmdOK", "\r");
  EXPECT_EQ(clicks, 1);
}

TEST(Form, ADisabledFormCannotBeClosed) {
  // Keeps the form alive for the test, whatever its frame does.
  const auto dialog = OpenModeless().lock();
  dialog->SetEnabled(false);
  Ui(*dialog).Close();
  EXPECT_TRUE(Ui(*dialog).IsOpen());
  // The form is still open here, so it is unloaded from code and doesn't reach the tests that
  // follow.
  UnloadModelessForms();
}

TEST(Form, AHandlerThatThrowsHarmsNothing) {
  const std::weak_ptr<Dialog> dialog = OpenModeless();
  // The strong pointer lasts only for this statement, so the test itself doesn't keep the form.
  dialog.lock()->cmdOK.onClick = [] { throw std::runtime_error("on purpose"); };
  Ui::Window("frmTest").Click("cmdOK");
  // The form must still react after the exception, and closing it must still release it.
  Ui::Window("frmTest").Close();
  EXPECT_TRUE(dialog.expired());
}

TEST(Form, SurvivesTheEndOfItsOwner) {
  auto owner = std::make_unique<QWidget>();
  owner->show();
  SetOwnerWindow(owner.get());
  Dialog dialog;
  User user;
  user.ExpectWindow("frmTest", [&](const Ui& ui) {
    EXPECT_EQ(ui.window().windowHandle()->transientParent(), owner->windowHandle());
    // The owner goes while the form's own loop is running. Qt deletes child widgets with their
    // parent, so the form may be tied to its owner only as a window.
    owner.reset();
    ui.Type("txtName", "still here");
  });
  dialog.ShowModal();
  EXPECT_EQ(dialog.txtName.text(), "still here");
}

TEST(Form, WhatOpensFromATopmostFormComesAboveIt) {
  Dialog dialog;
  dialog.SetTopmost();
  // The inner form opens within the click on the outer one, so its script runs while the outer
  // script is still waiting. Without the same flag it could be hidden behind the topmost form.
  dialog.cmdOK.onClick = [] { Form("frmInner", "", {900, 900}).ShowModal(); };
  User user;
  user.ExpectWindow("frmTest", [](const Ui& ui) { ui.Click("cmdOK"); });
  user.ExpectWindow("frmInner", [&](const Ui& ui) {
    EXPECT_TRUE(ui.window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(ui.window().windowHandle()->transientParent(), dialog.widget().windowHandle());
  });
  dialog.ShowModal();
}

TEST(ModelessFrame, ReleasesAFormOnlyAfterTheHandlerThatUnloadedIt) {
  const std::weak_ptr<Dialog> dialog = OpenModeless();
  long ownersAtTheEnd = 0;
  // Takes the form by reference. A shared pointer held by the form's own handler would keep the
  // form alive for good.
  dialog.lock()->cmdOK.onClick = [&, &form = *dialog.lock()] {
    form.Unload();
    // The message box runs an event loop, which could carry out a postponed release. Neither that
    // nor unloading all forms may destroy the form whose handler is still running.
    MsgBox("A loop within the handler");
    UnloadModelessForms();
    ownersAtTheEnd = dialog.use_count();
  };
  User user;
  user.ExpectMessage();
  Ui::Window("frmTest").Click("cmdOK");
  EXPECT_GT(ownersAtTheEnd, 0);
  EXPECT_TRUE(dialog.expired());
}

TEST(ModelessFrame, FormsAreIndependentUntilAllAreUnloaded) {
  const std::weak_ptr<Dialog> first = OpenModeless();
  const std::weak_ptr<Dialog> second = OpenModeless();
  const Ui firstWindow(*first.lock());
  firstWindow.Close();
  EXPECT_TRUE(first.expired());
  // Stops the test here if the second form is gone, because the next step uses it.
  ASSERT_FALSE(second.expired());

  bool unloaded = false;
  second.lock()->onUnload = [&] { unloaded = true; };
  UnloadModelessForms();
  EXPECT_TRUE(unloaded);
  EXPECT_TRUE(second.expired());
}

TEST(ModelessFrame, GivesABorderlessFormAFixedSizeWithinTheDecoration) {
  Dialog dialog(Form::Border::kNone);
  dialog.frame.Resize(516, 400);
  EXPECT_EQ(dialog.frame.width(), 516);
  EXPECT_EQ(dialog.frame.height(), 400);
  // The frame counts pixels with the decoration, the form twips without it: 400 pixels are 6000
  // twips, less the decoration's height.
  EXPECT_EQ(dialog.height(), 400 * kTwipsPerPixel - kWindowDecoration.height);
  Ui(dialog).Resize(900, 900);
  EXPECT_EQ(dialog.frame.width(), 516);
}

}  // namespace
}  // namespace vantorel::test
