/*
 * Lays out the panes of the status bar and fills them by two routes. Changes to message and
 * progress are noted first and painted by one queued call, so a burst of notes costs a single
 * update. Selection count, system and mouse position are written directly when their methods run.
 * Status and map are held by reference and must outlive the panel.
 */
#include "host/StatusPanel.h"

#include "host/Messages.h"
#include "host/Picking.h"
#include "platform/os/Numbers.h"

namespace vantorel::host {
namespace {

/// The bar counts in 32 bits, the application in 64.
constexpr int kProgressSteps = 200;

}  // namespace

StatusPanel::StatusPanel(const StatusBar& status, const Map& map, QWidget* parent)
    : QStatusBar(parent), status_(status), map_(map) {
  setSizeGripEnabled(false);
  // A long message must not widen the window.
  message_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  progress_->setObjectName("statusProgress");
  progress_->setRange(0, kProgressSteps);
  progress_->setFixedSize(220, fontMetrics().height() + 2);
  addWidget(message_, 1);
  for (QWidget* pane : QWidgetList{progress_, selected_, position_, system_}) {
    addPermanentWidget(pane);
  }
  progress_->hide();
}

QLabel* StatusPanel::NewPane(const char* name) {
  auto* pane = new QLabel(this);
  pane->setObjectName(name);
  pane->setTextFormat(Qt::PlainText);
  pane->setContentsMargins(8, 2, 8, 2);
  return pane;
}

void StatusPanel::NoteChange() {
  // The exchange raises the flag and returns its old value, so only the first note queues a call.
  // ShowStatus lowers the flag before it reads the status, so a later note queues a new one.
  if (std::exchange(changeNoted_, true)) return;
  QMetaObject::invokeMethod(
      this, [this] { ShowStatus(); }, Qt::QueuedConnection);
}

void StatusPanel::ShowStatus() {
  changeNoted_ = false;
  clearMessage();  // A button's hint would cover the pane.
  const StatusBar::ProgressBar& bar = status_.progressBar();
  message_->setText(Qs(bar.visible ? bar.message : status_.message()));
  progress_->setVisible(bar.visible);
  // Multiplying before dividing keeps the fraction: position 50 of 80 gives 200 * 50 / 80 = 125
  // steps. A maximum of zero shows an empty bar instead of being divided by.
  progress_->setValue(
      bar.maximum > 0 ? static_cast<int>(kProgressSteps * bar.position / bar.maximum) : 0);
}

void StatusPanel::Synchronize() {
  const auto count = static_cast<std::int64_t>(SelectedCount(map_));
  selected_->setText(count > 0 ? Qs(GroupedText(count) + " selected") : QString());
  system_->setText(map_.spatialReference ? Qs(NameOf(map_.spatialReference)) : QString());
}

void StatusPanel::ShowPosition(std::optional<XY> position) {
  if (!position || !map_.spatialReference) return position_->clear();
  // Geographic coordinates are in degrees, where the sixth decimal is about a tenth of a metre on
  // the ground.
  const int decimals = IsGeographic(map_.spatialReference) ? 6 : 2;
  position_->setText(
      Qs("X " + FixedText(position->x, decimals) + "   Y " + FixedText(position->y, decimals)));
}

}  // namespace vantorel::host
