#pragma once

#include "platform/app/ClassRegistry.h"

namespace vantorel {

inline constexpr char kToolbarProgId[] = "Vantorel.clsVantorelToolbar";
inline constexpr char kWaypointConverterProgId[] = "Vantorel.cmdVTRLWPConverter";
inline constexpr char kPlotLayoutProgId[] = "Vantorel.clsPlotLayout";
inline constexpr char kTransferStandIDsProgId[] = "Vantorel.clsTransferStandIDs";

/// Lets the host create the extension, the toolbar, the three commands and the anchor point tool.
/// It loads the extension before the toolbar, whose commands look for it when they are created.
void RegisterClasses(ClassRegistry& classes);

}  // namespace vantorel
