#pragma once

// Which point field receives each stand field, and what it receives.

#include <vector>

#include "transfer/StandTransferParameters.h"
#include "transfer/Stands.h"

namespace vantorel {

struct FieldTransfer {
  Field pointField;
  bool isNew = false;  ///< The point class does not have the field yet.
  /// For a point in each stand, and last for a point in none. Where there is no value, a field gets
  /// null if it can hold that, and otherwise the empty text or -999. A date is always left null.
  std::vector<Value> values;
};

/// The stand ID, then the additional fields in their order. No two share a point field.
using FieldTransferTable = std::vector<FieldTransfer>;

/// Changes nothing. An additional field goes into the point field of its name if that has its type
/// and room for its values, and otherwise into a copy under a name that is free.
FieldTransferTable PlanFieldTransfer(const StandTransferParameters& parameters,
                                     const Stands& stands);

}  // namespace vantorel
