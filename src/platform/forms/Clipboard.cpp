/*
 * Offers one text to other programs as plain text and, if given, as rich text, then reads the
 * clipboard back to learn whether it arrived.
 */
#include "platform/forms/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/forms/Toolkit.h"

namespace vantorel {

bool SetClipboard(const std::string& text, const std::optional<std::string>& rtf) {
  auto content = std::make_unique<QMimeData>();
  content->setText(ToQt(text));
  if (rtf) {
    // Word processors do not agree on the format's name.
    for (const char* format : {"text/rtf", "application/rtf", "text/richtext"}) {
      content->setData(format, QByteArray::fromStdString(*rtf));
    }
  }
  QClipboard& clipboard = *QGuiApplication::clipboard();
  // The clipboard takes ownership here, hence the release.
  clipboard.setMimeData(content.release());
  return clipboard.text() == ToQt(text);
}

}  // namespace vantorel
