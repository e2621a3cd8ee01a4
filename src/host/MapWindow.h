#pragma once

#include <QMainWindow>
#include <functional>
#include <vector>

#include "host/Arguments.h"
#include "host/CommandToolBar.h"
#include "host/ContentsList.h"
#include "host/FileCommands.h"
#include "host/LayerCache.h"
#include "host/MapCanvas.h"
#include "host/MapInput.h"
#include "host/StatusPanel.h"
#include "platform/app/Application.h"

namespace vantorel::host {

/// The window of an application, which outlives it and has loaded its toolbars.
class MapWindow : public QMainWindow {
 public:
  explicit MapWindow(Application& application);
  ~MapWindow() override;

  /// Opens the document and adds the data of a command line.
  void Load(const Arguments& arguments);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void LayOut();
  void AddFileActions(QToolBar& buttons);
  void AddMapActions(QToolBar& buttons);
  /// `name` is the action's object name.
  QAction* NewAction(const char* name, const QString& text, const QKeySequence& keys,
                     std::function<void()> action);
  void AttachToApplication();
  void ContentsChanged();
  /// Brings everything on show up to the state of the application.
  void Synchronize();

  Application& application_;
  MapDocument& document_ = application_.document();
  LayerCache layers_{document_.focusMap};
  FileCommands files_{application_, *this};

  MapCanvas canvas_{document_, layers_, this};
  MapInput input_{application_, canvas_, layers_};
  ContentsList contents_{document_, layers_, this};
  StatusPanel status_{application_.statusBar(), document_.focusMap, this};
  std::vector<CommandToolBar*> commandBars_;
  QAction* pan_ = nullptr;
  QAction* select_ = nullptr;
  QAction* clearSelection_ = nullptr;
  QAction* removeLayer_ = nullptr;
};

}  // namespace vantorel::host
