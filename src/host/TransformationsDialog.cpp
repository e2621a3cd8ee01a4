/*
 * Lets the user pick two geographic systems, see the predefined transformations between them, and
 * set or remove transformations on the document's focus map. The systems are gathered once, when
 * the dialog opens; a change of either system box lists the candidates anew. Setting and removing
 * both end in MapChanged, which marks the document, refreshes the view and rebuilds the list in
 * use. The code finds objects by the current index of a widget, so each vector must keep the order
 * of the widget it belongs to.
 */
#include "host/TransformationsDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <algorithm>

#include "host/LayerCache.h"
#include "host/Messages.h"

namespace vantorel::host {
namespace {

/// Those of the map and its layers, and the satellite receivers', each once. The registry knows
/// transformations only for systems that have a code.
std::vector<SpatialReferencePtr> GeographicSystemsOf(const Map& map) {
  std::vector<SpatialReferencePtr> systems;
  const auto add = [&](const SpatialReferencePtr& system) {
    if (!IsKnown(system)) return;
    const SpatialReferencePtr geographic = system->GeographicSystem();
    const int code = geographic->factoryCode();
    // Duplicates are recognised by code and not by pointer, so two objects for the same system
    // give one entry.
    if (code != 0 && std::ranges::count(systems, code, &SpatialReference::factoryCode) == 0) {
      systems.push_back(geographic);
    }
  };
  add(map.spatialReference);
  for (const auto& layer : SoundFeatureLayers(map)) add(layer->featureClass().spatialReference());
  // This system is asked for whatever the map holds. ListCandidates indexes the result without a
  // check and so needs at least one entry.
  add(SpatialReference::FromCode(kWgs84Code));
  return systems;
}

QString Describe(const GeoTransformation& transformation) {
  return Qs(transformation.name + " (" + std::to_string(transformation.code) + ")");
}

/// A document may bring one that was set where its grid is installed: the tools pass it over.
void AddInUse(QListWidget& list, const GeoTransformation& transformation) {
  if (CanRunHere(transformation)) {
    list.addItem(Describe(transformation));
    return;
  }
  auto* item = new QListWidgetItem(Describe(transformation) + ": cannot run here", &list);
  item->setToolTip("Its grid is not installed on this computer, so the tools pass over it.");
}

}  // namespace

TransformationsDialog::TransformationsDialog(MapDocument& document, QWidget* parent)
    : QDialog(parent), document_(document), systems_(GeographicSystemsOf(document.focusMap)) {
  setObjectName("transformationsDialog");
  setWindowTitle("Geographic Transformations");
  inUseList_->setObjectName("inUse");
  set_->setObjectName("set");
  remove_->setObjectName("remove");
  candidateList_->setObjectName("candidates");
  candidateList_->setPlaceholderText("None is known between these two");
  LayOut();

  for (QComboBox* side : {from_, to_}) {
    for (const SpatialReferencePtr& system : systems_) side->addItem(Qs(system->name()));
  }
  // With two or more systems the second box starts at the second entry; with a single one, min(1,
  // 0) = 0 stays on it.
  to_->setCurrentIndex(std::min(1, to_->count() - 1));
  // The signals are connected after both boxes are filled. Adding the first item moves a box's
  // index from -1 to 0, and ListCandidates would then look up the -1 of the box that is still
  // empty.
  for (QComboBox* side : {from_, to_}) {
    connect(side, &QComboBox::currentIndexChanged, this,
            [this] { Attempt([this] { ListCandidates(); }); });
  }
  connect(set_, &QPushButton::clicked, this, [this] { Attempt([this] { SetCandidate(); }); });
  connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
  ListInUse();
  ListCandidates();
}

void TransformationsDialog::LayOut() {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // In a dialog, push buttons are auto-default, so the Return key could otherwise set or remove a
  // transformation.
  for (QPushButton* button : {set_, remove_}) button->setAutoDefault(false);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel("The map and the tools use these between datums:"), 0, 0, 1, 3);
  grid->addWidget(inUseList_, 1, 0, 1, 2);
  grid->addWidget(remove_, 1, 2, Qt::AlignTop);
  int row = 2;
  for (const auto& [label, list] :
       {std::pair("Between:", from_), std::pair("and:", to_), std::pair("use:", candidateList_)}) {
    grid->addWidget(new QLabel(label), row, 0, Qt::AlignRight);
    grid->addWidget(list, row++, 1);
  }
  // The loop fills rows 2 to 4 and leaves `row` at 5, so this button stands beside the candidates
  // in row 4 and the button box comes below in row 5.
  grid->addWidget(set_, row - 1, 2);
  grid->addWidget(buttons, row, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  resize(560, 320);
}

void TransformationsDialog::ListInUse() {
  inUse_.clear();
  inUseList_->clear();
  for (const auto& [transformation, direction] : document_.focusMap.transformations.pairs()) {
    // A transformation set by SetCandidate is stored for both directions and may turn up once for
    // each, but is listed once. Skipping it before both the vector and the widget grow keeps their
    // rows equal.
    if (std::ranges::count(inUse_, transformation->code, &GeoTransformation::code) > 0) continue;
    inUse_.push_back(transformation);
    AddInUse(*inUseList_, *transformation);
  }
  // An empty list has no row 0 to select, so its current row stays -1, which RemoveSelected checks
  // for.
  inUseList_->setCurrentRow(0);
  remove_->setEnabled(!inUse_.empty());
}

void TransformationsDialog::ListCandidates() {
  candidates_ = PredefinedTransformations(systems_[from_->currentIndex()]->factoryCode(),
                                          systems_[to_->currentIndex()]->factoryCode());
  candidateList_->clear();
  for (const auto& candidate : candidates_) candidateList_->addItem(Describe(*candidate));
  candidateList_->setCurrentIndex(0);
  set_->setEnabled(!candidates_.empty());
}

void TransformationsDialog::SetCandidate() {
  for (const auto direction : {TransformDirection::kForward, TransformDirection::kReverse}) {
    // at() throws for the index -1 of an empty box, where operator[] would read out of bounds.
    document_.focusMap.transformations.Set(direction,
                                           candidates_.at(candidateList_->currentIndex()));
  }
  MapChanged();
}

void TransformationsDialog::RemoveSelected() {
  if (inUseList_->currentRow() < 0) return;
  // inUse_ still holds the pointer during this call; the rebuild in MapChanged drops it only
  // afterwards.
  document_.focusMap.transformations.Remove(*inUse_[inUseList_->currentRow()]);
  MapChanged();
}

void TransformationsDialog::MapChanged() {
  document_.changed = true;
  document_.activeView.Refresh();
  ListInUse();
}

}  // namespace vantorel::host
