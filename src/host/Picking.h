#pragma once

// Selecting features on the map. Unless `add` is set, what was selected before is let go.

#include <cstddef>
#include <vector>

#include "host/LayerCache.h"

namespace vantorel::host {

/// Selects every feature of the visible layers that touches `box`.
void SelectInBox(const Map& map, const std::vector<DrawnLayer>& visible, const Envelope& box,
                 bool add);

/// Selects the topmost feature at `position`. Points and lines may be up to `reach` away.
void SelectAt(const Map& map, const std::vector<DrawnLayer>& visible, XY position, double reach,
              bool add);

void ClearSelection(const Map& map);
size_t SelectedCount(const Map& map);

}  // namespace vantorel::host
