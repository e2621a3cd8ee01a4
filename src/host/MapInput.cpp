/*
 * Turns the mouse and key events of the canvas into calls on the current tool, or into panning,
 * zooming and selecting. An event filter sees each event before the canvas does; it offers the
 * event to the tool and then does its own handling, in which a press starts no drag while a tool
 * is current. A press stores the point where a pan or a selection starts, moves read it and a
 * release clears it. Selecting turns pixels into map coordinates and leaves the search to the
 * picking functions.
 */
#include "host/MapInput.h"

#include <cmath>

#include "host/Icons.h"
#include "host/Picking.h"

namespace vantorel::host {
namespace {

constexpr double kZoomPerNotch = 1.4;
constexpr double kWheelUnitsPerNotch = 120;
/// In pixels: how far a click may stray, and how far from a point or a line it may land.
constexpr int kClickReach = 6;

int ButtonMask(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? kLeftButton : 0) |
         (buttons & Qt::RightButton ? kRightButton : 0) |
         (buttons & Qt::MiddleButton ? kMiddleButton : 0);
}

int ShiftMask(const QEvent& event) {
  const Qt::KeyboardModifiers keys = static_cast<const QInputEvent&>(event).modifiers();
  return (keys & Qt::ShiftModifier ? kShiftKey : 0) |
         (keys & Qt::ControlModifier ? kControlKey : 0) | (keys & Qt::AltModifier ? kAltKey : 0);
}

const QMouseEvent& AsMouse(const QEvent& event) { return static_cast<const QMouseEvent&>(event); }
int KeyOf(const QEvent& event) { return static_cast<const QKeyEvent&>(event).key(); }

}  // namespace

MapInput::MapInput(Application& application, MapCanvas& canvas, LayerCache& layers)
    : application_(application),
      canvas_(canvas),
      layers_(layers),
      band_(new QRubberBand(QRubberBand::Rectangle, &canvas)) {
  canvas.setMouseTracking(true);
  canvas.setFocusPolicy(Qt::StrongFocus);
  canvas.installEventFilter(this);
  ShowCursor();
}

void MapInput::SetMode(Mode mode) {
  mode_ = mode;
  // The mode is stored first, because dropping the tool can call back into the window, which reads
  // the mode for its cursor and its checked buttons.
  application_.SetCurrentTool(nullptr);
  ShowCursor();
}

void MapInput::ShowCursor() {
  if (const ITool* tool = CurrentTool()) {
    canvas_.setCursor(QCursor(LoadCommandPicture(tool->Cursor()), 0, 0));
  } else if (panFrom_) {
    canvas_.setCursor(Qt::ClosedHandCursor);
  } else {
    canvas_.setCursor(mode_ == Mode::kPan ? Qt::OpenHandCursor : Qt::CrossCursor);
  }
}

ITool* MapInput::CurrentTool() const {
  return application_.currentTool() ? application_.currentTool()->tool() : nullptr;
}

bool MapInput::eventFilter(QObject*, QEvent* event) {
  if (ITool* tool = CurrentTool()) PassToTool(*tool, *event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: Press(AsMouse(*event)); return true;
    case QEvent::MouseMove: Drag(AsMouse(*event)); return true;
    case QEvent::MouseButtonRelease: Release(AsMouse(*event)); return true;
    case QEvent::Leave: onHover(std::nullopt); return false;
    case QEvent::Wheel: {
      const auto& wheel = static_cast<const QWheelEvent&>(*event);
      // The power makes parts of a notch add up: two turns of 60 zoom by the square root of 1.4
      // each, so by 1.4 together. A negative turn gives a factor below 1.
      canvas_.ZoomAt(wheel.position(),
                     std::pow(kZoomPerNotch, wheel.angleDelta().y() / kWheelUnitsPerNotch));
      return true;
    }
    default: return false;
  }
}

void MapInput::PassToTool(ITool& tool, const QEvent& event) {
  const auto pass = [&](auto member, Qt::MouseButtons buttons) {
    const QPoint pixel = AsMouse(event).pos();
    (tool.*member)(ButtonMask(buttons), ShiftMask(event), pixel.x(), pixel.y());
  };
  switch (event.type()) {
    // Qt sends this in place of the second press, so the tool must also hear of the button going
    // down.
    case QEvent::MouseButtonDblClick: tool.OnDblClick(); [[fallthrough]];
    case QEvent::MouseButtonPress:
      toolButtons_ |= AsMouse(event).button();
      return pass(&ITool::OnMouseDown, AsMouse(event).button());
    case QEvent::MouseMove: return pass(&ITool::OnMouseMove, AsMouse(event).buttons());
    case QEvent::MouseButtonRelease:
      if (toolButtons_ & AsMouse(event).button()) pass(&ITool::OnMouseUp, AsMouse(event).button());
      return;
    case QEvent::KeyPress: return tool.OnKeyDown(KeyOf(event), ShiftMask(event));
    case QEvent::KeyRelease: return tool.OnKeyUp(KeyOf(event), ShiftMask(event));
    case QEvent::ContextMenu: {
      const auto& menu = static_cast<const QContextMenuEvent&>(event);
      tool.OnContextMenu(menu.x(), menu.y());
      return;
    }
    default: return;
  }
}

void MapInput::Press(const QMouseEvent& event) {
  if (CurrentTool()) return;
  if (event.button() == Qt::LeftButton && mode_ == Mode::kSelect) {
    selectFrom_ = event.pos();
  } else if (event.button() != Qt::RightButton) {
    // Reached by the left button in pan mode and by the middle one in either mode.
    panFrom_ = event.pos();
    ShowCursor();
  }
}

void MapInput::Drag(const QMouseEvent& event) {
  // Pans by the step since the last move, and keeps the new point for the next: from (10, 10) to
  // (14, 9) is (4, -1).
  if (panFrom_) canvas_.PanBy(event.pos() - *std::exchange(panFrom_, event.pos()));
  if (selectFrom_) {
    band_->setGeometry(QRect::span(*selectFrom_, event.pos()));
    band_->show();
  }
  onHover(ToMap(event.pos()));
}

void MapInput::Release(const QMouseEvent& event) {
  // Cleared only here, because the filter has by now offered this release to the tool, a test that
  // needs the flag.
  toolButtons_.setFlag(event.button(), false);
  if (std::exchange(panFrom_, std::nullopt)) ShowCursor();
  if (const auto from = std::exchange(selectFrom_, std::nullopt)) {
    band_->hide();
    Select(*from, event.pos(), event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
  }
}

void MapInput::Select(QPoint from, QPoint to, bool add) {
  MapDocument& document = application_.document();
  // A click may drift: 3 pixels across and 2 down is 5, still a click, while 3 and 3 is 6, a box.
  // The reach is passed on in map units, so at 10 units per pixel it is 60.
  if ((to - from).manhattanLength() < kClickReach) {
    SelectAt(document.focusMap, layers_.VisibleLayers(), ToMap(from),
             kClickReach * document.activeView.display.unitsPerPixel, add);
  } else {
    Envelope box;
    box.Include(ToMap(from));
    box.Include(ToMap(to));
    SelectInBox(document.focusMap, layers_.VisibleLayers(), box, add);
  }
  canvas_.Refresh(kDrawSelection);
}

XY MapInput::ToMap(QPoint pixel) const {
  return application_.document().activeView.ToMapPoint(pixel.x(), pixel.y()).xy();
}

}  // namespace vantorel::host
