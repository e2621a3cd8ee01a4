#pragma once

#include <memory>

#include "platform/forms/Control.h"

namespace vantorel {

/// One print job, from CommonDialog. Lengths are in twips, and every failure is a kPrinter error.
class Printer {
 public:
  ~Printer();

  /// Opens the job and its first page.
  void StartDocument();
  void NewPage();
  /// Sends the job.
  void EndDocument();

  Size SheetSize() const;
  /// From the sheet's top left corner to that of the printable area.
  Size PhysicalOffset() const;

  struct Device;  ///< Private to this room.
  explicit Printer(std::unique_ptr<Device> device);
  Device& device() const { return *device_; }

 private:
  std::unique_ptr<Device> device_;
};

}  // namespace vantorel
