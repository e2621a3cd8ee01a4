/*
 * Builds a QTextDocument from RTF or plain text. DocumentBuilder is the sink that the RTF reader
 * writes to: it collects runs of text until their paragraph ends, since the paragraph's style is
 * known only then, and inserts them through one cursor. Styles become Qt formats by way of two
 * small caches. Finish hands the document over, so a builder serves for one document.
 */
#include "platform/forms/TextDocument.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

#include "platform/forms/RtfReader.h"
#include "platform/forms/Toolkit.h"

namespace vantorel {
namespace {

constexpr int kDefaultTabTwips = 720;

/// A document measures in the screen's dots, which Qt scales for a printer.
double ToDocumentUnits(double twips) {
  // On a screen of 96 dots per inch, 720 twips become 720 * 96 / 1440 = 48 units.
  return twips * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / kTwipsPerInch;
}

QTextCharFormat ToFormat(const CharacterStyle& style) {
  QTextCharFormat format;
  format.setFontFamilies({InstalledFamily(style.family)});
  format.setFontPointSize(style.points);
  if (style.bold) format.setFontWeight(QFont::Bold);
  if (style.italic) format.setFontItalic(true);
  if (style.underline) format.setFontUnderline(true);
  if (const auto& color = style.color) format.setForeground(ToQt(*color));
  return format;
}

QTextBlockFormat ToFormat(const ParagraphStyle& style) {
  QTextBlockFormat format;
  format.setAlignment(style.alignment);
  QList<QTextOption::Tab> tabs;
  for (int stop : style.tabStops) tabs.append({ToDocumentUnits(stop), QTextOption::LeftTab});
  format.setTabPositions(tabs);

  constexpr double kPercentPerUnit = 100.0 / 240;
  // The sign only tells minimum from exact height, so it is dropped here. The cap is one inch, or
  // 1440 / 240 = 6 lines for a multiple. A multiple of 360 gives 150 percent.
  const double spacing = std::min<double>(std::fabs(style.lineSpacing), kTwipsPerInch);
  if (spacing > 0 && style.spacingIsMultiple) {
    format.setLineHeight(spacing * kPercentPerUnit, QTextBlockFormat::ProportionalHeight);
  } else if (spacing > 0) {
    format.setLineHeight(ToDocumentUnits(spacing), style.lineSpacing > 0
                                                       ? QTextBlockFormat::MinimumHeight
                                                       : QTextBlockFormat::FixedHeight);
  }
  return format;
}

/// A report uses a handful of styles thousands of times, and a format is costly to make.
template <typename Style, typename Format>
class FormatCache {
 public:
  // The reference holds only until the next new style is added, which may move the entries; use it
  // at once.
  const Format& operator[](const Style& style) {
    const auto known = std::ranges::find(entries_, style, &Entry::first);
    if (known != entries_.end()) return known->second;
    return entries_.emplace_back(style, ToFormat(style)).second;
  }

 private:
  using Entry = std::pair<Style, Format>;
  std::vector<Entry> entries_;
};

/// Fills a document that nothing shows yet, so that nothing is laid out meanwhile.
class DocumentBuilder : public RichTextSink {
 public:
  DocumentBuilder() {
    document_->setUndoRedoEnabled(false);
    QTextOption option = document_->defaultTextOption();
    option.setTabStopDistance(ToDocumentUnits(kDefaultTabTwips));
    document_->setDefaultTextOption(option);
    // Stays open until Finish, so that the insertions count as one edit.
    cursor_.beginEditBlock();
  }

  void AddText(const QString& text, const CharacterStyle& style) override {
    // Joining text of equal style keeps the runs few, and lets the two halves of a surrogate pair,
    // which arrive in separate calls, form one character before they are inserted.
    if (runs_.empty() || runs_.back().style != style) runs_.push_back({{}, style});
    runs_.back().text += text;
  }

  void EndParagraph(const ParagraphStyle& style, const CharacterStyle& mark) override {
    // A new document already has one empty block. The first paragraph takes it over; inserting
    // another would leave a blank line at the top.
    if (std::exchange(atFirstParagraph_, false)) {
      cursor_.setBlockFormat(blockFormats_[style]);
      cursor_.setBlockCharFormat(charFormats_[mark]);
    } else {
      cursor_.insertBlock(blockFormats_[style], charFormats_[mark]);
    }
    for (const Run& run : runs_) cursor_.insertText(run.text, charFormats_[run.style]);
    runs_.clear();
  }

  std::unique_ptr<QTextDocument> Finish() {
    cursor_.endEditBlock();
    return std::move(document_);
  }

 private:
  struct Run {
    QString text;
    CharacterStyle style;
  };

  // Must be declared before cursor_, which is initialised from it.
  std::unique_ptr<QTextDocument> document_ = std::make_unique<QTextDocument>();
  QTextCursor cursor_{document_.get()};
  std::vector<Run> runs_;
  bool atFirstParagraph_ = true;
  FormatCache<CharacterStyle, QTextCharFormat> charFormats_;
  FormatCache<ParagraphStyle, QTextBlockFormat> blockFormats_;
};

}  // namespace

std::unique_ptr<QTextDocument> DocumentFromRtf(const std::string& rtf) {
  DocumentBuilder builder;
  ReadRtf(rtf, builder);
  return builder.Finish();
}

std::unique_ptr<QTextDocument> DocumentFromText(const std::string& text) {
  DocumentBuilder builder;
  // Line feeds in the text become new blocks when the cursor inserts it, so one run is enough for
  // many lines.
  builder.AddText(ToQt(text), {});
  builder.EndParagraph({}, {});
  return builder.Finish();
}

}  // namespace vantorel
