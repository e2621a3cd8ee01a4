#pragma once

#include <memory>
#include <string>

#include "platform/forms/Control.h"

namespace vantorel {

/// What a window's border and title bar count for, in twips. The desktop draws the real ones and
/// tells their size too late for a dialog that places itself while it loads.
inline constexpr Size kWindowDecoration{90, 540};

/// In twips.
Size ScreenSize();

/// Lets the windows repaint during a long run, at most some thirty times a second, so it is cheap
/// to call often. Mouse, keys and close boxes wait until the run is over: nothing can be taken
/// from under it.
void DoEvents();

class FormWindow;

/// A window with controls. A derived form's constructor connects its handlers and loads it.
class Form : public std::enable_shared_from_this<Form> {
 public:
  enum class Border {
    kSizable,
    kNone,  ///< Only for the content of a frame: the form's outer size is its client size.
  };

  /// `name` is the window's object name. Sizes and places are in twips.
  Form(const std::string& name, const std::string& caption, Size clientSize,
       Border border = Border::kSizable);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  void SetCaption(const std::string& caption);

  // The outer size.
  int width() const;
  int height() const;
  void SetHeight(int height);
  int clientHeight() const;
  /// The user cannot make the window smaller than this client size.
  void SetMinimumSize(Size clientSize);
  /// The outer top left corner on the screen.
  void MoveTo(int left, int top);

  /// Keeps the window above all others. Its own message boxes and dialogs still come above it.
  void SetTopmost();
  /// A disabled form takes no input and cannot be closed by the user.
  void SetEnabled(bool enabled);
  /// Repaints now, without entering the message loop.
  void Refresh();

  /// Returns when the form has been unloaded.
  void ShowModal();
  /// Closes the window and raises onUnload, once; the close box does the same. The object lives
  /// at least until the handler that called this has returned.
  void Unload();

  /// Runs `handler` after every change of the window's size, for as long as the form lives.
  void OnResize(Handler handler);
  Handler onUnload;

  // For this room's own use.
  QWidget& widget() const;
  /// The one way to run a handler: the form outlives it, and no exception gets past.
  void Raise(const Handler& handler);

 private:
  friend class ModelessFrame;
  std::unique_ptr<FormWindow> window_;
};

/// Carries a form beside the map, above the host's window, while the user goes on working. It is
/// a member of that form, which a std::shared_ptr must own: once shown, the frame keeps the form
/// alive until it is unloaded. Sizes are outer ones, in pixels. The frame of a form
/// without a border cannot be resized by the user.
class ModelessFrame {
 public:
  /// What closes the form besides the user: a form that shows the open document's layers goes
  /// when another document opens, one that holds all that it shows stays.
  enum class Scope { kDocument, kOwn };

  explicit ModelessFrame(Form& content, Scope scope = Scope::kDocument)
      : content_(content), scope_(scope) {}

  void SetCaption(const std::string& caption);
  void SetVisible(bool visible);

  int width() const;
  int height() const;
  void Resize(int width, int height);
  /// Halfway across the screen, and `down` (0 to 1) of the way from its top to its bottom.
  void CenterAt(double down);

 private:
  Form& content_;
  Scope scope_;
};

/// The host's window, which owns the forms and message boxes opened from now on; null for none.
void SetOwnerWindow(QWidget* window);

/// Unloads every form in a frame and releases it at once, or when its running handler returns.
void UnloadModelessForms();
/// The same for the forms in a frame of the document's scope only.
void UnloadDocumentForms();

}  // namespace vantorel
