#pragma once

#include <string_view>

#include "platform/os/KeyedCollection.h"

namespace vantorel {

/// A known transformation with its area of use, in degrees. The texts are constants of the program.
struct TransformCatalogRow {
  std::string_view Name;
  std::string_view Code;  ///< A whole number.
  double LongStart = 0;   ///< West limit. Above `LongEnd` when the area crosses the 180th meridian.
  double LongEnd = 0;
  double LatStart = 0;  ///< South limit.
  double LatEnd = 0;
  double CenterLong = 0;
  double CenterLat = 0;
  std::string_view Accuracy;  ///< Metres, with a decimal point in every region; "999" is unknown.
  std::string_view Description;  ///< The area's name; "~" stands for the degree sign.
};

/// The catalogue: rows in the order of their names, found by their codes.
using TransformColl = KeyedCollection<TransformCatalogRow>;
/// The catalogue's codes, found by name.
using TransformColl2 = KeyedCollection<int>;

}  // namespace vantorel
