/*
 * Asks for the place and name of a feature class to save, browsing folders, geodatabases and
 * feature datasets. The location box, the Up button and the list all lead through Open, which
 * resolves and checks a path, to GoTo, which shows the new place. Save makes the same checks, then
 * either moves into a place the user named or closes the dialog. List rows index entries_, so the
 * list and that vector must change together. Errors in these steps end up in the label at the
 * bottom, and the dialog stays open.
 */
#include <QDialog>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include "platform/forms/CatalogLocation.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Picture.h"
#include "platform/forms/Toolkit.h"
#include "platform/os/Error.h"

namespace vantorel {
namespace {

Picture PictureOf(CatalogEntry::Kind kind) {
  switch (kind) {
    case CatalogEntry::Kind::kFolder: return kBrowsePicture;
    case CatalogEntry::Kind::kGeodatabase: return {"geodatabase.png"};
    case CatalogEntry::Kind::kFeatureDataset: return {"feature-dataset.png"};
    default: return {"feature-class.png"};
  }
}

// The file test matters: a folder that merely bears such a name can still be browsed and written
// to.
bool IsPersonalGeodatabase(const QFileInfo& file) {
  return file.isFile() &&
         WorkspaceKindOfPath(file.fileName().toStdString()) == WorkspaceKind::kPersonalGeodatabase;
}

/// The folder around a personal geodatabase on the path, or the path. Nothing can write one, so
/// the dialog offers none as the place of a new class.
QString OutsidePersonalGeodatabase(const QString& path) {
  // Walks up to the root without stopping at the first hit, so the outermost personal geodatabase
  // decides. If P is one in /data, then /data/P/roads becomes /data, while a path without one
  // comes back merely absolute and cleaned.
  QString outside = QDir::cleanPath(QDir().absoluteFilePath(path));
  for (QFileInfo file(outside); !file.isRoot(); file = QFileInfo(file.path())) {
    if (IsPersonalGeodatabase(file)) outside = file.path();
  }
  return outside;
}

void RefusePersonalGeodatabase(const QString& path) {
  // Both sides are made absolute and cleaned alike, so a relative path or a trailing slash does
  // not count as a difference.
  if (OutsidePersonalGeodatabase(path) == QDir::cleanPath(QDir().absoluteFilePath(path))) return;
  throw Error(ErrorNumber::kFileAccess,
              "A personal geodatabase can be read, but not written: " + path.toStdString() + ".");
}

CatalogLocation ExistingLocation(const QString& path) {
  // Comes before At, which would accept a personal geodatabase as a place and open it.
  RefusePersonalGeodatabase(path);
  if (const auto location = CatalogLocation::At(path.toStdString())) return *location;
  throw Error(ErrorNumber::kFileAccess,
              "There is no folder, geodatabase or feature dataset at " + path.toStdString() + ".");
}

class CatalogDialog : public QDialog {
 public:
  explicit CatalogDialog(const CatalogSaveOptions& options) {
    setObjectName("CatalogDialog");
    setWindowTitle(ToQt(options.title));
    cmdSave_->setText(ToQt(options.buttonCaption));
    Arrange();
    Connect();
    // Needs the signals and widgets set up above. If even the nearest place cannot be listed, the
    // dialog still opens and shows the reason.
    Attempt([&] {
      GoTo(CatalogLocation::Nearest(
          OutsidePersonalGeodatabase(ToQt(options.startingLocation)).toStdString()));
    });
    txtName_->setText(ToQt(options.name));
    // An empty name leaves the box's text unchanged, so textChanged does not fire and the button
    // has to be set here.
    cmdSave_->setEnabled(!TypedName().isEmpty());
    txtName_->selectAll();
    txtName_->setFocus();
  }

  CatalogChoice choice() const {
    return {location_.Category(), location_.workspacePath, location_.featureDataset,
            TypedName().toStdString()};
  }

  // The Save button reaches this override because accept is virtual. An error in Save leaves the
  // dialog open.
  void accept() override {
    Attempt([this] { Save(); });
  }

 private:
  // Runs in the initialisers of the widget members, before the constructor's body. Their order of
  // declaration is thus the order of creation, which Qt takes as the tab order.
  template <typename Widget>
  Widget* Add(const char* name) {
    auto* widget = new Widget(this);
    widget->setObjectName(name);
    return widget;
  }

  void Arrange() {
    cmdUp_->setText("&Up");
    cmdUp_->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    cmdCancel_->setText("Cancel");
    // Enter belongs to the box or the list that has the focus.
    for (QPushButton* button : {cmdUp_, cmdSave_, cmdCancel_}) button->setAutoDefault(false);
    lblProblem_->setTextFormat(Qt::PlainText);
    lblProblem_->setWordWrap(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("Look in:"), 0, 0);
    grid->addWidget(txtLocation_, 0, 1);
    grid->addWidget(cmdUp_, 0, 2);
    grid->addWidget(lbxContents_, 1, 0, 1, 3);
    grid->addWidget(new QLabel("Name:"), 2, 0);
    grid->addWidget(txtName_, 2, 1);
    grid->addWidget(cmdSave_, 2, 2);
    grid->addWidget(lblProblem_, 3, 0, 1, 2);
    grid->addWidget(cmdCancel_, 3, 2);
    resize(580, 400);
  }

  void Connect() {
    connect(txtLocation_, &QLineEdit::returnPressed, [this] { Open(txtLocation_->text()); });
    connect(cmdUp_, &QPushButton::clicked, [this] { Open(".."); });
    connect(lbxContents_, &QListWidget::currentRowChanged, [this](int row) {
      // The row is -1 when the list has no current entry, and entries_ must not be indexed with
      // that.
      if (row >= 0 && IsFeatureClass(row)) txtName_->setText(ToQt(entries_[row].name));
    });
    connect(lbxContents_, &QListWidget::activated, [this](const QModelIndex& entry) {
      if (!IsFeatureClass(entry.row())) Open(ToQt(entries_[entry.row()].name));
    });
    connect(txtName_, &QLineEdit::textChanged,
            [this] { cmdSave_->setEnabled(!TypedName().isEmpty()); });
    // Goes through the button, because click does nothing while it is disabled: Enter cannot save
    // an empty name.
    connect(txtName_, &QLineEdit::returnPressed, cmdSave_, &QPushButton::click);
    connect(cmdSave_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
  }

  bool IsFeatureClass(int row) const {
    return entries_[row].kind == CatalogEntry::Kind::kFeatureClass;
  }

  QString TypedName() const { return txtName_->text().trimmed(); }

  /// A relative path starts from the present location.
  QString Resolve(const QString& path) const {
    // An absolute path replaces the location altogether. From /data/towns, ".." gives /data and
    // "new" gives /data/towns/new.
    return QDir::cleanPath(QDir(ToQt(location_.Path())).filePath(path));
  }

  // Every step that can fail on a user's input runs in here, since Qt does not support exceptions
  // that leave a signal's handler. The old message goes first, so a step that succeeds leaves none
  // behind.
  void Attempt(const Handler& step) {
    lblProblem_->clear();
    try {
      step();
    } catch (...) {
      lblProblem_->setText(CurrentError().what());
    }
  }

  void Open(const QString& path) {
    Attempt([&] { GoTo(ExistingLocation(Resolve(path))); });
  }

  void GoTo(const CatalogLocation& location) {
    // Reading the entries may throw, so it happens before anything changes; on failure the dialog
    // still shows the former place.
    std::vector<CatalogEntry> entries = location.Entries();
    // An entry's kind does not tell personal geodatabases from file geodatabases, so the path is
    // looked at again.
    std::erase_if(entries, [&](const CatalogEntry& entry) {
      return entry.kind == CatalogEntry::Kind::kGeodatabase &&
             IsPersonalGeodatabase(
                 QFileInfo(QDir(ToQt(location.Path())).filePath(ToQt(entry.name))));
    });
    // Keeps the handler of currentRowChanged from overwriting the typed name while the list and
    // entries_ are out of step.
    const QSignalBlocker quiet(lbxContents_);
    lbxContents_->clear();
    entries_ = std::move(entries);
    location_ = location;
    for (const CatalogEntry& entry : entries_) {
      const QIcon icon(ToQt(PictureOf(entry.kind).ResourcePath()));
      lbxContents_->addItem(new QListWidgetItem(icon, ToQt(entry.name)));
    }
    txtLocation_->setText(ToQt(location_.Path()));
    cmdUp_->setEnabled(!QDir(ToQt(location_.Path())).isRoot());
  }

  /// As in any save dialog, the name may come with a path, and that of a place leads into it.
  void Save() {
    // The user may have typed a location without pressing Enter. It has to take effect first,
    // because a relative name is resolved against it.
    if (txtLocation_->text() != ToQt(location_.Path())) {
      GoTo(ExistingLocation(Resolve(txtLocation_->text())));
    }
    const QFileInfo target(Resolve(TypedName()));
    RefusePersonalGeodatabase(target.filePath());
    // Resolve strips a trailing slash, so the typed text is tested for it. "towns/" must therefore
    // be an existing place, or ExistingLocation throws, whereas "towns" may also be a new name.
    if (TypedName().endsWith('/') || CatalogLocation::At(target.filePath().toStdString())) {
      GoTo(ExistingLocation(target.filePath()));
      txtName_->clear();
      return;
    }
    // Splits a name that came with a path: in /data, "towns/roads" yields the location /data/towns
    // and the name roads. choice() reads both after the dialog has closed, so they must be set
    // before accept.
    location_ = ExistingLocation(target.path());
    txtName_->setText(target.fileName());
    // Qualified, because a plain accept would call the override and so Save again.
    QDialog::accept();
  }

  CatalogLocation location_;
  std::vector<CatalogEntry> entries_;

  QLineEdit* txtLocation_ = Add<QLineEdit>("txtLocation");
  QPushButton* cmdUp_ = Add<QPushButton>("cmdUp");
  QListWidget* lbxContents_ = Add<QListWidget>("lbxContents");
  QLineEdit* txtName_ = Add<QLineEdit>("txtName");
  QPushButton* cmdSave_ = Add<QPushButton>("cmdSave");
  QPushButton* cmdCancel_ = Add<QPushButton>("cmdCancel");
  QLabel* lblProblem_ = Add<QLabel>("lblProblem");
};

}  // namespace

std::optional<CatalogChoice> ShowCatalogSaveDialog(const CatalogSaveOptions& options) {
  CatalogDialog dialog(options);
  return RunDialog(dialog) ? std::optional(dialog.choice()) : std::nullopt;
}

}  // namespace vantorel
