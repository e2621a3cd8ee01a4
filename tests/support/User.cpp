/*
 * Answers modal windows from inside their own event loops, while the test is still waiting in the
 * call that opened them. The expecting methods all end in ExpectWindow, which queues a window name
 * and a script, so they must run before that call. The Watcher sees a modal window being shown and
 * has Attend compare it with the front of the queue and run its script. A script may itself cause
 * another window, which is matched with the next expectation.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include "support/Ui.h"

namespace vantorel::test {
namespace {

constexpr char kMessageBox[] = "MsgBox";

QMessageBox::StandardButton ButtonFor(MsgBoxResult answer) {
  switch (answer) {
    case MsgBoxResult::kCancel: return QMessageBox::Cancel;
    case MsgBoxResult::kYes: return QMessageBox::Yes;
    case MsgBoxResult::kNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

// A dialog that refuses the path stays open after accept(). That fails the test here, and Attend
// closes the dialog afterwards.
void Accept(const Ui& dialog) {
  static_cast<QDialog&>(dialog.window()).accept();
  EXPECT_FALSE(dialog.IsOpen()) << dialog.Title() << " did not take the path";
}

}  // namespace

/// Calls the user from within the loop of every modal window that opens.
class User::Watcher : public QObject {
 public:
  // The filter sits on the application to see every widget's events, so the QApplication must
  // exist before a User does.
  explicit Watcher(User& user) : user_(user) { qApp->installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    const QPointer<QWidget> window = qobject_cast<QWidget*>(watched);
    if (window && window->isWindow() && window->isModal()) {
      // During the show event the window's own loop is not running yet; a zero timer fires once it
      // is. The context object drops the call if the Watcher goes first, and the QPointer covers a
      // window destroyed in between.
      QTimer::singleShot(0, this, [this, window] {
        if (window && window->isVisible()) user_.Attend(*window);
      });
    }
    return false;
  }

 private:
  User& user_;
};

User::User() : watcher_(std::make_unique<Watcher>(*this)) {}

User::~User() {
  for (const Expectation& missed : expected_) ADD_FAILURE() << "Never opened: " << missed.window;
}

void User::ExpectMessage(TextMatcher text, MsgBoxResult answer) {
  ExpectMessage(testing::_, std::move(text), answer);
}

void User::ExpectMessage(TextMatcher title, TextMatcher text, MsgBoxResult answer) {
  // Everything is captured by value because the script runs long after this call returns. Attend
  // records the box before it runs the script, so messages_.back() is the box being answered.
  ExpectWindow(kMessageBox, [=, this](const Ui& box) {
    EXPECT_THAT(messages_.back().title, title);
    EXPECT_THAT(messages_.back().text, text);
    QAbstractButton* button = static_cast<QMessageBox&>(box.window()).button(ButtonFor(answer));
    ASSERT_TRUE(button) << "No such answer to: " << messages_.back().text;
    button->click();
  });
}

void User::ExpectWindow(const std::string& name, Script script) {
  expected_.push_back({name, std::move(script)});
}

void User::ExpectSaveFile(std::optional<std::string> path, Script look) {
  ExpectWindow("SaveFileDialog", [=](const Ui& dialog) {
    if (look) look(dialog);
    // With no path the dialog is left open, and Attend closes it, which cancels it.
    if (!path) return;
    dialog.Paste("fileNameEdit", *path);
    Accept(dialog);
  });
}

void User::ExpectCatalogSave(std::optional<std::string> path, Script look) {
  ExpectWindow("CatalogDialog", [=](const Ui& dialog) {
    if (look) look(dialog);
    if (!path) return;
    dialog.Paste("txtName", *path);
    Accept(dialog);
  });
}

void User::ExpectPrint(std::optional<std::string> pdfPath) {
  ExpectWindow("PrintDialog", [=](const Ui& dialog) {
    if (!pdfPath) return;
    auto& printers = static_cast<QComboBox&>(dialog.Find("printers"));
    printers.setCurrentIndex(printers.count() - 1);  // The last one prints to a file.
    dialog.Paste("filename", *pdfPath);
    Accept(dialog);
  });
}

void User::Attend(QWidget& window) {
  const Ui ui(window);
  std::string name = window.objectName().toStdString();
  std::string text;
  // Message boxes go by one fixed name, and are recorded even when nobody expected them.
  if (const auto* box = qobject_cast<QMessageBox*>(&window)) {
    name = kMessageBox;
    text = box->text().toStdString();
    messages_.push_back({ui.Title(), text});
  }
  // A window that does not match leaves the expectation in the queue, where it can still be met
  // later.
  if (expected_.empty() || expected_.front().window != name) {
    ADD_FAILURE() << "Not expected: " << name << " \"" << ui.Title() << "\" " << text;
  } else {
    // Taken off the queue before it runs, so that a window opened by the script meets the next
    // expectation and not this one again.
    const Script script = std::move(expected_.front().script);
    expected_.pop_front();
    try {
      if (script) script(ui);
    } catch (const std::exception& failure) {
      ADD_FAILURE() << "In " << name << ": " << failure.what();
    }
  }
  // A window left open would keep its loop running and the test waiting.
  if (ui.IsOpen()) {
    window.setEnabled(true);
    window.close();
  }
}

}  // namespace vantorel::test
