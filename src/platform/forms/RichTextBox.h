#pragma once

#include <memory>
#include <string>

#include "platform/forms/Control.h"
#include "platform/forms/Printer.h"

namespace vantorel {

/// A report for the user to read, select and scroll.
class RichTextBox : public Control {
 public:
  RichTextBox(Form& form, const std::string& name, const Bounds& bounds);
  ~RichTextBox() override;

  /// A text that does not begin "{\rtf" is shown as plain text; of malformed RTF, what can be read.
  void SetRtf(const std::string& rtf);
  void SetText(const std::string& text);

  /// As it was set, so not RTF when the box was given plain text.
  const std::string& rtf() const;
  std::string text() const;
  /// In the characters that FormatRange counts.
  int TextLength() const;

  /// Draws on the printer's current page as many whole lines as fit into `area` (twips from the
  /// corner of the printable area), but at least one, starting at character `first`. Returns the
  /// first character that did not fit: TextLength or more when all did, or when all that did not
  /// is white space.
  int FormatRange(Printer& printer, const Bounds& area, int first);
  /// Frees the layout that FormatRange keeps from page to page.
  void ReleasePrintLayout();

 private:
  struct Content;
  std::unique_ptr<Content> content_;
};

}  // namespace vantorel
