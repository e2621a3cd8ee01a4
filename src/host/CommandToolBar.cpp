/*
 * Turns the items of an extension's command bar into actions and keeps them in step with their
 * commands. Every item gets a callback into this toolbar, which the destructor takes back. A click
 * either makes the item the current tool or runs its command. Then the whole bar is refreshed,
 * since one command may change what another reports.
 */
#include "host/CommandToolBar.h"

#include <QLabel>

#include "host/Icons.h"
#include "host/Messages.h"
#include "host/Theme.h"

namespace vantorel::host {

CommandToolBar::CommandToolBar(Application& application, CommandBar& bar, QWidget* parent)
    : QToolBar(Qs(bar.caption), parent), application_(application) {
  setObjectName(Qs(bar.name));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setIconSize({16, 16});

  auto* caption = new QLabel(Qs(bar.caption), this);
  caption->setStyleSheet("font-weight: bold; padding: 0 8px; color: " + kForestColor.name());
  addWidget(caption);
  for (const auto& item : bar.items) AddButton(*item);
  Synchronize();
}

CommandToolBar::~CommandToolBar() {
  // The items must outlive the toolbar, as they are written to here. A callback left in place
  // would call into a destroyed widget.
  for (const auto& [item, action] : buttons_) item->onRefresh = nullptr;
}

void CommandToolBar::AddButton(CommandItem& item) {
  if (item.definition.group) addSeparator();
  const ICommand& command = *item.command;
  QAction* action = addAction(LoadCommandPicture(command.Bitmap()), Qs(command.Caption()));
  action->setObjectName(Qs(item.definition.id));
  action->setToolTip(Qs(command.Tooltip()));
  action->setStatusTip(Qs(command.Message()));
  connect(action, &QAction::triggered, this, [this, &item] { Click(item); });
  item.onRefresh = [this] { Synchronize(); };
  buttons_.emplace_back(&item, action);
}

void CommandToolBar::Click(CommandItem& item) {
  Attempt([&] { item.tool() ? application_.SetCurrentTool(&item) : item.command->OnClick(); });
  Synchronize();
}

void CommandToolBar::Synchronize() {
  for (const auto& [item, action] : buttons_) {
    const bool checked = item == application_.currentTool() || item->command->Checked();
    action->setEnabled(item->command->Enabled());
    // This goes before setChecked, because Qt ignores a check on an action that is not checkable.
    action->setCheckable(item->tool() || checked);
    action->setChecked(checked);
  }
}

}  // namespace vantorel::host
