#pragma once

// What this room's sources share on top of Qt. Private to the room.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

#include "platform/forms/Control.h"

class QDialog;
class QEvent;
class QScreen;

namespace vantorel {

inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kTwipsPerInch = 1440;

inline QString ToQt(const std::string& text) { return QString::fromStdString(text); }
inline QColor ToQt(Color color) { return {color.red, color.green, color.blue}; }

int ToPixels(int twips);
QSize ToPixels(Size twips);
QRect ToPixels(const Bounds& twips);

/// The installed family with the measures of the one that a design or a report names.
QString InstalledFamily(const std::string& family);
/// Sized in pixels, like the forms, so that it fits them whatever the screen's resolution.
QFont ToQt(const Font& font);

/// Gives a widget and its parts the forms' own style and light colours, under which white and
/// yellow marks stay legible on any desktop.
void ApplyFormLook(QWidget& widget);

/// Shows `filter` every event of the widget first. True swallows the event.
void FilterEvents(QWidget& widget, std::function<bool(QEvent&)> filter);

/// The host's window; null when there is none.
QWidget* OwnerWindow();
/// The screen that it is on.
QScreen& OwnerScreen();
/// The window that the user is working in; null when there is none.
QWidget* FrontWindow();

/// Keeps a window that is about to be shown above `owner`, which may be null. Unlike a parent,
/// the owner does not take the window with it when it is destroyed.
void KeepAbove(QWidget& window, QWidget* owner);
/// Runs a dialog above the front window. True when the user accepts it.
bool RunDialog(QDialog& dialog);

}  // namespace vantorel
