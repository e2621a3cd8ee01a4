#pragma once

#include <QPainter>
#include <QPrinter>

#include "platform/forms/Printer.h"

namespace vantorel {

struct Printer::Device {
  QPrinter printer{QPrinter::HighResolution};
  QPainter painter;

  /// The open page, in dots from the corner of the printable area. Throws when there is none.
  QPainter& Page();
  double ToDots(int twips) const;
};

}  // namespace vantorel
