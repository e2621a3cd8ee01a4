#pragma once

#include <string>

#include "framework/ToolContext.h"
#include "platform/app/Interfaces.h"

namespace vantorel {

/// How a command presents itself to the host.
struct CommandTexts {
  const char* name;
  const char* caption;
  const char* tooltip;
  const char* message;
  const char* bitmap;  ///< A file under resources/.
};

/// What the three commands and the anchor point tool share: all but their clicks.
class Command : public ICommand {
 public:
  bool Enabled() const override { return true; }
  bool Checked() const final { return false; }
  std::string Name() const final { return texts_.name; }
  std::string Caption() const final { return texts_.caption; }
  std::string Tooltip() const final { return texts_.tooltip; }
  std::string Message() const final { return texts_.message; }
  std::string HelpFile() const final { return {}; }
  int HelpContextID() const final { return 0; }
  Picture Bitmap() const final { return {texts_.bitmap}; }
  std::string Category() const final { return "VTRL ArcGIS Tools"; }
  void OnCreate(Application& hook) final;

 protected:
  explicit Command(const CommandTexts& texts) : texts_(texts) {}

  /// Null when the extension was not loaded before the command was created.
  clsExtension* extension() const { return extension_; }
  /// Throws kObjectMissing when there is no extension.
  ToolContext Context() const;

 private:
  CommandTexts texts_;
  Application* application_ = nullptr;
  clsExtension* extension_ = nullptr;
};

}  // namespace vantorel
