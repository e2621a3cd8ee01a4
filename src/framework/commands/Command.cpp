/*
 * Links a command to the host application and the extension, which Context later bundles with the
 * application's document for a click.
 */
#include "framework/commands/Command.h"

#include "platform/os/Error.h"

namespace vantorel {

void Command::OnCreate(Application& hook) {
  application_ = &hook;
  // A missing extension leaves null here, and Context reports it on use.
  extension_ = dynamic_cast<clsExtension*>(hook.FindExtension(kExtensionProgId));
}

ToolContext Command::Context() const {
  if (!extension_) {
    throw Error(ErrorNumber::kObjectMissing,
                std::string("The extension '") + kExtensionProgId + "' is not loaded.");
  }
  return {*application_, application_->document(), *extension_};
}

}  // namespace vantorel
