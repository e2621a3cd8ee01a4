#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace vantorel {

enum class Alignment { kLeft, kCenter, kRight };

/// One line of text on a transparent ground. A caption wider than the label is not cut: it runs
/// over on the side, or sides, that the alignment leaves free.
class Label : public Control {
 public:
  Label(Form& form, const std::string& name, const Bounds& bounds, const std::string& caption = {},
        Alignment alignment = Alignment::kLeft);

  std::string caption() const;
  void SetCaption(const std::string& caption);

  Handler onClick;

 private:
  void Place() override;
};

/// A picture stretched to the control's size. Its outermost pixels keep their thickness.
class Image : public Control {
 public:
  Image(Form& form, const std::string& name, const Bounds& bounds, const Picture& picture);

  /// Puts it into the tab order; the space bar then clicks it.
  void AcceptFocus();

  Handler onClick;
};

class CommandButton : public Control {
 public:
  /// "&" in the caption marks the access key.
  CommandButton(Form& form, const std::string& name, const Bounds& bounds,
                const std::string& caption);
  CommandButton(Form& form, const std::string& name, const Bounds& bounds, const Picture& picture);

  Handler onClick;
};

/// One line of text that the user may edit.
class TextBox : public Control {
 public:
  TextBox(Form& form, const std::string& name, const Bounds& bounds);

  std::string text() const;
  /// A text that differs puts the caret at its start and raises onChange.
  void SetText(const std::string& text);
  /// The start of the selection, in characters from 0.
  int caret() const;
  void SetCaret(int position);
  void MoveCaretToEnd();
  /// As it is after the user has tabbed into the box.
  bool IsAllSelected() const;

  Handler onChange;
  /// A typed character's code, before it reaches the text; set it to 0 to drop the key. Keys that
  /// move the caret or the focus, Delete and shortcuts such as paste do not come here.
  std::function<void(int& keyAscii)> onKeyPress;
};

/// Several wrapped lines for the user to read.
class MultiLineTextBox : public Control {
 public:
  MultiLineTextBox(Form& form, const std::string& name, const Bounds& bounds);

  void SetText(const std::string& text);
};

/// The option buttons of a form are one group: setting one clears the others.
class OptionButton : public Control {
 public:
  OptionButton(Form& form, const std::string& name, const Bounds& bounds,
               const std::string& caption = {});

  bool value() const;
  /// Clearing the button that is set leaves none set.
  void SetValue(bool value);
  void SetCaption(const std::string& caption);

  Handler onClick;  ///< When the button becomes set.

 private:
  void Place() override;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, const std::string& name, const Bounds& bounds);

  bool value() const;
  void SetValue(bool value);

  Handler onClick;  ///< When the value changes.
};

/// What list boxes and drop-down lists share. Positions count from 0.
class ListControl : public Control {
 public:
  static constexpr int kNoEntry = -1;

  virtual int count() const = 0;
  virtual std::string ItemText(int index) const = 0;
  /// Neither selects anything, nor raises onClick.
  virtual void AddItem(const std::string& text) = 0;
  virtual void Clear() = 0;

  /// The chosen entry's position, or kNoEntry.
  virtual int index() const = 0;
  /// Raises onClick when another entry becomes the chosen one; never for kNoEntry. Any other
  /// position outside the list is a kOutOfRange error.
  virtual void SetIndex(int index) = 0;
  /// The chosen entry; empty when there is none.
  std::string text() const { return index() == kNoEntry ? std::string() : ItemText(index()); }

  Handler onClick;

 protected:
  using Control::Control;
};

/// A drop-down list. Picking the chosen entry from it once more raises onClick too.
class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, const std::string& name, const Bounds& bounds);

  int count() const override;
  std::string ItemText(int index) const override;
  void AddItem(const std::string& text) override;
  void Clear() override;
  int index() const override;
  void SetIndex(int index) override;
};

/// Clicking the chosen entry of a single-choice list once more raises onClick too.
class ListBox : public ListControl {
 public:
  enum class Selection { kSingle, kMultiple };

  ListBox(Form& form, const std::string& name, const Bounds& bounds,
          Selection selection = Selection::kSingle);

  int count() const override;
  std::string ItemText(int index) const override;
  void AddItem(const std::string& text) override;
  void Clear() override;
  int index() const override;
  void SetIndex(int index) override;

  bool IsSelected(int index) const;
  /// Raises onClick when it changes the entry's state.
  void SetSelected(int index, bool selected);
};

}  // namespace vantorel
