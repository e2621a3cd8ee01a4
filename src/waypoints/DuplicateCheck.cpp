/*
 * Counts how often each plot ID occurs among the chosen points and words the result for the user.
 * FindPlotIdProblems reads only the ID field, passes the text of each ID to Count and reports
 * progress when the bar would look different. ProblemText then lists the IDs counted more than
 * once, or says that there were no points.
 */
#include "waypoints/DuplicateCheck.h"

#include <cstdint>
#include <optional>

#include "platform/os/KeyedCollection.h"
#include "platform/os/Numbers.h"
#include "platform/os/Text.h"
#include "util/Angles.h"
#include "util/ChosenFeatures.h"
#include "waypoints/WaypointFile.h"

namespace vantorel {
namespace {

/// "[=======.......................]  25%", under its heading.
class TextProgressBar {
 public:
  TextProgressBar(std::int64_t done, std::int64_t total) {
    // 45 of 180 give a share of 0.25: 7 of 30 cells and 25%. The cap at 1 keeps `kCells - filled_`
    // from going negative, and so from asking for a huge string, when more points come than were
    // counted.
    const double share = MinDouble(static_cast<double>(done) / total, 1);
    filled_ = static_cast<int>(share * kCells);
    percent_ = static_cast<int>(share * 100);
  }

  std::string Text() const {
    const std::string figure = std::to_string(percent_) + "%";
    return "Checking for Duplicate Plot ID values:\r\n[" + std::string(filled_, '=') +
           std::string(kCells - filled_, '.') + "]" +
           std::string(kFigureWidth - figure.size(), ' ') + figure;
  }

  // Compares the drawn values, not the points read, so even a large layer causes little more than
  // a hundred redraws.
  friend bool operator==(const TextProgressBar&, const TextProgressBar&) = default;

 private:
  static constexpr int kCells = 30;
  static constexpr size_t kFigureWidth = 5;

  int filled_;
  int percent_;
};

struct PlotIdCount {
  std::string text;  ///< As it was first spelled.
  std::int64_t count = 1;
};
using PlotIdCounts = KeyedCollection<PlotIdCount>;

void Count(PlotIdCounts& counts, const std::string& plotId) {
  // The first spelling stays: "A1" and then "a1" make one entry, "A1" with n = 2.
  if (PlotIdCount* known = counts.Find(plotId)) {
    ++known->count;
  } else {
    counts.Add(plotId, {plotId});
  }
}

std::string ProblemText(const PlotIdCounts& counts) {
  // Tells no points from no duplicates, which would both leave the list empty.
  if (counts.size() == 0) return "No Features Found...";
  std::string list;
  for (const auto& [text, count] : counts) {
    if (count > 1) list += "  --> " + text + ":  n = " + GroupedText(count) + kCrLf;
  }
  return list.empty() ? list : "Duplicate Plot IDs Found:\r\n" + list;
}

}  // namespace

std::string FindPlotIdProblems(const WaypointParameters& parameters,
                               const std::function<void(const std::string&)>& showProgress) {
  const FeatureClass& points = parameters.layer->featureClass();
  const int plotIdIndex = points.FieldIndex(parameters.plotIdField.name);
  const ChosenFeatures chosen(*parameters.layer, parameters.convertAll);
  const auto cursor = points.Search(
      {.ids = chosen.query.ids, .fields = std::vector{plotIdIndex}, .withShape = false});

  PlotIdCounts counts;
  std::optional<TextProgressBar> shown;
  for (std::int64_t read = 1; const Feature* point = cursor->Next(); ++read) {
    if (const TextProgressBar bar(read, chosen.count); bar != shown) {
      shown = bar;
      showProgress(bar.Text());
    }
    Count(counts, PlotIdText(point->values.at(plotIdIndex)));
  }
  return ProblemText(counts);
}

}  // namespace vantorel
