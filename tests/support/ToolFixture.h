#pragma once

#include "framework/ToolContext.h"
#include "platform/forms/Form.h"
#include "support/MapFixture.h"

namespace vantorel::test {

/// The same with the extension started, as a command would hand it to a dialog or an engine.
class ToolFixture : public MapFixture {
 protected:
  ToolFixture() { extension.Startup(); }
  ~ToolFixture() override { UnloadModelessForms(); }

  clsExtension extension;
  ToolContext context{application, document, extension};
};

}  // namespace vantorel::test
