#pragma once

#include <QString>
#include <functional>
#include <string>

namespace vantorel::host {

inline QString Qs(const std::string& text) { return QString::fromStdString(text); }

/// A tooltip that shows `text` as it stands, whatever it looks like.
QString PlainToolTip(const std::string& text);

void ShowProblem(const std::string& text);

/// Runs what the user asked for. When it throws, shows the error and returns false.
bool Attempt(const std::function<void()>& action);

}  // namespace vantorel::host
