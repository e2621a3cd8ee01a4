// Turns the manual's Markdown into a PDF, without a display.
//
//     typeset_manual SOURCE.md OUTPUT.pdf FOOTER

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "Style.h"

namespace vantorel::manual {
namespace {

// The PDF writer gets this same resolution, so one unit of the layout is one unit on the page: the
// sheet's 816 by 1056 are 8.5 by 11 inches.
constexpr int kPixelsPerInch = 96;
/// On a sheet of US Letter, 816 by 1056.
constexpr QRectF kTextArea{84, 72, 648, 896};
constexpr QRectF kFooterArea{84, 992, 648, 20};

void Require(bool succeeded, const QFileDevice& file) {
  if (succeeded) return;
  throw std::runtime_error(("'" + file.fileName() + "': " + file.errorString()).toStdString());
}

QString ReadText(const QString& path) {
  QFile file(path);
  Require(file.open(QIODevice::ReadOnly), file);
  return QString::fromUtf8(file.readAll());
}

// Counts from 0. It takes the first line's place, not the block's top, because the layout can push
// a line that no longer fits onto the next page. A first line at 900 gives 900 / 896, so page 1.
// The block must have been laid out.
int PageOf(const QTextDocument& document, const QTextBlock& block) {
  const double top = document.documentLayout()->blockBoundingRect(block).top();
  return static_cast<int>((top + block.layout()->lineAt(0).y()) / kTextArea.height());
}

// Goes from front to back, since each break pushes down what follows and later headings must be
// measured where they then stand. The last block has no successor to stay with, so it is not
// looked at.
void KeepHeadingsWithTheirText(QTextDocument& document) {
  for (QTextBlock block = document.begin(); block.next().isValid(); block = block.next()) {
    QTextBlockFormat format = block.blockFormat();
    if (format.headingLevel() == 0) continue;
    if (PageOf(document, block) == PageOf(document, block.next())) continue;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(block).setBlockFormat(format);
  }
}

void PaintPage(QPainter& painter, QTextDocument& document, int page, const QString& footer) {
  // This is the page's strip of the one long document. Page 2 starts at 1792, so the painter moves
  // by 72 - 1792 = -1720 to bring it to the top margin. The restore puts the footer back into
  // sheet coordinates.
  const QRectF part({0, page * kTextArea.height()}, kTextArea.size());
  painter.save();
  painter.translate(kTextArea.topLeft() - part.topLeft());
  document.drawContents(&painter, part);
  painter.restore();

  painter.setFont(TextFont(11));
  painter.setPen(kFaintInkColor);
  painter.drawText(kFooterArea, Qt::AlignLeft, footer);
  painter.drawText(kFooterArea, Qt::AlignRight, QString::number(page + 1));
}

void WritePdf(QTextDocument& document, const QString& footer, QIODevice& file) {
  QPdfWriter pdf(&file);
  pdf.setTitle(footer);
  pdf.setResolution(kPixelsPerInch);
  pdf.setPageLayout({QPageSize(QPageSize::Letter), QPageLayout::Portrait, {}});
  QPainter painter(&pdf);
  painter.setRenderHint(QPainter::LosslessImageRendering);  // JPEG would smear the small print.
  for (int page = 0; page < document.pageCount(); ++page) {
    // The writer opens with a first page of its own, so a new one is needed only between pages.
    if (page > 0) pdf.newPage();
    PaintPage(painter, document, page, footer);
  }
}

void Typeset(const QString& source, const QString& output, const QString& footer) {
  QTextDocument document;
  document.setMarkdown(ReadText(source));
  document.setPageSize(kTextArea.size());
  ApplyStyle(document, QFileInfo(source).dir());
  // Comes after the styling, because fonts and pictures decide where the lines fall.
  KeepHeadingsWithTheirText(document);

  // Writes to a temporary file that replaces the output only on commit, so a failure before that
  // leaves an earlier PDF as it was. WritePdf has destroyed its painter and writer by then, which
  // completes the PDF.
  QSaveFile file(output);
  Require(file.open(QIODevice::WriteOnly), file);
  WritePdf(document, footer, file);
  Require(file.commit(), file);
}

}  // namespace
}  // namespace vantorel::manual

int main(int argc, char** argv) {
  // Must precede the application object, which picks its platform plugin when it is constructed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_QPA_PLATFORMTHEME");  // A desktop's theme would ask for a display after all.
  const QGuiApplication qt(argc, argv);
  try {
    if (argc != 4) throw std::runtime_error("It takes SOURCE.md, OUTPUT.pdf and FOOTER.");
    vantorel::manual::Typeset(argv[1], argv[2], argv[3]);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "typeset_manual: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
}
