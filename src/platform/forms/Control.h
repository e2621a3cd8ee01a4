#pragma once

#include <functional>
#include <string>

class QWidget;

namespace vantorel {

class Form;

/// Forms are designed in twips, 15 to a pixel.
inline constexpr int kTwipsPerPixel = 15;

struct Size {
  int width = 0;
  int height = 0;
};

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

struct Color {
  int red = 0;
  int green = 0;
  int blue = 0;

  friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kYellow{255, 255, 0};

struct Font {
  std::string family;  ///< Empty for the forms' own.
  double points = 8.25;
  bool bold = false;
};

/// An event's handler; empty for none. It runs at once, also when code made the change, and must
/// not throw.
using Handler = std::function<void()>;

/// A control is a member of its form. Later members lie above earlier ones and follow them in the
/// tab order. `name` is the control's object name, by which interface tests find it. No caption,
/// text or list entry is ever taken for markup.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Form& container() const { return container_; }

  // In twips, within the form's client area; exactly as set, whatever the pixels make of them.
  const Bounds& bounds() const { return bounds_; }
  int left() const { return bounds_.left; }
  int top() const { return bounds_.top; }
  int width() const { return bounds_.width; }
  int height() const { return bounds_.height; }
  /// A negative width or height is a kInvalidArgument error and changes nothing.
  void Move(const Bounds& bounds);
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  /// As last set, whether or not the form is on the screen.
  bool visible() const;
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);

  void SetBackColor(Color color);
  void SetFont(const Font& font);
  void SetToolTip(const std::string& text);
  void SetFocus();
  bool HasFocus() const;
  /// Repaints now, without entering the message loop.
  void Refresh();

  /// For this room's own use.
  QWidget& widget() const { return *widget_; }

 protected:
  Control(Form& container, QWidget* widget, const std::string& name, const Bounds& bounds);

  /// Puts the widget where the bounds say, after they or the font have changed.
  virtual void Place();

 private:
  Form& container_;
  QWidget* widget_;
  Bounds bounds_;
};

}  // namespace vantorel
