#pragma once

#include <QToolBar>
#include <utility>
#include <vector>

#include "platform/app/Application.h"

namespace vantorel::host {

/// An extension's toolbar. Each button's object name is its command's programmatic identifier.
class CommandToolBar : public QToolBar {
 public:
  CommandToolBar(Application& application, CommandBar& bar, QWidget* parent);
  ~CommandToolBar() override;

  /// Has each button show its command's state.
  void Synchronize();

 private:
  void AddButton(CommandItem& item);
  void Click(CommandItem& item);

  Application& application_;
  std::vector<std::pair<CommandItem*, QAction*>> buttons_;
};

}  // namespace vantorel::host
