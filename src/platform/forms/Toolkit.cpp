/*
 * Holds the helpers that the forms share over Qt: conversion from twips and fonts, a fixed light
 * look, event filters, and the stacking of windows. The host's window is kept in one variable, set
 * through SetOwnerWindow; the screen and the front window fall back on it, or on the primary
 * screen and null when there is none. RunDialog joins these parts to place a dialog above whatever
 * the user is working in.
 */
#include "platform/forms/Toolkit.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QProxyStyle>
#include <QWindow>
#include <cmath>

#include "platform/forms/Form.h"

namespace vantorel {
namespace {

// Turns null by itself when the window is destroyed, so no stale pointer is handed out.
QPointer<QWidget> ownerWindow;

class FormStyle : public QProxyStyle {
 public:
  // The application becomes the parent and deletes the style, so it must exist before the first
  // style is made.
  FormStyle() : QProxyStyle("Fusion") { setParent(qApp); }

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    switch (hint) {
      case SH_ComboBox_Popup:  // A list that drops down, not a menu that covers the control.
      case SH_EtchDisabledText: return 0;
      default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
  }
};

QPalette LightPalette() {
  const QColor face(240, 240, 240);
  QPalette palette(Qt::black, face, Qt::white, QColor(160, 160, 160), QColor(184, 184, 184),
                   Qt::black, Qt::white, Qt::white, face);
  palette.setColor(QPalette::Highlight, QColor(42, 112, 184));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, Qt::black);
    palette.setColor(QPalette::Inactive, role, Qt::black);
    // The constructor gives every state the same text colour, so disabled text needs its own to
    // look disabled.
    palette.setColor(QPalette::Disabled, role, QColor(140, 140, 140));
  }
  // Roles that count as not set would be taken from the desktop's palette.
  palette.setResolveMask(~QPalette::ResolveMask{0});
  return palette;
}

class EventFilter : public QObject {
 public:
  // As a child of the watched widget, the filter is deleted with it; no caller has to keep or
  // remove it.
  EventFilter(QObject& watched, std::function<bool(QEvent&)> filter)
      : QObject(&watched), filter_(std::move(filter)) {}

  bool eventFilter(QObject*, QEvent* event) override { return filter_(*event); }

 private:
  std::function<bool(QEvent&)> filter_;
};

}  // namespace

int ToPixels(int twips) { return qRound(static_cast<double>(twips) / kTwipsPerPixel); }

QSize ToPixels(Size twips) { return {ToPixels(twips.width), ToPixels(twips.height)}; }

QRect ToPixels(const Bounds& twips) {
  // Position and size are rounded separately, so a right edge can differ by a pixel from its own
  // rounded value.
  return {ToPixels(twips.left), ToPixels(twips.top), ToPixels(twips.width), ToPixels(twips.height)};
}

QString InstalledFamily(const std::string& family) {
  // Names are compared exactly, case included; one that is not listed here is passed on to Qt as
  // it is.
  if (family.empty() || family == "Arial" || family == "MS Sans Serif") return "Liberation Sans";
  return family == "Courier New" ? "Liberation Mono" : ToQt(family);
}

QFont ToQt(const Font& font) {
  QFont result(InstalledFamily(font.family));
  result.setPixelSize(qRound(font.points * kTwipsPerPoint / kTwipsPerPixel));
  result.setBold(font.bold);
  result.setItalic(false);
  return result;
}

void ApplyFormLook(QWidget& widget) {
  static QStyle* const style = new FormStyle;
  widget.setStyle(style);
  // Unlike palette and font, a style does not pass from a widget to its children. Parts added
  // after this call do not get it.
  for (QWidget* part : widget.findChildren<QWidget*>()) part->setStyle(style);
  widget.setPalette(LightPalette());
  widget.setFont(ToQt(Font{}));
}

void FilterEvents(QWidget& widget, std::function<bool(QEvent&)> filter) {
  widget.installEventFilter(new EventFilter(widget, std::move(filter)));
}

void SetOwnerWindow(QWidget* window) { ownerWindow = window; }

QWidget* OwnerWindow() { return ownerWindow; }

QScreen& OwnerScreen() {
  return ownerWindow ? *ownerWindow->screen() : *QApplication::primaryScreen();
}

QWidget* FrontWindow() {
  // A modal window comes first because it blocks input to the others.
  for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
    if (window && window->isVisible()) return window;
  }
  return ownerWindow;
}

void KeepAbove(QWidget& window, QWidget* owner) {
  window.setAttribute(Qt::WA_QuitOnClose, false);
  if (!owner) return;
  if (owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    window.setWindowFlag(Qt::WindowStaysOnTopHint);
  }
  // windowHandle() is null until the native window exists, so it has to be created before the
  // owner can be set.
  window.createWinId();
  window.windowHandle()->setTransientParent(owner->windowHandle());
}

bool RunDialog(QDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  KeepAbove(dialog, FrontWindow());
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace vantorel
