#pragma once

#include <cstdint>
#include <string>

#include "platform/os/Clock.h"
#include "plotlayout/PlotLayoutParameters.h"
#include "plotlayout/PlotOutput.h"
#include "plotlayout/StandLayout.h"
#include "util/ChosenFeatures.h"
#include "util/RichTextReport.h"

namespace vantorel {

/// The rich-text report of a run: its parameters, a note on each stand, and the time it took.
class PlotLayoutReport {
 public:
  /// `parameters` outlive the report.
  PlotLayoutReport(const PlotLayoutParameters& parameters, const ChosenFeatures& stands,
                   const PlotOutput& output);

  /// Notes are numbered in the order of the calls.
  void AddNote(const Value& standId, const StandOutcome& outcome);

  /// The whole document.
  std::string Close(const DateTime& start, const DateTime& end, bool metadataSaved) &&;

 private:
  const PlotLayoutParameters& parameters_;
  RichTextReport report_;
  std::int64_t noteCount_ = 0;
};

}  // namespace vantorel
