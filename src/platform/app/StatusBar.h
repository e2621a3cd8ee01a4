#pragma once

#include <cstdint>
#include <string>

#include "platform/forms/Control.h"

namespace vantorel {

/// The message pane and the progress bar. Cheap enough to be stepped once per point.
class StatusBar {
 public:
  struct ProgressBar {
    bool visible = false;
    std::string message;
    std::int64_t position = 0;
    std::int64_t maximum = 0;
  };

  const std::string& message() const { return message_; }
  void SetMessage(std::string message);

  const ProgressBar& progressBar() const { return progressBar_; }
  /// With the range 0 to `maximum`, at position 0.
  void ShowProgressBar(std::string message, std::int64_t maximum);
  void SetProgressMessage(std::string message);
  void StepProgressBar();
  /// Also puts the position back to 0.
  void HideProgressBar();

  /// The window's, after every change. It only notes that the bar needs painting.
  Handler onChange;

 private:
  void Changed() const;

  std::string message_;
  ProgressBar progressBar_;
};

}  // namespace vantorel
