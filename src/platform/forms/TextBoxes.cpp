/*
 * Implements a single-line input box over QLineEdit and a read-only multi-line display over
 * QTextEdit. Key presses pass through an event filter to onKeyPress before Qt sees them, and
 * changes of text reach onChange, both by way of the container's Raise. Caret positions count
 * whole characters outside and UTF-16 units inside, so they are converted on the way in and out.
 */
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Toolkit.h"

namespace vantorel {
namespace {

QLineEdit& AsLineEdit(const Control& control) { return static_cast<QLineEdit&>(control.widget()); }

/// The code of the character that an event types; 0 for none.
int TypedCharacter(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return 0;
  const auto& key = static_cast<const QKeyEvent&>(event);
  if (key.text().isEmpty() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return 0;
  // These keys can carry a control character as their text, yet they type nothing.
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Escape: return 0;
    default: return static_cast<int>(key.text().toUcs4().front());
  }
}

}  // namespace

TextBox::TextBox(Form& form, const std::string& name, const Bounds& bounds)
    : Control(form, new QLineEdit(&form.widget()), name, bounds) {
  QObject::connect(&AsLineEdit(*this), &QLineEdit::textChanged,
                   [this] { container().Raise(onChange); });
  FilterEvents(widget(), [this](QEvent& event) {
    int keyAscii = TypedCharacter(event);
    if (keyAscii == 0 || !onKeyPress || !widget().isEnabled()) return false;
    container().Raise([&] { onKeyPress(keyAscii); });
    // A handler swallows the key by setting keyAscii to 0; any other value lets the key through as
    // typed.
    return keyAscii == 0;
  });
}

std::string TextBox::text() const { return AsLineEdit(*this).text().toStdString(); }

void TextBox::SetText(const std::string& text) {
  QLineEdit& box = AsLineEdit(*this);
  if (box.text() == ToQt(text)) return;
  // Otherwise textChanged would raise onChange before the caret is at the start. The signal is
  // blocked and onChange raised once by hand; setting an equal text raises nothing.
  QSignalBlocker untilCaretIsPlaced(box);
  box.setText(ToQt(text));
  box.setCursorPosition(0);
  untilCaretIsPlaced.unblock();
  container().Raise(onChange);
}

// Qt counts UTF-16 units, of which some characters take two.
int TextBox::caret() const {
  const QLineEdit& box = AsLineEdit(*this);
  const int units = box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
  // With a two-unit emoji after "a", a cursor at unit 3 is caret 2.
  return static_cast<int>(box.text().left(units).toUcs4().size());
}

void TextBox::SetCaret(int position) {
  QLineEdit& box = AsLineEdit(*this);
  // A negative position becomes 0, and one past the end takes the whole text, which puts the caret
  // at its end.
  const std::u32string before = box.text().toStdU32String().substr(0, std::max(position, 0));
  box.setCursorPosition(static_cast<int>(QString::fromStdU32String(before).size()));
}

void TextBox::MoveCaretToEnd() { AsLineEdit(*this).end(false); }

bool TextBox::IsAllSelected() const {
  // Also true for an empty box.
  return AsLineEdit(*this).selectedText() == AsLineEdit(*this).text();
}

MultiLineTextBox::MultiLineTextBox(Form& form, const std::string& name, const Bounds& bounds)
    : Control(form, new QTextEdit(&form.widget()), name, bounds) {
  auto& box = static_cast<QTextEdit&>(widget());
  box.setReadOnly(true);
  box.setFocusPolicy(Qt::NoFocus);
  box.setContextMenuPolicy(Qt::NoContextMenu);
  box.document()->setDocumentMargin(2);
}

void MultiLineTextBox::SetText(const std::string& text) {
  static_cast<QTextEdit&>(widget()).setPlainText(ToQt(text));
}

}  // namespace vantorel
