/*
 * Works the widgets of one window for a test, finding each by its object name. Questions go
 * through Find, while Click, Type, Paste and Choose go through Reach, which also refuses a hidden
 * or disabled control. Both start from window(), which throws once the QPointer has been cleared,
 * so a Ui may outlive the widget it was made from. Click, Type, Close and Resize finish by
 * processing events, so what they queued has had its turn before the test looks at the result.
 */
#include "support/Ui.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <stdexcept>

namespace vantorel::test {
namespace {

// A control of the wrong kind throws with its object name and the class that was wanted, so no
// caller has to check for null.
template <typename Kind>
Kind& As(QWidget& widget) {
  if (auto* wanted = qobject_cast<Kind*>(&widget)) return *wanted;
  throw std::runtime_error(widget.objectName().toStdString() + " is no " +
                           Kind::staticMetaObject.className());
}

// Qt numbers its letter keys by their capitals, so 'a' (0x61) becomes Qt::Key_A (0x41). The case
// is not lost: Type sends the character itself as the event's text.
Qt::Key KeyOf(char32_t character) {
  switch (character) {
    case '\b': return Qt::Key_Backspace;
    case '\t': return Qt::Key_Tab;
    case '\r': return Qt::Key_Return;
    case '\x1b': return Qt::Key_Escape;
    default: return static_cast<Qt::Key>(QChar::toUpper(character));
  }
}

// Tries one widget class after another. Whatever matches none of them must be a button, or As
// throws.
QString ShownText(QWidget& widget) {
  if (auto* box = qobject_cast<QLineEdit*>(&widget)) return box->text();
  if (auto* box = qobject_cast<QTextEdit*>(&widget)) return box->toPlainText();
  if (auto* box = qobject_cast<QPlainTextEdit*>(&widget)) return box->toPlainText();
  if (auto* label = qobject_cast<QLabel*>(&widget)) return label->text();
  if (auto* list = qobject_cast<QComboBox*>(&widget)) return list->currentText();
  if (auto* list = qobject_cast<QListWidget*>(&widget)) {
    // Where several entries are selected this gives only one of them; ChosenEntries gives them
    // all.
    return list->selectedItems().isEmpty() ? QString() : list->selectedItems().front()->text();
  }
  // Qt writes a literal ampersand in a caption as "&&". A single one, which marks the shortcut
  // letter, stays: "&Save && close" is returned as "&Save & close".
  return As<QAbstractButton>(widget).text().replace("&&", "&");
}

}  // namespace

Ui::Ui(QWidget& window) : window_(&window) {}

std::vector<Ui> Ui::Windows(const std::string& name) {
  std::vector<Ui> found;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName().toStdString() == name) {
      found.emplace_back(*window);
    }
  }
  return found;
}

// None and several are both errors, and the message tells them apart by the count.
Ui Ui::Window(const std::string& name) {
  const std::vector<Ui> found = Windows(name);
  if (found.size() == 1) return found.front();
  throw std::runtime_error(std::to_string(found.size()) + " windows are called " + name);
}

std::string Ui::Title() const { return window().windowTitle().toStdString(); }

// Unlike the other questions this one does not throw for a destroyed window, so it can be asked
// after Close.
bool Ui::IsOpen() const { return window_ && window_->isVisible(); }

void Ui::Close() const {
  window().close();
  QApplication::processEvents();
}

void Ui::Resize(int width, int height) const {
  const QSize before = window().size();
  window().resize(width, height);
  // Qt sends a hidden widget its resize event only when it is shown. Sending one by hand lets the
  // window lay itself out now, and `before` has to be read ahead of resize() to serve as the old
  // size.
  if (!IsOpen()) {
    QResizeEvent heldBackUntilShown(window().size(), before);
    QApplication::sendEvent(&window(), &heldBackUntilShown);
  }
  QApplication::processEvents();
}

void Ui::Click(const std::string& name) const {
  QWidget& control = Reach(name);
  // An option button takes no clicks beyond its caption's end.
  const QPoint nearLeftEdge(std::min(6, control.width() / 2), control.height() / 2);
  QTest::mouseClick(&control, Qt::LeftButton, {}, nearLeftEdge);
  QApplication::processEvents();
}

void Ui::Type(const std::string& name, const std::string& keys) const {
  QWidget& control = Reach(name);
  // Going by code point keeps a character beyond U+FFFF as one key press instead of two surrogate
  // halves.
  for (const char32_t character : QString::fromStdString(keys).toStdU32String()) {
    QTest::sendKeyEvent(QTest::Click, &control, KeyOf(character), QString::fromUcs4(&character, 1),
                        Qt::NoModifier);
  }
  QApplication::processEvents();
}

void Ui::Retype(const std::string& name, const std::string& keys) const {
  Paste(name, "");
  Type(name, keys);
}

// Inserting over the full selection replaces the text, and an empty `text` just deletes it, which
// is how Retype clears the box. Unlike setText, insert puts the result through the box's
// validator.
void Ui::Paste(const std::string& name, const std::string& text) const {
  auto& box = As<QLineEdit>(Reach(name));
  box.selectAll();
  box.insert(QString::fromStdString(text));
}

// Looks the entry up before it reaches for the control, so a missing entry is reported with the
// list of those present. Of equal entries the first is taken.
void Ui::Choose(const std::string& name, const std::string& entry) const {
  const std::vector<std::string> entries = Entries(name);
  const auto found = std::ranges::find(entries, entry);
  if (found == entries.end()) {
    throw std::runtime_error(name + " lacks " + entry + ": " + testing::PrintToString(entries));
  }
  const int row = static_cast<int>(found - entries.begin());
  if (auto* dropDown = qobject_cast<QComboBox*>(&Reach(name))) {
    dropDown->setCurrentIndex(row);
    return;
  }
  auto& list = As<QListWidget>(Reach(name));
  // The item's rectangle is relative to the viewport, so the row must be scrolled into view first
  // or the click would fall outside it. Item views take their mouse events on the viewport, not on
  // the list itself.
  list.scrollToItem(list.item(row));
  const QRect place = list.visualItemRect(list.item(row));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {place.left() + 4, place.center().y()});
}

std::string Ui::Text(const std::string& name) const { return ShownText(Find(name)).toStdString(); }

std::vector<std::string> Ui::Entries(const std::string& name) const {
  const auto* dropDown = qobject_cast<QComboBox*>(&Find(name));
  const auto* model = dropDown ? dropDown->model() : As<QListWidget>(Find(name)).model();
  std::vector<std::string> entries;
  for (int row = 0; row < model->rowCount(); ++row) {
    entries.push_back(model->index(row, 0).data().toString().toStdString());
  }
  return entries;
}

// Walks the rows, so the result is in list order and not in the order of selection.
std::vector<std::string> Ui::ChosenEntries(const std::string& name) const {
  const auto& list = As<QListWidget>(Find(name));
  std::vector<std::string> entries;
  for (int row = 0; row < list.count(); ++row) {
    if (list.item(row)->isSelected()) entries.push_back(list.item(row)->text().toStdString());
  }
  return entries;
}

bool Ui::IsChecked(const std::string& name) const {
  return As<QAbstractButton>(Find(name)).isChecked();
}

bool Ui::IsEnabled(const std::string& name) const { return Find(name).isEnabled(); }

// Asks whether the control would show if its window did, so it also answers for a window that has
// not been opened.
bool Ui::IsVisible(const std::string& name) const { return Find(name).isVisibleTo(&window()); }

// The window remembers its focus widget even while it is not the active one.
bool Ui::HasFocus(const std::string& name) const { return window().focusWidget() == &Find(name); }

Color Ui::BackColor(const std::string& name) const {
  const QColor color = Find(name).palette().color(QPalette::Base);
  return {color.red(), color.green(), color.blue()};
}

std::string Ui::ToolTip(const std::string& name) const {
  return Find(name).toolTip().toStdString();
}

// The position is relative to the control's parent, so a control inside a frame is measured from
// that frame.
Bounds Ui::BoundsOf(const std::string& name) const {
  const QRect pixels = Find(name).geometry();
  return {pixels.left() * kTwipsPerPixel, pixels.top() * kTwipsPerPixel,
          pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

QWidget& Ui::window() const {
  if (!window_) throw std::runtime_error("The window is gone");
  return *window_;
}

QWidget& Ui::Find(const std::string& name) const {
  if (auto* control = window().findChild<QWidget*>(QString::fromStdString(name))) return *control;
  throw std::runtime_error(window().objectName().toStdString() + " has no control " + name);
}

// An unknown name already throws in IsVisible, so "hidden" and "disabled" are only said of
// controls that exist.
QWidget& Ui::Reach(const std::string& name) const {
  if (!IsVisible(name)) throw std::runtime_error(name + " is hidden");
  if (!IsEnabled(name)) throw std::runtime_error(name + " is disabled");
  return Find(name);
}

}  // namespace vantorel::test
