#pragma once

#include "framework/ToolContext.h"
#include "plotlayout/PlotLayoutParameters.h"

namespace vantorel {

/// What the error log calls all the files of the generator.
inline constexpr char kPlotLayoutModule[] = "PlotLayoutFunctions";

/// One whole run: lays out and numbers the plots of the chosen stands, writes them and their
/// metadata, adds a new output class to the focus map, and opens the report in a modeless window.
/// The data are on the disk by then. Yields to the message loop once per stand.
///
/// Never throws. A failure is logged and shown in the window "Analysis Failed:", with the step that
/// it ended as its line. The plots written before it stay in the output: those of the stands
/// before, and those of a stand that was cut short, which the window names with the number of its
/// plots.
void GeneratePlotLayout(const ToolContext& context, const PlotLayoutParameters& parameters);

}  // namespace vantorel
