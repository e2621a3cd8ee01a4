#pragma once

#include "platform/app/MapDocument.h"
#include "plotlayout/PlotLayoutParameters.h"
#include "plotlayout/PlotOutput.h"

namespace vantorel {

/// Records the run in the output's metadata: a process step and a history record, a description of
/// each field that the run created, and for a new class its abstract, keywords, contacts, dates
/// and codes. What cannot be written is left out. Returns true when the parameters were stored.
bool SetPlotLayoutMetadata(const PlotLayoutParameters& parameters, const PlotOutput& output,
                           const MapDocument& document);

}  // namespace vantorel
