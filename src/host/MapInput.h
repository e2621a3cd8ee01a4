#pragma once

#include <QMouseEvent>
#include <QRubberBand>
#include <functional>
#include <optional>

#include "host/MapCanvas.h"
#include "platform/app/Application.h"

namespace vantorel::host {

/// The mouse and the keys on the map. They go to the application's current tool when there is one,
/// and otherwise pan or select. The wheel always zooms.
class MapInput : public QObject {
 public:
  enum class Mode { kPan, kSelect };

  MapInput(Application& application, MapCanvas& canvas, LayerCache& layers);

  Mode mode() const { return mode_; }
  /// Also ends the current tool's turn.
  void SetMode(Mode mode);
  /// Shows the cursor of what has the mouse now.
  void ShowCursor();

  /// With the place under the mouse; none when the mouse has left the map.
  std::function<void(std::optional<XY>)> onHover;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ITool* CurrentTool() const;
  void PassToTool(ITool& tool, const QEvent& event);
  void Press(const QMouseEvent& event);
  void Drag(const QMouseEvent& event);
  void Release(const QMouseEvent& event);
  void Select(QPoint from, QPoint to, bool add);
  XY ToMap(QPoint pixel) const;

  Application& application_;
  MapCanvas& canvas_;
  LayerCache& layers_;
  Mode mode_ = Mode::kPan;

  std::optional<QPoint> panFrom_;
  std::optional<QPoint> selectFrom_;
  QRubberBand* band_;
  /// Whose press the current tool has seen. It is not told of any other's release.
  Qt::MouseButtons toolButtons_;
};

}  // namespace vantorel::host
