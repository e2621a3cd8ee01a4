#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <optional>

#include "platform/app/Map.h"
#include "platform/app/StatusBar.h"

namespace vantorel::host {

/// Shows the application's message and progress, and where on which map the mouse is.
class StatusPanel : public QStatusBar {
 public:
  StatusPanel(const StatusBar& status, const Map& map, QWidget* parent);

  /// Has the message and the progress shown on the next turn of the event loop.
  void NoteChange();
  /// Shows the map's system and how many features are selected.
  void Synchronize();
  void ShowPosition(std::optional<XY> position);

 private:
  QLabel* NewPane(const char* name);
  void ShowStatus();

  const StatusBar& status_;
  const Map& map_;
  bool changeNoted_ = false;
  QLabel* message_ = NewPane("statusMessage");
  QProgressBar* progress_ = new QProgressBar(this);
  QLabel* selected_ = NewPane("statusSelected");
  QLabel* position_ = NewPane("statusPosition");
  QLabel* system_ = NewPane("statusSystem");
};

}  // namespace vantorel::host
