#pragma once

#include <QEventLoop>
#include <QWidget>
#include <vector>

#include "platform/forms/Form.h"

namespace vantorel {

/// A form's window, and the state that the form shares with its frame. Private to the room.
class FormWindow : public QWidget {
 public:
  FormWindow(Form& form, Size clientSize, Form::Border border);

  Form::Border border() const { return border_; }
  /// In twips: exactly as set, until the user resizes the window.
  Size clientSize() const { return clientSize_; }
  void SetClientSize(Size size);
  /// The outer top left corner, in pixels from that of the host's screen.
  void MoveOnScreen(QPoint corner);

  std::vector<Handler> resizeHandlers;
  int runningHandlers = 0;
  bool unloaded = false;
  QEventLoop modalLoop;

 private:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  void AdoptSize(Size size);

  Form& form_;
  Size clientSize_;
  Form::Border border_;
};

/// Has the message loop release the frames' unloaded forms that run no handler any more.
void ScheduleRelease();

}  // namespace vantorel
