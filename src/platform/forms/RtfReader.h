#pragma once

// Reads the part of RTF that reports use. Private to the room.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/Control.h"

namespace vantorel {

struct CharacterStyle {
  std::string family;  ///< Empty for the forms' own.
  double points = Font{}.points;
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  bool underline = false;

  friend bool operator==(const CharacterStyle&, const CharacterStyle&) = default;
};

struct ParagraphStyle {
  Qt::AlignmentFlag alignment = Qt::AlignLeft;
  std::vector<int> tabStops;  ///< In twips.
  /// 0 for the font's own. In twips, at least if positive and exactly if negative; or, when
  /// `spacingIsMultiple`, in 240ths of a line.
  int lineSpacing = 0;
  bool spacingIsMultiple = false;

  friend bool operator==(const ParagraphStyle&, const ParagraphStyle&) = default;
};

/// Takes a document in reading order.
class RichTextSink {
 public:
  virtual ~RichTextSink() = default;
  virtual void AddText(const QString& text, const CharacterStyle& style) = 0;
  /// `mark` is the style at the paragraph's end, which gives an empty one its height.
  virtual void EndParagraph(const ParagraphStyle& style, const CharacterStyle& mark) = 0;
};

/// Never fails: what is unknown or malformed is skipped.
void ReadRtf(std::string_view rtf, RichTextSink& sink);

}  // namespace vantorel
