#pragma once

#include <memory>

#include "framework/commands/Command.h"

namespace vantorel {

/// The map tool that picks the plot grid's anchor point for the open plot layout dialog.
class clsSelPointTool final : public Command, public ITool {
 public:
  clsSelPointTool();

  bool Enabled() const override;
  void OnClick() override;

  Picture Cursor() const override { return {"anchor-cursor.png"}; }
  /// Any button writes the point into the dialog, and moves the marker there.
  void OnMouseDown(int button, int shift, int x, int y) override;
  /// Only the left button by itself drags the point; the marker stays.
  void OnMouseMove(int button, int shift, int x, int y) override;
  void OnMouseUp(int button, int shift, int x, int y) override;
  void OnDblClick() override {}
  void OnKeyDown(int, int) override {}
  void OnKeyUp(int, int) override {}
  bool OnContextMenu(int, int) override { return false; }
  void Refresh() override {}
  bool Deactivate() override;

 private:
  /// Null when no dialog is listening.
  std::shared_ptr<frmPlotLayout> Dialog() const;
  /// False when no dialog is listening.
  bool WriteAnchor(const Point& point) const;
  /// Runs one of the dialog's two button handlers, which then leaves the current tool alone.
  void MirrorState(void (frmPlotLayout::*button)()) const;

  /// Of the last press since the tool became the current one.
  const ActiveView* pressedView_ = nullptr;
};

}  // namespace vantorel
