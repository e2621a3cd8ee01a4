#pragma once

#include <cstdint>
#include <string>

#include "platform/app/StatusBar.h"

namespace vantorel {

/// Shows the status bar's progress bar for as long as it lives, so that a failed run hides it too.
class Progress {
 public:
  Progress(StatusBar& statusBar, std::string message, std::int64_t count) : statusBar_(statusBar) {
    statusBar_.ShowProgressBar(std::move(message), count);
  }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress() { statusBar_.HideProgressBar(); }

  void SetMessage(std::string message) { statusBar_.SetProgressMessage(std::move(message)); }
  void Step() { statusBar_.StepProgressBar(); }

 private:
  StatusBar& statusBar_;
};

}  // namespace vantorel
