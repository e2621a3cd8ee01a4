#pragma once

#include <string>
#include <string_view>

#include "platform/os/Clock.h"

namespace vantorel {

/// The text as RTF in plain ASCII. It shows as it is, but for control characters, which show as
/// blanks.
std::string EscapeRtf(std::string_view text);

/// A whole RTF document, built piece by piece. Markup and values are kept apart, so that no name,
/// path or ID can break a report.
class RichTextReport {
 public:
  /// Appends `markup` as it stands, then `value` escaped, then `closingMarkup`, then CR LF.
  void Append(std::string_view markup, std::string_view value = {},
              std::string_view closingMarkup = {});
  void AppendBlankLine() { Append(R"(\par )"); }

  /// The header of a run's report: its fonts, the entries of its colour table, its centred title
  /// and the heading "Parameters".
  void AppendOpening(std::string_view colors, std::string_view title);
  /// When the run began and ended, in italics, and the end of the document.
  void AppendClosing(const DateTime& start, const DateTime& end);

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace vantorel
