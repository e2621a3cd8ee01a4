#pragma once

// Lets a dialog's controls follow the dialog when the user resizes it.

#include <initializer_list>
#include <list>

#include "platform/forms/Form.h"

namespace vantorel {

/// How a control follows its form along one axis. The near edge is the left or the top one.
enum class AnchorType {
  kProportional = 0,     ///< Position and size keep their shares of the form.
  kGrow = 1,             ///< The near edge stays, the size keeps its share.
  kFixed = 2,            ///< Nothing changes.
  kStretch = 3,          ///< The near edge stays, and so does the distance to the far edge.
  kCenter = 4,           ///< The centre keeps its share, the size stays.
  kFarEdge = 5,          ///< The distance to the far edge stays, and so does the size.
  kGrowFromFarEdge = 6,  ///< The distance to the far edge stays, the size keeps its share.
};

/// One captured value of one axis.
struct Anchor {
  vantorel::AnchorType AnchorType = vantorel::AnchorType::kFixed;
  float Value = 0;
};

class AnchorObject {
 public:
  explicit AnchorObject(vantorel::Control& control) : control_(control) {}

  vantorel::Control& Control() const { return control_; }

  /// Captures the control's present place in its form's present outer size.
  void SetAnchors(AnchorType horizontal, AnchorType vertical);
  /// Applies what was captured to the form's new size. A size that would be negative stays.
  void DoAnchors();

  Anchor x, y, X2, Y2;

 private:
  vantorel::Control& control_;
  Anchor width_, height_;
};

/// The anchored controls of one form, of which it is a member.
class AnchorObjectList {
 public:
  /// The control's entry, which is appended when it has none.
  AnchorObject& Item(Control& control);
  /// Anchors several controls alike, in this order.
  void SetAnchors(std::initializer_list<Control*> controls, AnchorType horizontal,
                  AnchorType vertical);
  /// Counted from 1; 0 when the control has no entry.
  int IndexOf(const Control& control) const;
  /// Throws kOutOfRange when the control has no entry.
  void Remove(const Control& control);
  int Count() const { return static_cast<int>(entries_.size()); }

  /// From now on every resize of the form runs DoAnchors.
  void SetForm(vantorel::Form& form);
  vantorel::Form* Form() const { return form_; }
  void DoAnchors();

 private:
  std::list<AnchorObject> entries_;
  vantorel::Form* form_ = nullptr;
};

}  // namespace vantorel
