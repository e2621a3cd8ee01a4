#pragma once

#include <span>

#include "platform/data/Workspace.h"

namespace vantorel {

/// `field` as a class of `workspace` describes it once it has room for all the values, which are of
/// its kind. A geodatabase's text may have become longer. A shapefile's number may have become
/// wider, and thereby of a larger type, since a dBASE table tells its numbers apart by their width.
/// A shapefile's text stays: its bytes depend on the table's code page, so the cursor widens it.
Field WithRoomFor(Field field, std::span<const Value> values, const Workspace& workspace);

/// Throws kTypeMismatch when `field` would round decimals of `value` away. A measurement can bear
/// that, but it would make the stand ID 12.1 another stand's.
void RequireUnrounded(const Value& value, const Field& field);

}  // namespace vantorel
