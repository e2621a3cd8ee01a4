#pragma once

// Values on their way into a field. Nothing is cut, and nothing becomes 0, in silence.

#include <string>

#include "platform/data/Field.h"
#include "platform/os/Error.h"

namespace vantorel {

/// Throws unless the field is a number, a text or a date.
void RequireWritable(const Field& field);

/// The error for a value that the field cannot take.
Error CannotHold(const Field& field, const Value& value, ErrorNumber number,
                 const std::string& reason);

/// Null, or the value as the field's kind of content: a text, a date or a finite number. A whole
/// number stays one, so that it keeps all its digits.
Value ConvertToKind(const Value& value, const Field& field);

/// The same, in the exact type and within the range and the length of a geodatabase's field.
Value ConvertForGeodatabase(const Value& value, const Field& field);

/// A geodatabase counts a text's length in UTF-16 units.
int GeodatabaseLength(const std::string& text);

/// The double that prints like the single-precision number nearest to `number`.
double AsSingle(double number);

}  // namespace vantorel
