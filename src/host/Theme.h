/*
 * Defines a palette of opaque colours as compile-time constants, and a helper that returns a copy
 * with another alpha, from 0 for transparent to 255 for opaque.
 */
#pragma once

#include <QColor>

namespace vantorel::host {

inline constexpr QColor kPaperColor{250, 249, 245};
inline constexpr QColor kInkColor{58, 71, 66};
inline constexpr QColor kFaintInkColor{128, 138, 133};
inline constexpr QColor kForestColor{46, 125, 80};
inline constexpr QColor kHighlightColor{220, 235, 221};
inline constexpr QColor kSelectionColor{0, 200, 235};
inline constexpr QColor kWarningColor{200, 55, 45};

inline QColor WithAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

}  // namespace vantorel::host
