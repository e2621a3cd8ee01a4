/*
 * Gives a form its life cycle on top of a FormWindow, which holds the size, the flags and the
 * modal loop. Handlers run through Raise, which counts them, so that an unloaded form is released
 * only after the last one has returned. Unload is the common end for the close box, for code and
 * for a modal loop that stops by itself.
 */
#include "platform/forms/Form.h"

#include <QCoreApplication>
#include <QScreen>
#include <chrono>
#include <utility>

#include "platform/forms/FormWindow.h"
#include "platform/forms/Toolkit.h"
#include "platform/os/Error.h"

namespace vantorel {
namespace {

Size DecorationOf(const FormWindow& window) {
  return window.border() == Form::Border::kNone ? Size{} : kWindowDecoration;
}

}  // namespace

Size ScreenSize() {
  const QSize pixels = OwnerScreen().size();
  return {pixels.width() * kTwipsPerPixel, pixels.height() * kTwipsPerPixel};
}

void DoEvents() {
  using Clock = std::chrono::steady_clock;
  constexpr std::chrono::milliseconds kPause{33};
  static Clock::time_point due;
  // The first call passes, since `due` starts at the clock's epoch. The pause is counted from the
  // end of the repaint: one that takes 20 ms is still followed by 33 ms of plain work.
  if (Clock::now() < due) return;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  due = Clock::now() + kPause;
}

Form::Form(const std::string& name, const std::string& caption, Size clientSize, Border border)
    : window_(std::make_unique<FormWindow>(*this, clientSize, border)) {
  window_->setObjectName(ToQt(name));
  window_->SetClientSize(clientSize);
  SetCaption(caption);
}

// The derived form is gone by now, and with it whatever a handler would use.
Form::~Form() {
  // The window is destroyed after this body, and a late close event then finds the form already
  // unloaded and raises nothing.
  window_->unloaded = true;
  window_->resizeHandlers.clear();
}

void Form::SetCaption(const std::string& caption) { window_->setWindowTitle(ToQt(caption)); }

int Form::width() const { return window_->clientSize().width + DecorationOf(*window_).width; }

int Form::height() const { return clientHeight() + DecorationOf(*window_).height; }

void Form::SetHeight(int height) {
  // An outer height of 3540 twips leaves 3000 for the client area of a form with a border, and
  // 3540 for one without.
  window_->SetClientSize({window_->clientSize().width, height - DecorationOf(*window_).height});
}

int Form::clientHeight() const { return window_->clientSize().height; }

void Form::SetMinimumSize(Size clientSize) { window_->setMinimumSize(ToPixels(clientSize)); }

void Form::MoveTo(int left, int top) { window_->MoveOnScreen({ToPixels(left), ToPixels(top)}); }

void Form::SetTopmost() { window_->setWindowFlag(Qt::WindowStaysOnTopHint); }

void Form::SetEnabled(bool enabled) { window_->setEnabled(enabled); }

void Form::Refresh() { window_->repaint(); }

void Form::ShowModal() {
  if (window_->unloaded) return;
  window_->setWindowModality(Qt::ApplicationModal);
  KeepAbove(*window_, FrontWindow());
  window_->show();
  // Showing can run resize handlers, and one of them may unload the form. Its quit() would be lost
  // on a loop that has not started, and exec() would then wait for ever.
  if (!window_->unloaded) window_->modalLoop.exec(QEventLoop::DialogExec);
  Unload();  // The loop also ends when the application quits.
}

void Form::Unload() {
  // The flag is set before onUnload runs, so a handler that calls Unload again returns here
  // instead of recursing.
  if (std::exchange(window_->unloaded, true)) return;
  window_->hide();
  window_->modalLoop.quit();
  Raise(onUnload);
}

void Form::OnResize(Handler handler) { window_->resizeHandlers.push_back(std::move(handler)); }

QWidget& Form::widget() const { return *window_; }

void Form::Raise(const Handler& handler) {
  // A handler may drop the last reference to its form, and may replace itself.
  std::shared_ptr<Form> self = weak_from_this().lock();
  // When a click handler calls Unload, the count goes 1, 2 for onUnload, back to 1, and reaches 0
  // only when the click handler returns; the release is scheduled then. `self` is null for a form
  // that no shared_ptr owns, whose owner must keep it alive meanwhile.
  ++window_->runningHandlers;
  try {
    if (const Handler running = handler) running();
  } catch (...) {
    qWarning("A handler of %s failed: %s", qPrintable(window_->objectName()),
             CurrentError().what());
  }
  if (--window_->runningHandlers == 0 && window_->unloaded) ScheduleRelease();
}

}  // namespace vantorel
