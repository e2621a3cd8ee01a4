/*
 * Checks the toolbar as the host builds it, and the commands when the extension is absent. The
 * first tests work on the four items of the fixture's toolbar and on GetItemInfo, which fills in
 * one item by its position. The last goes round the toolbar and creates its commands from a
 * registry of its own.
 */
#include <gmock/gmock.h>

#include <QImage>

#include "framework/commands/clsVantorelToolbar.h"
#include "support/CommandFixture.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using ToolbarTest = CommandFixture;

TEST_F(ToolbarTest, HostBuildsTheFourItemsInOrderEachWithItsPicture) {
  std::vector<std::tuple<std::string, std::string, bool, bool>> items;
  for (const auto& item : toolbar.items) {
    const ICommand& command = *item->command;
    items.emplace_back(item->definition.id, command.Name(), item->definition.group,
                       command.Enabled());
    // A picture that cannot be loaded gives a null QImage of size (0, 0), so this also catches a
    // wrong resource path.
    EXPECT_EQ(QImage(command.Bitmap().ResourcePath().c_str()).size(), QSize(16, 16))
        << command.Name();
  }

  EXPECT_EQ(toolbar.caption, "Vantorel Tools");
  EXPECT_THAT(
      items,
      ElementsAre(FieldsAre("Vantorel.cmdVTRLWPConverter", "VTRL_Waypoint_Converter", false, true),
                  FieldsAre("Vantorel.clsPlotLayout", "VTRL_Plot_Layout", false, true),
                  FieldsAre("Vantorel.clsTransferStandIDs", "VTRL_Transfer_Stand_IDs", false, true),
                  FieldsAre("Vantorel.clsSelPointTool", "VTRL_SelPoint", true, false)));
}

TEST_F(ToolbarTest, PositionOutsideTheToolbarSetsNothing) {
  // The four items have positions 0 to 3, so these are the nearest ones outside.
  for (const int position : {-1, 4}) {
    ItemDef item{.id = "untouched"};
    clsVantorelToolbar().GetItemInfo(position, item);
    EXPECT_THAT(item, FieldsAre("untouched", false));
  }
}

TEST_F(ToolbarTest, AnchorToolIsEnabledThroughTheExtension) {
  // The tool starts out disabled, as the item list above shows; setting the extension's flag is
  // enough to enable it.
  extension.SelToolEnabled = true;
  EXPECT_TRUE(Item(kSelPointToolProgId).command->Enabled());
}

using CommandWithoutExtensionTest = MapFixture;

TEST_F(CommandWithoutExtensionTest, LogsItsClickAndDoesNothing) {
  ClassRegistry classes;
  RegisterClasses(classes);
  for (const char* progId :
       {kWaypointConverterProgId, kPlotLayoutProgId, kTransferStandIDsProgId}) {
    const auto command = classes.commands.Create(progId);
    command->OnCreate(application);

    command->OnClick();

    EXPECT_THAT(TakeErrorLog(), HasSubstr("'Vantorel.clsExtension' is not loaded")) << progId;
  }
  EXPECT_FALSE(document.changed);
}

}  // namespace
}  // namespace vantorel::test
