/*
 * Ties a control to its Qt widget: creation, position, look and end. Bounds are kept in twips and
 * turned into pixels in Place, so rounding never creeps back into them. Every change of position
 * goes through Move, which checks, stores and then calls the virtual Place.
 */
#include "platform/forms/Control.h"

#include <QTextDocument>
#include <QWidget>

#include "platform/forms/Form.h"
#include "platform/forms/Toolkit.h"
#include "platform/os/Error.h"

namespace vantorel {

Control::Control(Form& container, QWidget* widget, const std::string& name, const Bounds& bounds)
    : container_(container), widget_(widget), bounds_(bounds) {
  widget_->setObjectName(ToQt(name));
  ApplyFormLook(*widget_);
  // Overrides of Place are not yet reachable in a base constructor. A class that has one must
  // place itself again in its own constructor.
  Control::Place();
  // Qt keeps a child hidden when it is added to a parent already on the screen.
  widget_->show();
}

// The control's handlers are gone already, so the widget must not report its own end.
Control::~Control() {
  widget_->blockSignals(true);
  // This also removes the widget from its Qt parent, which will not delete it a second time.
  delete widget_;
}

void Control::Move(const Bounds& bounds) {
  if (bounds.width < 0 || bounds.height < 0) {
    throw Error(ErrorNumber::kInvalidArgument,
                "The control " + widget_->objectName().toStdString() + " cannot measure " +
                    std::to_string(bounds.width) + " by " + std::to_string(bounds.height) +
                    " twips.");
  }
  bounds_ = bounds;
  Place();
}

void Control::SetLeft(int left) { Move({left, top(), width(), height()}); }

void Control::SetTop(int top) { Move({left(), top, width(), height()}); }

void Control::SetWidth(int width) { Move({left(), top(), width, height()}); }

void Control::SetHeight(int height) { Move({left(), top(), width(), height}); }

// isVisible would also depend on the parent.
bool Control::visible() const { return !widget_->isHidden(); }

void Control::SetVisible(bool visible) { widget_->setVisible(visible); }

void Control::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void Control::SetBackColor(Color color) {
  QPalette palette = widget_->palette();
  // The style paints a drop-down list as a button.
  for (const auto role : {QPalette::Base, QPalette::Button}) {
    palette.setColor(role, ToQt(color));
  }
  widget_->setPalette(palette);
}

void Control::SetFont(const Font& font) {
  widget_->setFont(ToQt(font));
  // A new font changes the size hint, by which some controls are placed.
  Place();
}

void Control::SetToolTip(const std::string& text) {
  const QString tip = ToQt(text);
  // Qt guesses whether a tip is markup. Text that looks like it is escaped, so "<b>" appears as
  // typed.
  widget_->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
}

void Control::SetFocus() { widget_->setFocus(); }
bool Control::HasFocus() const { return widget_->hasFocus(); }

void Control::Refresh() { widget_->repaint(); }

void Control::Place() { widget_->setGeometry(ToPixels(bounds_)); }

}  // namespace vantorel
