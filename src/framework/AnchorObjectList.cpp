/*
 * Records where controls stand relative to their container and puts them back in that relation
 * when the form is resized. SetAnchors turns a control's present place into shares and distances,
 * and DoAnchors turns these into a place for the container's new size. Both axes run through the
 * same functions, which reach an entry's records by reference. A resize reads the records without
 * rewriting them, so rounding does not add up over many resizes.
 */
#include "framework/AnchorObjectList.h"

#include <algorithm>

#include "platform/os/Error.h"
#include "platform/os/Numbers.h"

namespace vantorel {
namespace {

/// A control's place along one axis.
struct Span {
  int start;
  int length;
};

/// The records of one axis; the first holds its type.
struct Axis {
  // Only the centred and the far-edge growing types use the second record.
  Anchor& first;
  Anchor& second;
  Anchor& size;
};

// What a value means depends on the type, so this must stay the inverse of AnchoredStart and
// AnchoredLength. In a container of 400, a control at 100 with length 50 is stored as 0.25 and
// 0.125 when proportional.
void Capture(const Axis& axis, AnchorType type, Span span, float container) {
  // As floats, so that the divisions below keep their fractions.
  const float start = span.start;
  const float length = span.length;
  axis.first.AnchorType = type;
  axis.size.Value = type == AnchorType::kStretch ? container - length : length / container;
  switch (type) {
    case AnchorType::kProportional: axis.first.Value = start / container; break;
    case AnchorType::kCenter:
      // With the same control the centre is 125 / 400 = 0.3125 and the half length 25. At 800 it
      // starts at 250 - 25 = 225.
      axis.first.Value = (start + length / 2) / container;
      axis.second.Value = length / 2;
      break;
    // Measured from the control's start, not its end, so the length is not needed to undo it.
    case AnchorType::kFarEdge: axis.first.Value = container - start; break;
    case AnchorType::kGrowFromFarEdge:
      axis.first.Value = length / container;
      // The same control gives 0.125 and a gap of 250. At 800 it is 100 long and starts at 800 -
      // 100 - 250 = 450, again 250 from the far edge.
      axis.second.Value = container - length - start;
      break;
    default: break;
  }
}

double AnchoredStart(const Axis& axis, int present, double container) {
  const double first = axis.first.Value;
  switch (axis.first.AnchorType) {
    case AnchorType::kProportional: return first * container;
    case AnchorType::kCenter: return first * container - axis.second.Value;
    case AnchorType::kFarEdge: return container - first;
    case AnchorType::kGrowFromFarEdge: return container - first * container - axis.second.Value;
    default: return present;
  }
}

double AnchoredLength(const Axis& axis, int present, double container) {
  switch (axis.first.AnchorType) {
    case AnchorType::kProportional:
    case AnchorType::kGrow:
    case AnchorType::kGrowFromFarEdge: return axis.size.Value * container;
    case AnchorType::kStretch: return container - axis.size.Value;
    default: return present;
  }
}

/// A value that the control could not take stays as it is.
Span Apply(const Axis& axis, Span present, int container) {
  const auto start = TryRoundToLong(AnchoredStart(axis, present.start, container));
  const auto length = TryRoundToLong(AnchoredLength(axis, present.length, container));
  // An empty optional compares less than 0, so this one test turns down both a failed conversion
  // and a negative length. A negative start is accepted.
  return {start.value_or(present.start), length >= 0 ? *length : present.length};
}

Span Across(const Control& control) { return {control.left(), control.width()}; }
Span Down(const Control& control) { return {control.top(), control.height()}; }

}  // namespace

void AnchorObject::SetAnchors(AnchorType horizontal, AnchorType vertical) {
  Capture({x, X2, width_}, horizontal, Across(control_), control_.container().width());
  Capture({y, Y2, height_}, vertical, Down(control_), control_.container().height());
}

void AnchorObject::DoAnchors() {
  const Span across = Apply({x, X2, width_}, Across(control_), control_.container().width());
  const Span down = Apply({y, Y2, height_}, Down(control_), control_.container().height());
  // One move for both axes, once both are worked out from the control's present place.
  control_.Move({across.start, down.start, across.length, down.length});
}

AnchorObject& AnchorObjectList::Item(Control& control) {
  const int index = IndexOf(control);
  // Index 0 means no entry, so position 1 is the list's first. A list keeps references to its
  // entries valid while others are added.
  return index == 0 ? entries_.emplace_back(control) : *std::next(entries_.begin(), index - 1);
}

void AnchorObjectList::SetAnchors(std::initializer_list<Control*> controls, AnchorType horizontal,
                                  AnchorType vertical) {
  // A control that has an entry already is captured afresh in it, from where it stands now.
  for (Control* control : controls) Item(*control).SetAnchors(horizontal, vertical);
}

int AnchorObjectList::IndexOf(const Control& control) const {
  // Compares addresses, so two controls with equal properties remain distinct.
  const auto found = std::ranges::find_if(
      entries_, [&](const AnchorObject& entry) { return &entry.Control() == &control; });
  return found == entries_.end() ? 0 : static_cast<int>(std::distance(entries_.begin(), found)) + 1;
}

void AnchorObjectList::Remove(const Control& control) {
  const int index = IndexOf(control);
  if (index == 0) throw Error(ErrorNumber::kOutOfRange, "The control is not anchored.");
  entries_.erase(std::next(entries_.begin(), index - 1));
}

void AnchorObjectList::SetForm(vantorel::Form& form) {
  form_ = &form;
  // The handler holds this list's address, so the list must not be moved or destroyed while the
  // form can still raise the event.
  form.OnResize([this] { DoAnchors(); });
}

void AnchorObjectList::DoAnchors() {
  for (AnchorObject& entry : entries_) entry.DoAnchors();
}

}  // namespace vantorel
