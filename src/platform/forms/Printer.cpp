/*
 * Carries a print job from the printer dialog to the finished output. ShowPrinter sets up the
 * device; StartDocument then activates its painter, NewPage separates pages, and EndDocument
 * closes the job and checks the result. Drawing code reaches the open page through the device.
 * Failures end in Fail, which throws and names the PDF file or, without one, the printer.
 */
#include "platform/forms/Printer.h"

#include <QFileInfo>
#include <QPrintDialog>

#include "platform/forms/Dialogs.h"
#include "platform/forms/PrinterDevice.h"
#include "platform/forms/Toolkit.h"
#include "platform/os/Error.h"

namespace vantorel {
namespace {

/// Pages are sent as outlines, so this is only the grid that text is placed on. A finer one would
/// overflow Qt's coordinates in a very long report.
constexpr int kDotsPerInch = 300;

[[noreturn]] void Fail(const QPrinter& printer, const std::string& what) {
  const QString file = printer.outputFileName();
  throw Error(ErrorNumber::kPrinter,
              "Cannot " + what + " on " +
                  (file.isEmpty() ? printer.printerName() : file).toStdString() + ".");
}

/// Qt does not notice when the disk fills up under a PDF file.
bool IsCutShort(const QString& pdfPath) {
  // A job for a real printer has no output file and ends here as complete.
  if (!QFileInfo(pdfPath).isFile()) return false;
  QFile pdf(pdfPath);
  // A PDF closes with this marker, perhaps followed by a line break, hence the trimming. A file
  // that cannot be opened is not reported as cut short.
  return pdf.open(QFile::ReadOnly) && !pdf.readAll().trimmed().endsWith("%%EOF");
}

Size PointsToTwips(double width, double height) {
  return {qRound(width * kTwipsPerPoint), qRound(height * kTwipsPerPoint)};
}

}  // namespace

QPainter& Printer::Device::Page() {
  if (!painter.isActive()) Fail(printer, "print without an open job");
  return painter;
}

double Printer::Device::ToDots(int twips) const {
  // The product is formed as a double, so a large length cannot overflow an int and fractions
  // survive: at 300 dots per inch, 1440 twips give 300 and 100 give about 20.8.
  return static_cast<double>(twips) * printer.resolution() / kTwipsPerInch;
}

std::unique_ptr<Printer> CommonDialog::ShowPrinter() const {
  // The dialog holds a pointer to the printer inside this heap object, whose address stays the
  // same when ownership moves to the Printer.
  auto device = std::make_unique<Printer::Device>();
  device->printer.setDocName("Report");
  QPrintDialog dialog(&device->printer);
  dialog.setObjectName("PrintDialog");
  dialog.setOption(QPrintDialog::PrintPageRange, false);
  if (!RunDialog(dialog)) return nullptr;
  // Comes after the dialog, to hold for the printer chosen there, and before StartDocument, since
  // Qt does not change the resolution of a running job.
  device->printer.setResolution(kDotsPerInch);
  return std::make_unique<Printer>(std::move(device));
}

Printer::Printer(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Printer::~Printer() = default;

void Printer::StartDocument() {
  if (!device_->painter.begin(&device_->printer)) Fail(device_->printer, "start printing");
}

void Printer::NewPage() {
  if (!device_->printer.newPage()) Fail(device_->printer, "start a new page");
}

void Printer::EndDocument() {
  // The order matters: Page() throws when no job is open, end() finishes the output, and only then
  // can the printer's state and the file tell whether it succeeded.
  if (!device_->Page().end() || device_->printer.printerState() == QPrinter::Error ||
      IsCutShort(device_->printer.outputFileName())) {
    Fail(device_->printer, "finish printing");
  }
}

Size Printer::SheetSize() const {
  const QRectF sheet = device_->printer.pageLayout().fullRect(QPageLayout::Point);
  return PointsToTwips(sheet.width(), sheet.height());
}

Size Printer::PhysicalOffset() const {
  // The rectangle's corner is the margin: 18 points from the left edge give 360 twips.
  const QRectF printable = device_->printer.pageLayout().paintRect(QPageLayout::Point);
  return PointsToTwips(printable.left(), printable.top());
}

}  // namespace vantorel
