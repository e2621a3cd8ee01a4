#pragma once

#include "framework/clsExtension.h"
#include "platform/app/Application.h"

namespace vantorel {

/// What a command hands to its dialog and its engine. All three outlive every dialog and run.
struct ToolContext {
  Application& application;
  MapDocument& document;
  clsExtension& extension;
};

}  // namespace vantorel
