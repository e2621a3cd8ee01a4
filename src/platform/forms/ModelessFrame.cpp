/*
 * Keeps forms shown beside the map alive through a shared list, and lets them go once they are
 * unloaded and idle. Showing a frame adds its form to the list; unloading only marks it, and a
 * release pass then drops it, either at once or queued in the message loop. The frame's sizes are
 * outer pixels, converted to and from the window's client size in twips.
 */
#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/forms/Form.h"
#include "platform/forms/FormWindow.h"
#include "platform/forms/Toolkit.h"
#include "platform/os/Numbers.h"

namespace vantorel {
namespace {

struct FramedForm {
  std::shared_ptr<Form> form;
  ModelessFrame::Scope scope;
};

std::vector<FramedForm> framedForms;

bool IsInUse(const FramedForm& framed) {
  const auto& window = static_cast<const FormWindow&>(framed.form->widget());
  return !window.unloaded || window.runningHandlers > 0;
}

void ReleaseUnloadedForms() {
  // The list is in order again before the first form's destructor runs.
  const auto forms = std::exchange(framedForms, {});
  // Forms not copied back lose the list's reference when `forms` goes out of scope.
  std::ranges::copy_if(forms, std::back_inserter(framedForms), IsInUse);
}

void KeepAlive(Form& form, ModelessFrame::Scope scope) {
  // No window may outlive the application object.
  [[maybe_unused]] static const bool registered =
      (qAddPostRoutine([] { framedForms.clear(); }), true);
  // Throws std::bad_weak_ptr when no shared_ptr owns the form, which is also the case while its
  // constructor runs.
  auto kept = form.shared_from_this();
  // Showing a hidden form again adds no second entry.
  if (std::ranges::count(framedForms, kept, &FramedForm::form) == 0) {
    framedForms.push_back({std::move(kept), scope});
  }
}

void UnloadFramedForms(const std::function<bool(ModelessFrame::Scope)>& isToGo) {
  // Walks a copy, since onUnload handlers may show another form and so change the list. The copy
  // also holds every form until the loop is done.
  for (const auto& [form, scope] : std::vector(framedForms)) {
    if (isToGo(scope)) form->Unload();
  }
  ReleaseUnloadedForms();
}

}  // namespace

void ScheduleRelease() {
  // Queued, so that the handler's callers finish before the form is destroyed. An extra pass finds
  // nothing to release and does no harm.
  QMetaObject::invokeMethod(qApp, ReleaseUnloadedForms, Qt::QueuedConnection);
}

void ModelessFrame::SetCaption(const std::string& caption) { content_.SetCaption(caption); }

void ModelessFrame::SetVisible(bool visible) {
  FormWindow& window = *content_.window_;
  if (window.unloaded) return;
  if (visible) {
    KeepAlive(content_, scope_);
    KeepAbove(window, OwnerWindow());
  }
  // Hiding does not unload: the form stays in the list and can be shown again.
  window.setVisible(visible);
}

int ModelessFrame::width() const {
  return ToPixels(content_.window_->clientSize().width + kWindowDecoration.width);
}

int ModelessFrame::height() const {
  return ToPixels(content_.window_->clientSize().height + kWindowDecoration.height);
}

void ModelessFrame::Resize(int width, int height) {
  // The inverse of width() and height(), which add the decoration even for a form without a
  // border.
  content_.window_->SetClientSize({width * kTwipsPerPixel - kWindowDecoration.width,
                                   height * kTwipsPerPixel - kWindowDecoration.height});
}

void ModelessFrame::CenterAt(double down) {
  const QSize screen = ToPixels(ScreenSize());
  // On a screen of 1920 by 1080, a frame of 800 by 480 with `down` 0.5 goes to 560, 300. `down`
  // places the frame's middle, so 0 puts its upper half above the screen.
  content_.window_->MoveOnScreen({RoundToLong((screen.width() - width()) / 2.0),
                                  RoundToLong(screen.height() * down - height() / 2.0)});
}

void UnloadModelessForms() {
  UnloadFramedForms([](ModelessFrame::Scope) { return true; });
}

void UnloadDocumentForms() {
  UnloadFramedForms(
      [](ModelessFrame::Scope scope) { return scope == ModelessFrame::Scope::kDocument; });
}

}  // namespace vantorel
