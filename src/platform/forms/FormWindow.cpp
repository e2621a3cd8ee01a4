#include "platform/forms/FormWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "platform/forms/Toolkit.h"

namespace vantorel {
namespace {

Size ToTwips(QSize pixels) {
  return {pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

}  // namespace

FormWindow::FormWindow(Form& form, Size clientSize, Form::Border border)
    : QWidget(nullptr, Qt::Dialog), form_(form), clientSize_(clientSize), border_(border) {
  ApplyFormLook(*this);
  resize(ToPixels(clientSize));
}

void FormWindow::SetClientSize(Size size) {
  const QSize wanted = ToPixels(size);
  const QSize allowed = border_ == Form::Border::kNone ? wanted : wanted.expandedTo(minimumSize());
  // Before the widget's own resize, whose event a hidden window gets only when it is shown.
  AdoptSize(allowed == wanted ? size : ToTwips(allowed));
  if (border_ == Form::Border::kNone) setFixedSize(allowed);
  resize(allowed);
}

void FormWindow::MoveOnScreen(QPoint corner) { move(OwnerScreen().geometry().topLeft() + corner); }

void FormWindow::resizeEvent(QResizeEvent*) {
  if (size() != ToPixels(clientSize_)) AdoptSize(ToTwips(size()));
}

// Qt gives a disabled window no keys, but it does give it the close box.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->setAccepted(isEnabled());
  if (isEnabled()) form_.Unload();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    close();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void FormWindow::AdoptSize(Size size) {
  if (size.width == clientSize_.width && size.height == clientSize_.height) return;
  clientSize_ = size;
  for (const Handler& handler : std::vector(resizeHandlers)) form_.Raise(handler);
}

}  // namespace vantorel
