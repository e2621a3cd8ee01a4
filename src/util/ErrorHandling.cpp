#include "util/ErrorHandling.h"

#include <filesystem>
#include <iostream>
#include <utility>

#include "platform/app/Application.h"
#include "platform/os/Files.h"
#include "platform/os/System.h"
#include "platform/os/Text.h"
#include "util/TimeTexts.h"
#include "util/aml_func_mod.h"

namespace vantorel {
namespace {

ErrorWatch* innermostWatch = nullptr;

/// An error as a trap finds it.
struct CaughtError {
  Error cause;
  /// What the nested traps below have made of it; none when it has met no trap yet.
  std::optional<std::string> chain;
};

CaughtError ExamineCurrentError() {
  try {
    throw;
  } catch (const ErrorAlreadyFormatted& error) {
    return {error.cause(), error.description()};
  } catch (...) {
    return {CurrentError()};
  }
}

std::string NumberOf(const Error& error) {
  return std::to_string(static_cast<int>(error.number()));
}

std::string TopLevelText(const Error& error) {
  return "VTRL Waypoint Converter v. " + LibraryVersion() + ":  Error Number " + NumberOf(error) +
         "\r\nDescription:  " + error.description() + "\r\n\r\n";
}

std::string EndOfChainText(const Error& error) {
  return "\r\nError Number \r\n\t" + NumberOf(error) + "\r\nDescription\r\n\t" +
         error.description() + "\r\n\r\n";
}

/// Names the document by its own file.
std::string DocumentLine(const MapDocument& document) {
  if (!document.hasFile) return "Error in a map not yet saved";
  return "Error in '" + std::filesystem::path(document.path).filename().string() + "'";
}

void AppendToLog(const Application& application, const std::string& procedureLine,
                 const std::string& text) {
  const std::string path = ReturnDir2(GetMxDocPath(application), true) + "Vantorel_Error_Log_" +
                           ReturnTimeStamp() + ".txt";
  const std::vector<std::string> lines = {
      DocumentLine(application.document()),
      "Record Call Stack Sequence - Bottom line is error line.",
      "",
      "Log file saved to:",
      "  --> " + path,
      "",
      procedureLine,
      text,
  };
  // An earlier error of the same second is usually the cause of this one, so it must stay.
  AppendToFile(path, ToWindows1252(Join(lines, kCrLf) + kCrLf));
}

}  // namespace

std::string ProcedureLine::Text() const {
  return std::string(procedure) + " " + std::string(module) + " " + ReturnErrorLineText(line);
}

std::string ReturnErrorLineText(int line) {
  return line == 0 ? "" : "Line : " + std::to_string(line);
}

Error HandleError(bool isTopLevel, const ProcedureLine& place, ErrorReportMode mode,
                  const Application* application) {
  const auto [cause, chain] = ExamineCurrentError();
  if (!isTopLevel) {
    throw ErrorAlreadyFormatted(
        cause, "\t" + place.Text() + kCrLf + chain.value_or(EndOfChainText(cause)));
  }
  for (ErrorWatch* watch = innermostWatch; watch; watch = watch->outer_) {
    if (!watch->first_) watch->first_ = cause;
  }
  if (mode == ErrorReportMode::kWriteErrorLog) {
    WriteErrorLog(place.Text(), chain.value_or(TopLevelText(cause)), application);
  }
  return cause;
}

void WriteErrorLog(const std::string& procedureLine, const std::string& text,
                   const Application* application) {
  // The writer calls procedures with traps of their own, which would lead back here.
  static bool writing = false;
  if (!application) application = Application::Running();
  if (!application || std::exchange(writing, true)) return;
  try {
    AppendToLog(*application, procedureLine, text);
  } catch (...) {
    // The full disk that caused the error may be the one that has no room for its log.
    std::cerr << procedureLine << '\n' << text << '\n';
  }
  writing = false;
}

ErrorWatch::ErrorWatch() : outer_(std::exchange(innermostWatch, this)) {}

ErrorWatch::~ErrorWatch() { innermostWatch = outer_; }

void ErrorWatch::Raise() const {
  if (first_) throw *first_;
}

}  // namespace vantorel
