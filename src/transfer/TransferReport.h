#pragma once

#include <string>

#include "transfer/StandTransferParameters.h"

namespace vantorel {

/// What the report and the lineage say of something that the run did without.
inline constexpr char kNoneText[] = "<-None->";

/// "FORWARD" or "REVERSE".
std::string DirectionText(const DatumShift& shift);

/// The parameters of a finished run and its times, in rich text.
std::string TransferReport(const StandTransferParameters& parameters,
                           const std::string& pointIdField, const DateTime& start,
                           const DateTime& end);

}  // namespace vantorel
