#pragma once

#include <optional>
#include <string>

#include "framework/ToolContext.h"
#include "platform/forms/Form.h"
#include "util/ErrorHandling.h"

namespace vantorel {

/// A tool's dialog: it works in the context that its command hands it, and each of its handlers
/// ends an error chain.
class ToolDialog : public Form {
 protected:
  /// `module` names the window, and the dialog in the error log.
  ToolDialog(const char* module, const std::string& caption, Size clientSize,
             Border border = Border::kSizable)
      : Form(module, caption, clientSize, border), module_(module) {}

  /// Makes `event` run `handler`, a callable without arguments, in a trap called `name`.
  template <class Steps>
  void Connect(Handler& event, const char* name, Steps handler) {
    event = [this, name, handler] { Trap(module_, name, handler); };
  }
  /// The same for a member of the derived dialog.
  template <class Dialog, class Member>
  void Connect(Handler& event, const char* name, Member Dialog::*handler) {
    Connect(event, name, [this, handler] { (static_cast<Dialog*>(this)->*handler)(); });
  }

  // These throw until the context has been given.
  const ToolContext& context() const { return context_.value(); }
  clsExtension& extension() const { return context().extension; }

  std::optional<ToolContext> context_;

 private:
  const char* module_;
};

}  // namespace vantorel
