#include "platform/app/StatusBar.h"

#include <algorithm>

namespace vantorel {

void StatusBar::SetMessage(std::string message) {
  message_ = std::move(message);
  Changed();
}

void StatusBar::ShowProgressBar(std::string message, std::int64_t maximum) {
  progressBar_ = {.visible = true, .message = std::move(message), .maximum = maximum};
  Changed();
}

void StatusBar::SetProgressMessage(std::string message) {
  progressBar_.message = std::move(message);
  Changed();
}

void StatusBar::StepProgressBar() {
  progressBar_.position = std::min(progressBar_.position + 1, progressBar_.maximum);
  Changed();
}

void StatusBar::HideProgressBar() {
  progressBar_.visible = false;
  progressBar_.position = 0;
  Changed();
}

void StatusBar::Changed() const {
  if (onChange) onChange();
}

}  // namespace vantorel
