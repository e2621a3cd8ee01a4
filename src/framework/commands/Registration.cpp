/*
 * Binds each ProgID to the class that the host creates for it. The toolbar names its items by the
 * same constants, and commands find the extension by kExtensionProgId.
 */
#include "framework/commands/Registration.h"

#include "framework/clsExtension.h"
#include "framework/commands/clsPlotLayout.h"
#include "framework/commands/clsSelPointTool.h"
#include "framework/commands/clsTransferStandIDs.h"
#include "framework/commands/clsVantorelToolbar.h"
#include "framework/commands/cmdVTRLWPConverter.h"

namespace vantorel {

void RegisterClasses(ClassRegistry& classes) {
  classes.extensions.Register<clsExtension>(kExtensionProgId);
  classes.toolBars.Register<clsVantorelToolbar>(kToolbarProgId);
  classes.commands.Register<cmdVTRLWPConverter>(kWaypointConverterProgId);
  classes.commands.Register<clsPlotLayout>(kPlotLayoutProgId);
  classes.commands.Register<clsTransferStandIDs>(kTransferStandIDsProgId);
  // The map tool is registered among the commands because it derives from Command as well as
  // ITool.
  classes.commands.Register<clsSelPointTool>(kSelPointToolProgId);
}

}  // namespace vantorel
