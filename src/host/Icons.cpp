/*
 * Draws the window's own icons from line coordinates and loads the pictures of commands. A glyph
 * is looked up as a Drawing, with one set of strokes in ink and one in an accent colour, and
 * DrawIcon paints it at two sizes. DrawingOf passes the glyphs it does not handle on to
 * FileDrawing. The coordinates are units from the top left corner, with y running down.
 */
#include "host/Icons.h"

#include <QBitmap>
#include <vector>

#include "host/Messages.h"
#include "host/Theme.h"

namespace vantorel::host {
namespace {

// The side of the square that the strokes are laid out on. Changing it alone would resize the
// canvas but not the drawings.
constexpr int kIconUnits = 20;

using Strokes = std::vector<QPolygonF>;

/// A drawing of lines: most in ink, and those that say what is done in a colour.
struct Drawing {
  Strokes plain;
  Strokes accented;
  // Used by the drawings below that give no third value.
  QColor accent = kForestColor;
};

QPolygonF Line(std::initializer_list<QPointF> points) { return QList<QPointF>(points); }

// Repeats the first point at the end, because drawPolyline does not close a figure: five corners
// make six points. The list must not be empty.
QPolygonF Loop(std::initializer_list<QPointF> points) { return Line(points) << *points.begin(); }

Strokes Corners() {
  return {Line({{3, 7}, {3, 3}, {7, 3}}), Line({{13, 3}, {17, 3}, {17, 7}}),
          Line({{17, 13}, {17, 17}, {13, 17}}), Line({{7, 17}, {3, 17}, {3, 13}})};
}

Drawing FileDrawing(Glyph glyph) {
  switch (glyph) {
    case Glyph::kNew:
      return {
          {Loop({{4, 2}, {12, 2}, {16, 6}, {16, 18}, {4, 18}}), Line({{12, 2}, {12, 6}, {16, 6}})}};
    case Glyph::kSave:
      return {{Loop({{3, 3}, {14, 3}, {17, 6}, {17, 17}, {3, 17}}), Line({{6, 3}, {6, 7}, {12, 7}}),
               Line({{6, 17}, {6, 11}, {14, 11}, {14, 17}})}};
    case Glyph::kGeodatabase:
      return {
          {Loop({{4, 5}, {7, 3}, {13, 3}, {16, 5}, {16, 15}, {13, 17}, {7, 17}, {4, 15}})},
          {Line({{4, 5}, {7, 7}, {13, 7}, {16, 5}}), Line({{4, 10}, {7, 12}, {13, 12}, {16, 10}})}};
    case Glyph::kFeatureClass: return {{}, {Loop({{3, 6}, {11, 3}, {17, 8}, {14, 17}, {5, 15}})}};
    case Glyph::kUp: return {{Line({{10, 17}, {10, 3}}), Line({{5, 8}, {10, 3}, {15, 8}})}};
    // The folder, and also the picture for a glyph that neither switch names. A new glyph without
    // a case of its own shows up as a folder.
    default: return {{Loop({{2, 4}, {8, 4}, {10, 6}, {18, 6}, {18, 16}, {2, 16}})}};
  }
}

Drawing DrawingOf(Glyph glyph) {
  switch (glyph) {
    case Glyph::kAddData:
      return {{Loop({{2, 7}, {9, 3}, {16, 7}, {9, 11}}), Line({{2, 11}, {9, 15}})},
              {Line({{15, 12}, {15, 18}}), Line({{12, 15}, {18, 15}})}};
    case Glyph::kPan:
      return {{Line({{10, 2}, {10, 18}}), Line({{2, 10}, {18, 10}}),
               Line({{8, 4}, {10, 2}, {12, 4}}), Line({{8, 16}, {10, 18}, {12, 16}}),
               Line({{4, 8}, {2, 10}, {4, 12}}), Line({{16, 8}, {18, 10}, {16, 12}})}};
    case Glyph::kSelect:
      return {{Loop({{8, 8}, {18, 12}, {13.5, 13.5}, {12, 18}})},
              {Line({{6, 14}, {2, 14}, {2, 2}, {14, 2}, {14, 6}})},
              kSelectionColor.darker(120)};
    case Glyph::kClearSelection:
      return {{Line({{11, 11}, {17, 17}}), Line({{17, 11}, {11, 17}})},
              {Line({{7, 14}, {2, 14}, {2, 2}, {14, 2}, {14, 7}})},
              kSelectionColor.darker(120)};
    case Glyph::kFullExtent:
      return {Corners(), {Loop({{7, 8}, {11, 6}, {14, 10}, {12, 14}, {7, 13}})}};
    // The last stroke is only 0.2 units long. With the round caps of a pen 1.6 wide it comes out
    // as the dot of the exclamation mark.
    case Glyph::kBroken:
      return {{},
              {Loop({{10, 3}, {18, 17}, {2, 17}}), Line({{10, 8}, {10, 11.5}}),
               Line({{10, 14.2}, {10, 14.4}})},
              kWarningColor};
    default: return FileDrawing(glyph);
  }
}

void DrawStrokes(QPainter& painter, const Strokes& strokes, const QColor& color) {
  painter.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (const QPolygonF& stroke : strokes) painter.drawPolyline(stroke);
}

}  // namespace

QIcon IconOf(Glyph glyph) {
  // The drawing is captured by value, so the painting function owns its strokes.
  return DrawIcon([drawing = DrawingOf(glyph)](QPainter& painter) {
    DrawStrokes(painter, drawing.plain, kInkColor);
    DrawStrokes(painter, drawing.accented, drawing.accent);
  });
}

QIcon DrawIcon(const std::function<void(QPainter&)>& draw) {
  QIcon icon;
  // Makes pixmaps of 20 and 40 pixels, from which Qt picks for the screen at hand. The painter is
  // scaled to match, so `draw` uses the same units for both: x = 18 lands on pixel 18 or 36.
  for (const int scale : {1, 2}) {
    QPixmap pixmap(kIconUnits * scale, kIconUnits * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    draw(painter);
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    icon.addPixmap(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);  // Or a swatch would be tinted.
  }
  return icon;
}

QPixmap LoadCommandPicture(const Picture& picture) {
  QPixmap pixmap(Qs(picture.ResourcePath()));
  // A picture with an alpha channel brings its own transparency and is left alone, magenta
  // included. One that could not be loaded is returned null.
  if (!pixmap.isNull() && !pixmap.hasAlphaChannel()) {
    pixmap.setMask(pixmap.createMaskFromColor(Qt::magenta));
  }
  return pixmap;
}

}  // namespace vantorel::host
