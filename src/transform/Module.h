#pragma once

// Private to this room.

#include <string_view>

namespace vantorel {

/// What the error log calls every file of this room.
inline constexpr std::string_view kTransformModule = "TransformFunctions";

}  // namespace vantorel
