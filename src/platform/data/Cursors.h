#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/data/Field.h"

namespace vantorel {

using FeatureId = std::int64_t;

struct Feature {
  FeatureId id = 0;
  Geometry shape;             ///< In the class's spatial reference.
  std::vector<Value> values;  ///< By field index. A field that was not asked for is null.
};

/// Which features to read, and how much of each. Leaving things out is faster.
struct Query {
  std::optional<std::vector<FeatureId>> ids;  ///< None: every feature.
  std::optional<std::vector<int>> fields;     ///< None: every field.
  bool withShape = true;
};

/// Reads features in the order of their identifiers.
class SearchCursor {
 public:
  virtual ~SearchCursor() = default;

  /// Null after the last. The feature holds until the next call. Throws kDataAccess on damaged
  /// data: a walk never ends early in silence.
  virtual const Feature* Next() = 0;
};

/// What the two writing cursors share. They write to a copy of the class, which takes the class's
/// place in one step when the cursor closes; until then readers see the class as it was, and an
/// interrupted program leaves it so. If something else changes the class meanwhile, closing fails.
///
/// A value is converted to its field's type. One that the field cannot hold is never cut: a
/// shapefile's field is widened, and where that cannot be done the call throws (kTypeMismatch,
/// kOverflow, kUnexpectedNull) and writes nothing of that feature. Only decimals that a field has
/// no room for are rounded away, as is the time of day in a shapefile's date.
class WritingCursor {
 public:
  /// A cursor that is dropped without Close leaves the class as it was, unless it was flushed.
  virtual ~WritingCursor() = default;

  /// Asks that the features written be kept even if the cursor is dropped without Close, as far
  /// as the disk allows. Throws when they cannot be written.
  virtual void Flush() = 0;
  /// Puts everything written on the disk, or throws and leaves the class as it was.
  virtual void Close() = 0;
};

/// What it inserts waits in memory until the first flush after a thousand features at most, so a
/// run of any length that flushes now and then needs no more memory than a short one.
class InsertCursor : public WritingCursor {
 public:
  /// `values` go to the cursor's fields, in their order; other fields get their default or null.
  /// The point is in the class's system and has the Z and M awareness of its shape field.
  virtual void InsertFeature(const Point& shape, std::span<const Value> values) = 0;
};

/// Walks every feature, with its shape and no values, and changes the cursor's fields of it.
/// Shapes, identifiers and all other fields stay exactly as they are.
class UpdateCursor : public WritingCursor {
 public:
  /// As SearchCursor::Next.
  virtual const Feature* Next() = 0;
  /// Gives `values` to the cursor's fields, in their order, of the feature last returned.
  virtual void UpdateFeature(std::span<const Value> values) = 0;
};

}  // namespace vantorel
