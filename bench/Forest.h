#pragma once

#include <string>

namespace vantorel::bench {

/// Writes a shapefile of irregular stands that do not touch, each of 100 vertices and about 10 ha,
/// in metres. It is the same forest every time.
void WriteForest(const std::string& path, int standCount);

}  // namespace vantorel::bench
