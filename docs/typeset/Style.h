#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QTextDocument>

namespace vantorel::manual {

inline constexpr QColor kFaintInkColor{110, 120, 115};

/// Of `pixels` at 96 to the inch, as is every length of the manual.
QFont TextFont(int pixels);

/// Gives a document that was read from Markdown the manual's look. Its page size is set already.
/// Loads its pictures from `folder`, and throws when one is missing.
void ApplyStyle(QTextDocument& document, const QDir& folder);

}  // namespace vantorel::manual
