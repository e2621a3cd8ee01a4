#pragma once

#include <string>

#include "framework/clsExtension.h"
#include "framework/commands/Registration.h"
#include "platform/forms/Form.h"
#include "support/MapFixture.h"

namespace vantorel::test {

/// An application with the extension and its toolbar loaded, for tests that start from a click.
class CommandFixture : public MapFixture {
 protected:
  CommandFixture() : MapFixture(Classes()) {}
  ~CommandFixture() override { UnloadModelessForms(); }

  CommandItem& Item(const std::string& progId) { return *document.commandBars.Find(progId); }
  void ClickCommand(const std::string& progId) { Item(progId).command->OnClick(); }

  clsExtension& extension =
      dynamic_cast<clsExtension&>(application.LoadExtension(kExtensionProgId));
  CommandBar& toolbar = application.LoadToolBar(kToolbarProgId);

 private:
  static ClassRegistry Classes() {
    ClassRegistry classes;
    RegisterClasses(classes);
    return classes;
  }
};

}  // namespace vantorel::test
