#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <functional>

#include "platform/forms/Picture.h"

namespace vantorel::host {

enum class Glyph {
  kNew,
  kFolder,
  kSave,
  kAddData,
  kPan,
  kSelect,
  kClearSelection,
  kFullExtent,
  kGeodatabase,
  kFeatureClass,
  kUp,
  kBroken,
};

QIcon IconOf(Glyph glyph);

/// What `draw` paints on a square of 20 by 20 units, sharp on any screen.
QIcon DrawIcon(const std::function<void(QPainter&)>& draw);

/// A command's picture, in which magenta stands for transparent.
QPixmap LoadCommandPicture(const Picture& picture);

}  // namespace vantorel::host
