/*
 * Builds the main window and keeps it in step with the application. Laying out creates the actions
 * and places the list, the canvas and the toolbars; attaching then sets callbacks on the
 * application and the document, which later call into the window. Actions run through NewAction,
 * which shows errors and ends in Synchronize, where checks, enabled states and the title are set
 * from the current state. Since tools can change that state silently, Synchronize also runs when
 * the event loop is about to wait and when it wakes.
 */
#include "host/MapWindow.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QVBoxLayout>

#include "host/Icons.h"
#include "host/Messages.h"
#include "host/Picking.h"
#include "host/Theme.h"
#include "host/TransformationsDialog.h"
#include "platform/forms/Form.h"
#include "platform/os/System.h"

namespace vantorel::host {
namespace {

constexpr QSize kFirstSize{1240, 780};
/// Of the screen; the rest is for the title bar and the border, whose size is not known beforehand.
constexpr double kLargestFirstShare = 0.9;
constexpr int kContentsWidth = 230;

QWidget* Headed(const QString& heading, QWidget& content) {
  auto* label = new QLabel(heading);
  label->setStyleSheet("font-weight: bold; padding: 10px 8px 6px; color: " + kFaintInkColor.name());
  auto* panel = new QWidget;
  panel->setBackgroundRole(QPalette::Base);
  panel->setAutoFillBackground(true);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins({});
  column->setSpacing(0);
  column->addWidget(label);
  column->addWidget(&content);
  return panel;
}

// Returns the action it was given, so the button and the menu entry are one action and share their
// enabled and checked states.
QAction* AsButton(QAction* action, Glyph glyph, QToolBar& buttons) {
  action->setIcon(IconOf(glyph));
  action->setIconVisibleInMenu(false);
  buttons.addAction(action);
  return action;
}

}  // namespace

MapWindow::MapWindow(Application& application) : application_(application) {
  setObjectName("mapWindow");
  setWindowIcon(IconOf(Glyph::kFullExtent));
  // The actions must exist before the callbacks are set and Synchronize runs, since it uses their
  // pointers, which start as null.
  LayOut();
  AttachToApplication();
  contents_.Fill();
  Synchronize();
}

// The application outlives the window, and its callbacks hold `this`, so they are cleared here.
// The dispatcher is disconnected by hand because the base class would do so only after the members
// are gone, and Synchronize could still run on them in between.
MapWindow::~MapWindow() {
  UnloadModelessForms();
  SetOwnerWindow(nullptr);
  QAbstractEventDispatcher::instance()->disconnect(this);
  application_.onCurrentToolChanged = nullptr;
  application_.statusBar().onChange = nullptr;
  document_.onContentsChanged = nullptr;
  document_.activeView.onRefresh = nullptr;
}

void MapWindow::Load(const Arguments& arguments) {
  if (arguments.document) files_.Open(*arguments.document);
  files_.AddData(arguments.data);
  // The same command line makes the same map again, so closing it loses nothing.
  document_.changed = false;
}

void MapWindow::closeEvent(QCloseEvent* event) {
  // While a modal dialog is up the close is refused before anything is asked.
  event->setAccepted(!QApplication::activeModalWidget() && files_.MayLeaveDocument());
}

void MapWindow::LayOut() {
  QToolBar* buttons = addToolBar("Map");
  buttons->setIconSize({20, 20});
  AddFileActions(*buttons);
  buttons->addSeparator();
  AddMapActions(*buttons);
  for (const auto& bar : document_.commandBars.bars) {
    addToolBar(commandBars_.emplace_back(new CommandToolBar(application_, *bar, this)));
  }
  setContextMenuPolicy(Qt::NoContextMenu);  // It would offer to hide the toolbars for good.

  auto* splitter = new QSplitter(this);
  splitter->addWidget(Headed("Layers", contents_));
  // The canvas, like the list and the status bar, is a member and yet gets a Qt parent. Members
  // are destroyed before the base class deletes its children, and a dying child leaves its parent,
  // so nothing is deleted twice.
  splitter->addWidget(&canvas_);
  splitter->setChildrenCollapsible(false);
  splitter->setHandleWidth(1);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kContentsWidth, kFirstSize.width() - kContentsWidth});
  setCentralWidget(splitter);
  setStatusBar(&status_);
  // Takes the smaller of each side: with 1280 by 720 available, the window opens at 1152 by 648.
  resize(kFirstSize.boundedTo(screen()->availableSize() * kLargestFirstShare));
  canvas_.setFocus();
}

void MapWindow::AddFileActions(QToolBar& buttons) {
  QMenu* menu = menuBar()->addMenu("&File");
  // A braced list is evaluated in order, so the buttons stand in the same order as the menu
  // entries.
  menu->addActions(
      {AsButton(NewAction("new", "&New", {"Ctrl+N"}, [this] { files_.New(); }), Glyph::kNew,
                buttons),
       AsButton(NewAction("open", "&Open...", {"Ctrl+O"}, [this] { files_.ChooseAndOpen(); }),
                Glyph::kFolder, buttons),
       AsButton(NewAction("save", "&Save", {"Ctrl+S"}, [this] { files_.Save(); }), Glyph::kSave,
                buttons),
       NewAction("saveAs", "Save &As...", {"Ctrl+Shift+S"}, [this] { files_.SaveAs(); })});
  menu->addSeparator();
  menu->addAction(NewAction("quit", "&Quit", {"Ctrl+Q"}, [this] { close(); }));
}

void MapWindow::AddMapActions(QToolBar& buttons) {
  QAction* addData =
      NewAction("addData", "&Add Data...", {"Ctrl+D"}, [this] { files_.ChooseAndAddData(); });
  removeLayer_ =
      NewAction("removeLayer", "&Remove Layer", {}, [this] { contents_.RemoveSelectedLayers(); });
  contents_.addActions({addData, removeLayer_});

  pan_ = NewAction("pan", "&Pan", {}, [this] { input_.SetMode(MapInput::Mode::kPan); });
  select_ = NewAction("select", "&Select Features", {},
                      [this] { input_.SetMode(MapInput::Mode::kSelect); });
  pan_->setStatusTip("Drag to move the map. The wheel zooms.");
  select_->setStatusTip("Click a feature or drag a box. Hold Shift to add to the selection.");
  // A click on the checked one would uncheck it, but the Synchronize after each action sets both
  // again from the mode.
  for (QAction* mode : {pan_, select_}) mode->setCheckable(true);
  clearSelection_ = NewAction("clearSelection", "&Clear Selection", {"Ctrl+Shift+A"}, [this] {
    ClearSelection(document_.focusMap);
    canvas_.Refresh(kDrawSelection);
  });
  QAction* fullExtent =
      NewAction("fullExtent", "&Full Extent", {"Ctrl+0"}, [this] { canvas_.ZoomToFullExtent(); });

  QMenu* menu = menuBar()->addMenu("&Map");
  menu->addActions({AsButton(addData, Glyph::kAddData, buttons), removeLayer_});
  menu->addSeparator();
  buttons.addSeparator();
  menu->addActions({AsButton(fullExtent, Glyph::kFullExtent, buttons),
                    AsButton(pan_, Glyph::kPan, buttons),
                    AsButton(select_, Glyph::kSelect, buttons),
                    AsButton(clearSelection_, Glyph::kClearSelection, buttons)});
  menu->addSeparator();
  menu->addAction(NewAction("transformations", "Geographic &Transformations...", {},
                            [this] { TransformationsDialog(document_, this).exec(); }));
}

QAction* MapWindow::NewAction(const char* name, const QString& text, const QKeySequence& keys,
                              std::function<void()> action) {
  auto* created = new QAction(text, this);
  created->setObjectName(name);
  created->setShortcut(keys);
  connect(created, &QAction::triggered, this, [this, action = std::move(action)] {
    // Attempt keeps an error from reaching Qt's event loop, and Synchronize runs even after a
    // failure, when part of the work may be done.
    Attempt(action);
    Synchronize();
  });
  return created;
}

void MapWindow::AttachToApplication() {
  SetOwnerWindow(this);
  document_.onContentsChanged = [this] { ContentsChanged(); };
  document_.activeView.onRefresh = [this](int phases, const auto&) { canvas_.Refresh(phases); };
  application_.statusBar().onChange = [this] { status_.NoteChange(); };
  application_.onCurrentToolChanged = [this] {
    if (!application_.currentTool()) application_.statusBar().SetMessage({});
    input_.ShowCursor();
    Synchronize();
  };
  input_.onHover = [this](std::optional<XY> position) { status_.ShowPosition(position); };
  canvas_.onDrawn = [this] {
    if (const CommandItem* item = application_.currentTool()) item->tool()->Refresh();
  };

  // Tools change flags and data without telling anyone, so the window looks after every event.
  const auto* events = QAbstractEventDispatcher::instance();
  // This runs before and after each wait, in the nested loops of dialogs too, so Synchronize has
  // to be cheap and must not post an event every time, or the loop would never rest.
  connect(events, &QAbstractEventDispatcher::awake, this, [this] { Synchronize(); });
  connect(events, &QAbstractEventDispatcher::aboutToBlock, this, [this] { Synchronize(); });
}

void MapWindow::ContentsChanged() {
  document_.changed = true;
  contents_.Fill();
  // The view follows new contents only until the user pans or zooms. It is set before the canvas
  // synchronizes, so that the picture is made for the final view.
  if (canvas_.showsFullExtent()) canvas_.ZoomToFullExtent();
  canvas_.Synchronize();
}

void MapWindow::Synchronize() {
  canvas_.Synchronize();
  status_.Synchronize();
  for (CommandToolBar* bar : commandBars_) bar->Synchronize();

  // While a tool has the mouse neither mode is checked, though the mode is remembered for when the
  // tool ends.
  const bool ownsMouse = !application_.currentTool();
  pan_->setChecked(ownsMouse && input_.mode() == MapInput::Mode::kPan);
  select_->setChecked(ownsMouse && input_.mode() == MapInput::Mode::kSelect);
  clearSelection_->setEnabled(SelectedCount(document_.focusMap) > 0);
  removeLayer_->setEnabled(!document_.selectedItems.empty());
  setWindowTitle(Qs(document_.Name() + (document_.changed ? "* - " : " - ") + kProductName));
}

}  // namespace vantorel::host
