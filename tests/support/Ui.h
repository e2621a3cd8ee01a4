#pragma once

// Works real windows as a user would, finding their controls by object name.
//
//   User user;
//   user.ExpectWindow("frmLayerID", [&](const Ui& dialog) {
//     dialog.Choose("lbxLayers", "Plots");
//     dialog.Click("cmdOK");
//   });
//   user.ExpectMessage(HasSubstr("already exists"), MsgBoxResult::kYes);
//   command.OnClick();

#include <gmock/gmock.h>

#include <QPointer>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"

namespace vantorel::test {

/// One window, on the screen or not yet. A name that it lacks throws, and so does working a
/// control that is hidden or disabled.
class Ui {
 public:
  explicit Ui(QWidget& window);
  explicit Ui(const Form& form) : Ui(form.widget()) {}
  /// The windows of that object name that are on the screen, in no particular order.
  static std::vector<Ui> Windows(const std::string& name);
  /// Throws unless there is exactly one.
  static Ui Window(const std::string& name);

  std::string Title() const;
  bool IsOpen() const;
  /// By its close box.
  void Close() const;
  /// Drags the border until the client area has this size, in pixels.
  void Resize(int width, int height) const;

  void Click(const std::string& name) const;
  /// Key by key, at the caret. "\b" is Backspace, "\r" Enter and "\x1b" Escape.
  void Type(const std::string& name, const std::string& keys) const;
  /// Empties a text box and types into it.
  void Retype(const std::string& name, const std::string& keys) const;
  /// Replaces a text box's text as pasting does, past its key filter.
  void Paste(const std::string& name, const std::string& text) const;
  /// Picks an entry of a list. Where several can be chosen, this toggles it.
  void Choose(const std::string& name, const std::string& entry) const;

  /// A box's text, a label's or button's caption, or a list's chosen entry.
  std::string Text(const std::string& name) const;
  std::vector<std::string> Entries(const std::string& name) const;
  std::vector<std::string> ChosenEntries(const std::string& name) const;
  bool IsChecked(const std::string& name) const;
  bool IsEnabled(const std::string& name) const;
  bool IsVisible(const std::string& name) const;
  bool HasFocus(const std::string& name) const;
  Color BackColor(const std::string& name) const;
  std::string ToolTip(const std::string& name) const;
  /// Where the control really is, in twips.
  Bounds BoundsOf(const std::string& name) const;

  QWidget& window() const;
  QWidget& Find(const std::string& name) const;

 private:
  QWidget& Reach(const std::string& name) const;

  QPointer<QWidget> window_;
};

struct Message {
  std::string title;
  std::string text;
};

/// Deals with the modal windows that open while a test waits in a call. They are expected in the
/// order in which they open, also from within a script. One that was not expected fails the test
/// and is closed; one that never came fails it when the user goes.
class User {
 public:
  using Script = std::function<void(const Ui&)>;
  using TextMatcher = testing::Matcher<const std::string&>;

  User();
  User(const User&) = delete;
  User& operator=(const User&) = delete;
  ~User();

  void ExpectMessage(TextMatcher text = testing::_, MsgBoxResult answer = MsgBoxResult::kOk);
  void ExpectMessage(TextMatcher title, TextMatcher text, MsgBoxResult answer = MsgBoxResult::kOk);
  /// The message boxes so far.
  const std::vector<Message>& messages() const { return messages_; }

  /// A modal window by its object name. It is closed if `script` leaves it open.
  void ExpectWindow(const std::string& name, Script script = {});

  // The ready-made dialogs: `look` sees them as they open, and no path cancels them.
  void ExpectSaveFile(std::optional<std::string> path, Script look = {});
  /// `path` is a folder, geodatabase or feature dataset, "/" and the name to type. The controls
  /// are txtLocation, cmdUp, lbxContents, txtName, cmdSave and cmdCancel.
  void ExpectCatalogSave(std::optional<std::string> path, Script look = {});
  void ExpectPrint(std::optional<std::string> pdfPath);

 private:
  struct Expectation {
    std::string window;
    Script script;
  };
  class Watcher;

  void Attend(QWidget& window);

  std::deque<Expectation> expected_;
  std::vector<Message> messages_;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace vantorel::test

namespace vantorel {

inline void PrintTo(const Color& color, std::ostream* out) {
  *out << "Color{" << color.red << ", " << color.green << ", " << color.blue << "}";
}

}  // namespace vantorel
