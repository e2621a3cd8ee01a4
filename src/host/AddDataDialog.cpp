/*
 * Lets the user browse to data and collects the chosen paths. GoTo lists a place and records it in
 * location_, against which PathOf resolves list entries, typed text and "..". A double-click leads
 * to Enter and the Add button to AddChosen; both either browse on through GoTo or fill
 * chosenPaths_ and accept the dialog.
 */
#include "host/AddDataDialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "host/DataSources.h"
#include "host/Icons.h"
#include "host/Messages.h"

namespace vantorel::host {
namespace {

// Each list item carries its kind as an int under this role, so IsFolder need not look at the
// disk.
constexpr int kKindRole = Qt::UserRole;

Glyph GlyphOf(CatalogEntry::Kind kind) {
  if (kind == CatalogEntry::Kind::kFolder) return Glyph::kFolder;
  return kind == CatalogEntry::Kind::kGeodatabase ? Glyph::kGeodatabase : Glyph::kFeatureClass;
}

bool IsFolder(const QListWidgetItem& item) {
  return item.data(kKindRole).toInt() == static_cast<int>(CatalogEntry::Kind::kFolder);
}

}  // namespace

AddDataDialog::AddDataDialog(const std::string& location, QWidget* parent) : QDialog(parent) {
  setObjectName("addDataDialog");
  setWindowTitle("Add Data");
  path_->setObjectName("path");
  entries_->setObjectName("entries");
  entries_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  entries_->setIconSize({20, 20});
  LayOut();

  // Typing drops the selection, so AddChosen then takes the typed path. textEdited does not fire
  // for setText, so GoTo's own update of the box does not count as typing.
  connect(path_, &QLineEdit::textEdited, entries_, &QListWidget::clearSelection);
  connect(entries_, &QListWidget::itemDoubleClicked, this,
          [this](const QListWidgetItem* item) { Enter(PathOf(item->text())); });
  GoTo(location);
}

void AddDataDialog::LayOut() {
  auto* up = new QToolButton(this);
  up->setIcon(IconOf(Glyph::kUp));
  up->setToolTip("Up one level");
  connect(up, &QToolButton::clicked, this, [this] { GoTo(PathOf("..")); });

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  buttons->addButton("&Add", QDialogButtonBox::AcceptRole)->setObjectName("add");
  // Goes to AddChosen rather than straight to accept, because Add on a single folder opens it and
  // keeps the dialog up.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { AddChosen(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* hint =
      new QLabel("Add a geodatabase whole, or double-click it to choose among its classes.");
  auto* grid = new QGridLayout(this);
  grid->addWidget(path_, 0, 0);
  grid->addWidget(up, 0, 1);
  grid->addWidget(entries_, 1, 0, 1, 2);
  grid->addWidget(hint, 2, 0, 1, 2);
  grid->addWidget(buttons, 3, 0, 1, 2);
  resize(560, 420);
}

void AddDataDialog::GoTo(const std::string& location) {
  Attempt([&] {
    // Listed before any member or widget changes: if this throws, the old place stays on show and
    // location_ still matches it.
    const std::vector<CatalogEntry> entries = ListData(location);
    location_ = location;
    path_->setText(Qs(location));
    entries_->clear();
    for (const CatalogEntry& entry : entries) {
      auto* item = new QListWidgetItem(IconOf(GlyphOf(entry.kind)), Qs(entry.name), entries_);
      item->setData(kKindRole, static_cast<int>(entry.kind));
    }
  });
}

void AddDataDialog::Enter(const std::string& path) {
  if (HoldsData(path)) return GoTo(path);
  chosenPaths_ = {path};
  accept();
}

void AddDataDialog::AddChosen() {
  const QList<QListWidgetItem*> items = entries_->selectedItems();
  if (items.isEmpty()) return Enter(PathOf(path_->text()));
  // A lone folder is opened. A lone geodatabase is added whole, and so is a folder selected
  // together with other items.
  if (items.size() == 1 && IsFolder(*items.front())) return GoTo(PathOf(items.front()->text()));
  for (const QListWidgetItem* item : items) chosenPaths_.push_back(PathOf(item->text()));
  accept();
}

std::string AddDataDialog::PathOf(const QString& name) const {
  // An absolute name overrides location_, and a relative one is joined to it. From /data/survey,
  // ".." becomes /data/survey/.. and is cleaned to /data.
  return QDir::cleanPath(QDir(Qs(location_)).absoluteFilePath(name)).toStdString();
}

}  // namespace vantorel::host
