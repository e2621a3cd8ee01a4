/*
 * Backs the two list controls with Qt widgets and turns their signals into onClick, run through
 * the form's Raise. A user's click on the entry that is already chosen also raises onClick, though
 * Qt reports no change for it; each widget subclass detects that case. Choosing another entry from
 * code raises onClick as well, while adding entries, clearing and going back to no entry stay
 * silent. Indexes from callers pass through Checked before they reach Qt.
 */
#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <utility>

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Toolkit.h"
#include "platform/os/Error.h"

namespace vantorel {
namespace {

class DropDownWidget : public QComboBox {
 public:
  explicit DropDownWidget(QWidget* parent) : QComboBox(parent) {
    // Leaves out focus by wheel, which a combo box has by default. With it, turning the wheel over
    // the list would give it the focus and defeat the test in wheelEvent.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(16);
    view();  // Made now, so that it gets the forms' look with the rest.
  }

  void showPopup() override {
    // Widens the popup to its longest entry plus both frame edges and a scroll bar, so that a
    // narrow box does not cut its entries: 120 + 2 * 1 + 16 gives 138 pixels.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                            view()->verticalScrollBar()->sizeHint().width());
    unchangedSincePopup = true;
    QComboBox::showPopup();
  }

  bool unchangedSincePopup = false;

 private:
  // A wheel that passes over the list must not change the choice unnoticed.
  void wheelEvent(QWheelEvent* event) override {
    if (hasFocus()) {
      QComboBox::wheelEvent(event);
    } else {
      // An ignored event goes on to the parent, which can scroll instead.
      event->ignore();
    }
  }
};

class ListWidget : public QListWidget {
 public:
  using QListWidget::QListWidget;

  Handler onChosenAgain;

 private:
  void mousePressEvent(QMouseEvent* event) override {
    const QListWidgetItem* pressed = itemAt(event->position().toPoint());
    // Must be worked out before the base class handles the press, which selects the item and would
    // make a first click look like a repeated one. A press on a selected entry of a single-choice
    // list changes no selection, so only one of the two routes to onClick fires.
    const bool again = selectionMode() == SingleSelection && event->button() == Qt::LeftButton &&
                       pressed && pressed->isSelected();
    QListWidget::mousePressEvent(event);
    if (again) onChosenAgain();
  }

  // The user can replace a single choice, but not take it back, for which there is no event.
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    const auto command = QListWidget::selectionCommand(index, event);
    // Covers a Ctrl-click on the chosen entry and a press where there is no entry. SetIndex can
    // still clear the choice, because it acts on the selection model directly.
    const bool takesBack = !index.isValid() || command.testFlag(QItemSelectionModel::Deselect);
    return selectionMode() == SingleSelection && takesBack ? QItemSelectionModel::NoUpdate
                                                           : command;
  }
};

// The cast is unchecked and holds because ComboBox's constructor creates this very widget. AsList
// relies on ListBox in the same way.
DropDownWidget& AsDropDown(const Control& control) {
  return static_cast<DropDownWidget&>(control.widget());
}

ListWidget& AsList(const Control& control) { return static_cast<ListWidget&>(control.widget()); }

/// Returns `index`, when the list has such an entry.
int Checked(const ListControl& list, int index) {
  // With three entries, 0 to 2 pass and 3 throws; an empty list accepts no index. Callers that
  // allow kNoEntry test for it first.
  if (index >= 0 && index < list.count()) return index;
  throw Error(ErrorNumber::kOutOfRange, "The list " + list.widget().objectName().toStdString() +
                                            " has " + std::to_string(list.count()) +
                                            " entries, and none at " + std::to_string(index) + ".");
}

}  // namespace

ComboBox::ComboBox(Form& form, const std::string& name, const Bounds& bounds)
    : ListControl(form, new DropDownWidget(&form.widget()), name, bounds) {
  SetBackColor(kWhite);
  DropDownWidget& list = AsDropDown(*this);
  // Qt emits currentIndexChanged before activated. A new choice therefore clears the flag and
  // raises onClick here, and the second slot stays quiet; choosing the same entry again emits
  // activated alone, which finds the flag still set.
  QObject::connect(&list, &QComboBox::currentIndexChanged, [this, &list](int chosen) {
    list.unchangedSincePopup = false;
    if (chosen != kNoEntry) container().Raise(onClick);
  });
  QObject::connect(&list, &QComboBox::activated, [this, &list] {
    if (std::exchange(list.unchangedSincePopup, false)) container().Raise(onClick);
  });
}

int ComboBox::count() const { return AsDropDown(*this).count(); }

std::string ComboBox::ItemText(int index) const {
  return AsDropDown(*this).itemText(Checked(*this, index)).toStdString();
}

void ComboBox::AddItem(const std::string& text) {
  // Qt would choose the first entry by itself.
  QComboBox& list = AsDropDown(*this);
  // Without the blocker, the first entry of an empty list would be chosen and unchosen again, and
  // the first of these changes would raise onClick.
  const QSignalBlocker quiet(list);
  const int chosen = list.currentIndex();
  list.addItem(ToQt(text));
  list.setCurrentIndex(chosen);
}

// Needs no blocker, since the constructor's slot raises nothing for a change to no entry.
void ComboBox::Clear() { AsDropDown(*this).clear(); }

int ComboBox::index() const { return AsDropDown(*this).currentIndex(); }

void ComboBox::SetIndex(int index) {
  AsDropDown(*this).setCurrentIndex(index == kNoEntry ? index : Checked(*this, index));
}

ListBox::ListBox(Form& form, const std::string& name, const Bounds& bounds, Selection selection)
    : ListControl(form, new ListWidget(&form.widget()), name, bounds) {
  ListWidget& list = AsList(*this);
  list.onChosenAgain = [this] { container().Raise(onClick); };
  list.setSelectionMode(selection == Selection::kSingle ? QListWidget::SingleSelection
                                                        : QListWidget::MultiSelection);
  QObject::connect(&list, &QListWidget::itemSelectionChanged,
                   [this] { container().Raise(onClick); });
}

int ListBox::count() const { return AsList(*this).count(); }

std::string ListBox::ItemText(int index) const {
  return AsList(*this).item(Checked(*this, index))->text().toStdString();
}

void ListBox::AddItem(const std::string& text) { AsList(*this).addItem(ToQt(text)); }

void ListBox::Clear() {
  // Clearing drops the selection, which would otherwise raise onClick while the list is being
  // emptied.
  const QSignalBlocker quiet(widget());
  AsList(*this).clear();
}

int ListBox::index() const {
  const QModelIndexList chosen = AsList(*this).selectionModel()->selectedIndexes();
  // Reads the selection and not the current row, which can exist without being selected. With
  // several entries selected this is the last that the model lists, and the model does not sort
  // them.
  return chosen.isEmpty() ? kNoEntry : chosen.back().row();
}

void ListBox::SetIndex(int index) {
  QListWidget& list = AsList(*this);
  if (index == kNoEntry) {
    const QSignalBlocker quiet(list);
    list.selectionModel()->clear();
    return;
  }
  // Scrolls before choosing, because the choice can raise onClick and a handler may change the
  // list, after which the index could be stale.
  list.scrollToItem(list.item(Checked(*this, index)));
  // Replaces the whole selection, in a list of multiple choice too. An entry that is already the
  // only one selected raises no onClick.
  list.setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

bool ListBox::IsSelected(int index) const {
  return AsList(*this).item(Checked(*this, index))->isSelected();
}

void ListBox::SetSelected(int index, bool selected) {
  // A real change raises onClick just as the user's click does, so a loop over many entries runs
  // the handler once for each that changes.
  AsList(*this).item(Checked(*this, index))->setSelected(selected);
}

}  // namespace vantorel
