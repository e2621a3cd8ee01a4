/*
 * Puts a map window on the screen for a test and gives it the means to act on the window and look
 * at it. The base class builds the application and document, then the members load the toolbar,
 * open the window and look up its widgets, in that order, because each needs the one before.
 * Actions and colour probes run the event loop first, so they meet the current state.
 */
#pragma once

#include <QAction>
#include <QTest>

#include "host/MapWindow.h"
#include "support/MapFixture.h"
#include "support/RecordingTool.h"
#include "support/Ui.h"

namespace vantorel::test {

/// The map window on the screen, with a toolbar of two recording tools.
class WindowFixture : public MapFixture {
 protected:
  WindowFixture() : MapFixture(RecordingToolBar()) {
    window.show();
    Settle();
  }

  /// Lets the window catch up, paint, and say what it has to say about that.
  static void Settle() {
    // Handling one event can post another, such as a repaint or a message, so a single turn would
    // not be enough.
    for (int turn = 0; turn < 4; ++turn) QCoreApplication::processEvents();
  }

  FeatureLayerPtr Show(const std::string& name, const NewLayer& content) {
    FeatureLayerPtr layer = AddLayer(name, content);
    document.UpdateContents();
    Settle();
    return layer;
  }

  template <class Part>
  Part& Find(const char* name) {
    // The name and the type both have to match. The widget members below use this too, so a
    // missing one fails the construction of the fixture.
    if (Part* part = window.findChild<Part*>(name)) return *part;
    throw std::invalid_argument(std::string("The window has no ") + name);
  }

  void Trigger(const char* action) {
    // A disabled QAction ignores trigger(), so pending updates of its state have to arrive first.
    Settle();
    Find<QAction>(action).trigger();
    Settle();
  }

  // Rounds to the nearest pixel of the canvas under the present display; the result goes stale
  // after a zoom or pan.
  QPoint PixelOf(XY position) const {
    const XY device = document.activeView.display.ToDevice(position);
    return {qRound(device.x), qRound(device.y)};
  }

  // The position is converted after settling, so it fits the picture just taken. Outside the
  // canvas the colour is invalid.
  QColor ColorAt(XY position) {
    Settle();
    return canvas.grab().toImage().pixelColor(PixelOf(position));
  }

  // Takes canvas pixels, so map positions have to go through PixelOf. The move carries no keys.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
    QTest::mousePress(&canvas, Qt::LeftButton, keys, from);
    QTest::mouseMove(&canvas, to);
    QTest::mouseRelease(&canvas, Qt::LeftButton, keys, to);
  }

  User user;
  CommandBar& bar = application.LoadToolBar("Test.Bar");
  host::MapWindow window{application};
  QWidget& canvas = Find<QWidget>("map");
  QListWidget& contents = Find<QListWidget>("contents");
};

}  // namespace vantorel::test
