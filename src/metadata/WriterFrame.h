#pragma once

// What every writer of this room is built on.

#include <functional>
#include <string>
#include <string_view>

#include "platform/data/Metadata.h"

namespace vantorel {

inline constexpr char kMomentFormat[] = "yyyy-mm-ddTHh:Nn:Ss";

/// Opens the metadata, has `edit` change them and writes them back; returns the result word. Any
/// error makes that "Failed", with nothing stored.
std::string EditMetadata(FeatureClass& dataset,
                         const std::function<void(MetadataPropertySet&)>& edit);

/// The position after the last stored element at `basePath`. Throws when that cannot be found, for
/// any guess would overwrite an element.
int NextPosition(std::string_view basePath, FeatureClass& dataset);

}  // namespace vantorel
