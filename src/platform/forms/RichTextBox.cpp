#include "platform/forms/RichTextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

#include "platform/forms/Form.h"
#include "platform/forms/PrinterDevice.h"
#include "platform/forms/TextDocument.h"

namespace vantorel {
namespace {

QTextEdit& AsTextEdit(const Control& control) { return static_cast<QTextEdit&>(control.widget()); }

void Show(QTextEdit& box, std::unique_ptr<QTextDocument> document) {
  // The box deletes only the document that it was born with.
  const QPointer<QTextDocument> previous = box.document();
  document->setParent(&box);
  box.setDocument(document.release());
  delete previous;
}

/// A copy whose lines are broken for a printer's fonts and a width in its dots.
std::unique_ptr<QTextDocument> LayOut(const QTextDocument& document, QPrinter& printer,
                                      double width) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  copy->setDocumentMargin(0);
  copy->documentLayout()->setPaintDevice(&printer);
  copy->setTextWidth(width);
  return copy;
}

/// Whether anything but white space stands at `first` or after it.
bool HasTextFrom(const QTextDocument& document, int first) {
  const QString text = document.toPlainText();
  return std::any_of(text.begin() + std::min<qsizetype>(first, text.size()), text.end(),
                     [](QChar c) { return !c.isSpace(); });
}

/// Returns the first character that did not fit.
int DrawLines(const QTextDocument& document, int first, QPainter& page, const QRectF& area) {
  std::optional<double> pageTop;
  for (QTextBlock block = document.findBlock(first); block.isValid(); block = block.next()) {
    const double blockTop = document.documentLayout()->blockBoundingRect(block).top();
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      const int start = block.position() + line.textStart();
      if (start < first) continue;
      const double lineTop = blockTop + line.y();
      if (pageTop && lineTop + line.height() - *pageTop > area.height()) {
        // Empty lines at the end would only fill a sheet of their own.
        return HasTextFrom(document, start) ? start : document.characterCount();
      }
      if (!pageTop) pageTop = lineTop;
      line.draw(&page, area.topLeft() + QPointF(0, blockTop - *pageTop));
    }
  }
  return document.characterCount();
}

}  // namespace

struct RichTextBox::Content {
  std::string source;
  std::unique_ptr<QTextDocument> printLayout;
};

RichTextBox::RichTextBox(Form& form, const std::string& name, const Bounds& bounds)
    : Control(form, new QTextEdit(&form.widget()), name, bounds),
      content_(std::make_unique<Content>()) {
  QTextEdit& box = AsTextEdit(*this);
  box.setReadOnly(true);
  box.setFrameShape(QFrame::NoFrame);
}

RichTextBox::~RichTextBox() = default;

void RichTextBox::SetRtf(const std::string& rtf) {
  if (!rtf.starts_with("{\\rtf")) return SetText(rtf);
  Show(AsTextEdit(*this), DocumentFromRtf(rtf));
  *content_ = {.source = rtf};
}

void RichTextBox::SetText(const std::string& text) {
  Show(AsTextEdit(*this), DocumentFromText(text));
  *content_ = {.source = text};
}

const std::string& RichTextBox::rtf() const { return content_->source; }

std::string RichTextBox::text() const { return AsTextEdit(*this).toPlainText().toStdString(); }

int RichTextBox::TextLength() const { return AsTextEdit(*this).document()->characterCount() - 1; }

int RichTextBox::FormatRange(Printer& printer, const Bounds& area, int first) {
  Printer::Device& device = printer.device();
  QPainter& page = device.Page();
  const QRectF dots(device.ToDots(area.left), device.ToDots(area.top), device.ToDots(area.width),
                    device.ToDots(area.height));
  // A job that failed half way may have left the layout of another printer.
  if (first == 0 || !content_->printLayout) {
    content_->printLayout = LayOut(*AsTextEdit(*this).document(), device.printer, dots.width());
  }
  return DrawLines(*content_->printLayout, first, page, dots);
}

void RichTextBox::ReleasePrintLayout() { content_->printLayout.reset(); }

}  // namespace vantorel
