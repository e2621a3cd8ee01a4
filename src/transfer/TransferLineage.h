#pragma once

#include "platform/app/StatusBar.h"
#include "transfer/FieldTransferTable.h"

namespace vantorel {

/// Adds a finished run to the points' metadata: a process step, a history record for each new field
/// and one for the parameters. Metadata that cannot be written are passed over.
void RecordLineage(const StandTransferParameters& parameters, const FieldTransferTable& table,
                   StatusBar& statusBar);

}  // namespace vantorel
