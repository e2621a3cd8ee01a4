#pragma once

#include <string>

#include "framework/ToolContext.h"
#include "transfer/StandTransferParameters.h"

namespace vantorel {

/// Gives every point, selected or not, the ID and the additional attributes of the stand that it
/// lies in, and records that in the points' metadata. Returns the report, in rich text.
///
/// A run that fails is logged and returns the empty text. It has changed no value: at most, it
/// leaves the new fields behind, empty.
std::string ImportStandIDValues(const ToolContext& context,
                                const StandTransferParameters& parameters);

}  // namespace vantorel
