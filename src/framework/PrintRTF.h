#pragma once

#include "platform/forms/Printer.h"
#include "platform/forms/RichTextBox.h"

namespace vantorel {

/// In twips, inwards from the edges of the sheet.
struct PageMargins {
  int left, top, right, bottom;
};

/// Prints all of the box's text, page after page; an empty one gives one blank page. Throws what
/// the printer throws.
void PrintRTF(RichTextBox& box, Printer& printer, const PageMargins& margins);

}  // namespace vantorel
