#include "framework/PrintRTF.h"

namespace vantorel {
namespace {

/// The printer measures from the corner of its printable area, not from the sheet's.
Bounds DrawArea(const Printer& printer, const PageMargins& margins) {
  const Size sheet = printer.SheetSize();
  const Size offset = printer.PhysicalOffset();
  return {.left = margins.left - offset.width,
          .top = margins.top - offset.height,
          .width = sheet.width - margins.left - margins.right,
          .height = sheet.height - margins.top - margins.bottom};
}

}  // namespace

void PrintRTF(RichTextBox& box, Printer& printer, const PageMargins& margins) {
  printer.StartDocument();
  const Bounds area = DrawArea(printer, margins);
  int next = box.FormatRange(printer, area, 0);
  while (next < box.TextLength()) {
    printer.NewPage();
    next = box.FormatRange(printer, area, next);
  }
  printer.EndDocument();
  box.ReleasePrintLayout();
}

}  // namespace vantorel
