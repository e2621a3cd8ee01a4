/*
 * Builds labels, images, buttons, option buttons and check boxes on Qt widgets and passes their
 * clicks to the form's Raise. Labels and images get clicks from an event filter, the others from
 * Qt's own signals. Handlers are looked up when the event occurs, so onClick may be assigned after
 * construction. Labels and option buttons override Place to grow beyond their bounds, and so call
 * it whenever the caption changes.
 */
#include "platform/forms/Controls.h"

#include <qdrawutil.h>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "platform/forms/Form.h"
#include "platform/forms/Toolkit.h"

namespace vantorel {
namespace {

class StretchedPicture : public QWidget {
 public:
  StretchedPicture(QWidget* parent, const Picture& picture)
      : QWidget(parent), pixmap_(ToQt(picture.ResourcePath())) {}

 private:
  void paintEvent(QPaintEvent*) override {
    constexpr int kEdge = 3;
    QPainter painter(this);
    // Corners are drawn unscaled and the edges stretched along their length only; the middle takes
    // up the rest.
    qDrawBorderPixmap(&painter, rect(), {kEdge, kEdge, kEdge, kEdge}, pixmap_);
    if (!hasFocus()) return;
    painter.setPen(palette().color(QPalette::Highlight));
    // A one-pixel outline covers one pixel more than its rectangle's width and height. Without the
    // adjustment its right and bottom lines would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

  QPixmap pixmap_;
};

/// For widgets that know no clicks of their own.
void RaiseOnClick(Control& control, const Handler& handler) {
  // Both references outlive this call, so the handler must be a member of the control, not a
  // temporary.
  FilterEvents(control.widget(), [&control, &handler](QEvent& event) {
    if (event.type() != QEvent::MouseButtonRelease) return false;
    const auto& mouse = static_cast<QMouseEvent&>(event);
    // As with a button, letting go outside the control calls the click off.
    if (mouse.button() == Qt::LeftButton && control.widget().isEnabled() &&
        control.widget().rect().contains(mouse.position().toPoint())) {
      control.container().Raise(handler);
    }
    return true;
  });
}

/// `box`, grown where the caption needs more.
QRect RunOver(QRect box, QSize needed, Qt::Alignment alignment) {
  // Take a box at 100 that is 40 wide and a caption that needs 60. The excess is 20: aligned left,
  // the box stays at 100 and grows to the right; centred, it starts at 90; aligned right, it
  // starts at 80 and keeps its right edge.
  const int excess = std::max(needed.width() - box.width(), 0);
  if (alignment.testFlag(Qt::AlignRight)) box.translate(-excess, 0);
  if (alignment.testFlag(Qt::AlignHCenter)) box.translate(-excess / 2, 0);
  box.setSize(box.size().expandedTo(needed));
  return box;
}

Qt::Alignment Horizontal(Alignment alignment) {
  if (alignment == Alignment::kLeft) return Qt::AlignLeft;
  return alignment == Alignment::kCenter ? Qt::AlignHCenter : Qt::AlignRight;
}

QLabel& AsLabel(const Control& control) { return static_cast<QLabel&>(control.widget()); }

// The cast is unchecked: it holds for controls whose constructor made a button, as AsLabel does
// for labels.
QAbstractButton& AsButton(const Control& control) {
  return static_cast<QAbstractButton&>(control.widget());
}

}  // namespace

Label::Label(Form& form, const std::string& name, const Bounds& bounds, const std::string& caption,
             Alignment alignment)
    : Control(form, new QLabel(&form.widget()), name, bounds) {
  AsLabel(*this).setTextFormat(Qt::PlainText);
  AsLabel(*this).setAlignment(Horizontal(alignment) | Qt::AlignTop);
  // Follows the alignment, which Place reads back from the widget to choose the side for the
  // overrun.
  SetCaption(caption);
  RaiseOnClick(*this, onClick);
}

std::string Label::caption() const { return AsLabel(*this).text().toStdString(); }

void Label::SetCaption(const std::string& caption) {
  AsLabel(*this).setText(ToQt(caption));
  Place();
}

void Label::Place() {
  QLabel& label = AsLabel(*this);
  // Starts from the bounds as designed, not from the present geometry, so a shorter caption lets
  // the label shrink again.
  label.setGeometry(RunOver(ToPixels(bounds()), label.sizeHint(), label.alignment()));
}

Image::Image(Form& form, const std::string& name, const Bounds& bounds, const Picture& picture)
    : Control(form, new StretchedPicture(&form.widget(), picture), name, bounds) {
  RaiseOnClick(*this, onClick);
}

void Image::AcceptFocus() {
  // The Tab key reaches it, but a mouse click does not move the focus here.
  widget().setFocusPolicy(Qt::TabFocus);
  FilterEvents(widget(), [this](QEvent& event) {
    const bool pressed =
        event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).key() == Qt::Key_Space;
    if (pressed) container().Raise(onClick);
    return pressed;
  });
}

CommandButton::CommandButton(Form& form, const std::string& name, const Bounds& bounds,
                             const std::string& caption)
    : Control(form, new QPushButton(ToQt(caption), &form.widget()), name, bounds) {
  auto& button = static_cast<QPushButton&>(widget());
  button.setAutoDefault(true);  // Enter presses it while it has the focus, and only then.
  QObject::connect(&button, &QPushButton::clicked, [this] { container().Raise(onClick); });
}

CommandButton::CommandButton(Form& form, const std::string& name, const Bounds& bounds,
                             const Picture& picture)
    : CommandButton(form, name, bounds, std::string()) {
  // The delegated constructor has already connected the click and set the Enter key's behaviour.
  AsButton(*this).setIcon(QPixmap(ToQt(picture.ResourcePath())));
}

OptionButton::OptionButton(Form& form, const std::string& name, const Bounds& bounds,
                           const std::string& caption)
    : Control(form, new QRadioButton(&form.widget()), name, bounds) {
  SetCaption(caption);
  QObject::connect(&AsButton(*this), &QAbstractButton::toggled, [this](bool set) {
    // Setting one button clears another, and both report a toggle. Only the one that became set
    // raises its handler.
    if (set) container().Raise(onClick);
  });
}

bool OptionButton::value() const { return AsButton(*this).isChecked(); }

void OptionButton::SetValue(bool value) {
  // Qt refuses to clear the one button of a group that is set.
  QAbstractButton& button = AsButton(*this);
  // To clear, exclusiveness is off while the check is removed and comes back afterwards. To set,
  // it is on throughout, so Qt clears the button that was set before.
  button.setAutoExclusive(value);
  button.setChecked(value);
  button.setAutoExclusive(true);
}

void OptionButton::SetCaption(const std::string& caption) {
  // Qt would take a single "&" for the mark of an access key. "Roads & rivers" is passed as "Roads
  // && rivers" and shows one "&".
  AsButton(*this).setText(ToQt(caption).replace("&", "&&"));
  Place();
}

void OptionButton::Place() {
  const bool captioned = !AsButton(*this).text().isEmpty();
  // Without a caption the designed width stands. The height needed is given as 0, so the designed
  // height is kept in either case.
  const QSize needed(captioned ? widget().sizeHint().width() : 0, 0);
  widget().setGeometry(RunOver(ToPixels(bounds()), needed, Qt::AlignLeft));
}

CheckBox::CheckBox(Form& form, const std::string& name, const Bounds& bounds)
    : Control(form, new QCheckBox(&form.widget()), name, bounds) {
  const int side = widget().style()->pixelMetric(QStyle::PM_IndicatorWidth);
  // 195 twips are 13 pixels. A widget smaller than its new minimum grows at once, and later calls
  // of setGeometry respect it too, so Place needs no override.
  widget().setMinimumSize(side, side);  // A design of 195 twips would cut the box's outline.
  QObject::connect(&AsButton(*this), &QAbstractButton::toggled,
                   [this] { container().Raise(onClick); });
}

bool CheckBox::value() const { return AsButton(*this).isChecked(); }

// Setting the value it already has toggles nothing, and onClick stays quiet.
void CheckBox::SetValue(bool value) { AsButton(*this).setChecked(value); }

}  // namespace vantorel
