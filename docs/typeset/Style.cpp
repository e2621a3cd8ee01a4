/*
 * Gives a parsed document the look of the manual. ApplyStyle sets the document's defaults, styles
 * the tables, then visits each block, replacing first its paragraph format and then the format of
 * each run of text. The styles are derived from marks already in the document, such as heading
 * levels, code fences and bold or fixed-pitch text. The document's text width has to be set
 * beforehand, because pictures are fitted to it.
 */
#include "Style.h"

#include <QImage>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <array>
#include <stdexcept>

namespace vantorel::manual {
namespace {

constexpr QColor kInkColor{34, 42, 39};
constexpr QColor kForestColor{38, 108, 68};
constexpr QColor kTintColor{234, 243, 234};
constexpr QColor kRuleColor{200, 214, 203};

constexpr int kTextSize = 14;
constexpr int kTableTextSize = 13;
/// The screenshots are taken at twice the usual resolution, and printed a little below life size.
constexpr double kPictureScale = 0.42;

// Sizes are in pixels, as TextFont takes them.
struct HeadingStyle {
  int size;
  int spaceAbove;
  int spaceBelow;
};
/// The title, a chapter and a section.
constexpr std::array<HeadingStyle, 3> kHeadings = {{{46, 36, 10}, {26, 0, 12}, {16, 16, 5}}};
constexpr int kChapterLevel = 2;

// Each line of a fenced listing is a block of its own with this property.
bool IsCode(const QTextBlock& block) {
  return block.blockFormat().hasProperty(QTextFormat::BlockCodeFence);
}

// An image stands in the text as this one character. A paragraph that only contains an image
// further on is laid out as text, though the image is still loaded.
bool IsPicture(const QTextBlock& block) {
  return block.text().startsWith(QChar::ObjectReplacementCharacter);
}

bool IsInTable(const QTextBlock& block) { return QTextCursor(block).currentTable(); }

// Null for a block that is no heading. Level 1 maps to the first entry; a level above 3 makes at()
// throw.
const HeadingStyle* HeadingStyleOf(const QTextBlock& block) {
  const int level = block.blockFormat().headingLevel();
  return level > 0 ? &kHeadings.at(level - 1) : nullptr;
}

// Starts from the block's own format, because the heading level and code fence in it must survive:
// WordFormat and the look at neighbouring blocks still read them.
QTextBlockFormat ParagraphFormat(const QTextBlock& block) {
  QTextBlockFormat format = block.blockFormat();
  const auto space = [&](int above, int below) {
    format.setTopMargin(above);
    format.setBottomMargin(below);
  };
  if (const HeadingStyle* heading = HeadingStyleOf(block)) {
    space(heading->spaceAbove, heading->spaceBelow);
    if (format.headingLevel() == kChapterLevel) {
      format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
  } else if (IsPicture(block)) {
    space(10, 16);
    format.setAlignment(Qt::AlignHCenter);
  } else if (IsCode(block)) {
    // The lines of a listing stay 3 apart, and its last line gets 12 below.
    space(0, IsCode(block.next()) ? 3 : 12);
    format.setLeftMargin(24);
  } else if (!IsInTable(block)) {
    // Likewise 4 between the items of a list and 9 after the last. Paragraphs in tables keep their
    // spacing, as the cells have padding.
    space(0, block.textList() && block.next().textList() ? 4 : 9);
    format.setLineHeight(124, QTextBlockFormat::ProportionalHeight);
  }
  return format;
}

// Builds a new format that takes over only fixed pitch, weight and slant from `marked`.
QTextCharFormat WordFormat(const QTextBlock& block, const QTextCharFormat& marked) {
  const HeadingStyle* heading = HeadingStyleOf(block);
  const bool isCode = IsCode(block) || marked.fontFixedPitch();
  const int textSize = IsInTable(block) ? kTableTextSize : kTextSize;

  // Code is one pixel smaller than its surroundings, 13 in text and 12 in a table, but in a
  // heading it keeps the heading's size.
  QFont font = TextFont(heading ? heading->size : textSize - (isCode ? 1 : 0));
  if (isCode) font.setFamilies({"Liberation Mono"});
  font.setBold(heading || marked.fontWeight() > QFont::Normal);
  font.setItalic(marked.fontItalic());

  QTextCharFormat format;
  format.setFont(font);
  format.setForeground(heading || isCode ? kForestColor : kInkColor);
  return format;
}

QTextCharFormat LoadPicture(QTextDocument& document, QTextImageFormat format, const QDir& folder) {
  const QString path = folder.filePath(format.name());
  const QImage picture(path);
  if (picture.isNull()) throw std::runtime_error("Unable to read '" + path.toStdString() + "'.");
  // Registered under the name that the image format carries, so the layout finds the picture
  // without knowing the folder.
  document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);

  // A picture of 1600 by 900 pixels becomes 672 wide and 378 high, or less where the text is
  // narrower.
  const double width = std::min(picture.width() * kPictureScale, document.textWidth());
  format.setWidth(width);
  format.setHeight(width * picture.height() / picture.width());
  return format;
}

void StyleParagraph(QTextDocument& document, const QTextBlock& block, const QDir& folder) {
  QTextCursor cursor(block);
  cursor.setBlockFormat(ParagraphFormat(block));
  // The starts of the runs count from the block, whereas the cursor counts from the document.
  // textFormats returns a list of its own, so changing formats does not disturb the loop.
  for (const auto& [start, length, format] : block.textFormats()) {
    cursor.setPosition(block.position() + start);
    cursor.setPosition(cursor.position() + length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format.isImageFormat()
                             ? LoadPicture(document, format.toImageFormat(), folder)
                             : WordFormat(block, format));
  }
}

/// As wide as the text, with a tinted head and a rule below each row.
void StyleTable(QTextTable& table) {
  const auto percent = [](int share) { return QTextLength(QTextLength::PercentageLength, share); };
  QTextTableFormat format;
  format.setWidth(percent(100));
  // Meant for tables of two columns.
  format.setColumnWidthConstraints({percent(30), percent(70)});
  format.setBorder(0);
  // Leaves no gap between cells, so their bottom borders join into one rule.
  format.setBorderCollapse(true);
  format.setCellPadding(5);
  format.setTopMargin(4);
  format.setBottomMargin(14);
  table.setFormat(format);

  for (int row = 0; row < table.rows(); ++row) {
    QTextTableCellFormat cell;
    cell.setBottomBorder(0.75);
    cell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    cell.setBottomBorderBrush(kRuleColor);
    if (row == 0) cell.setBackground(kTintColor);
    for (int column = 0; column < table.columns(); ++column) {
      table.cellAt(row, column).setFormat(cell);
    }
  }
}

}  // namespace

QFont TextFont(int pixels) {
  QFont font(QStringList{"Liberation Sans"});
  font.setPixelSize(pixels);
  font.setHintingPreference(QFont::PreferNoHinting);  // Hinted letters are spaced for a screen.
  return font;
}

void ApplyStyle(QTextDocument& document, const QDir& folder) {
  document.setDefaultFont(TextFont(kTextSize));
  document.setUseDesignMetrics(true);
  document.setDocumentMargin(0);
  document.setIndentWidth(24);
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(frame)) StyleTable(*table);
  }
  // This walk also reaches the blocks inside table cells, which is why the formats ask IsInTable.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    StyleParagraph(document, block, folder);
  }
}

}  // namespace vantorel::manual
