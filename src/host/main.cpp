#include <QApplication>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "framework/commands/Registration.h"
#include "host/Arguments.h"
#include "host/MapWindow.h"
#include "platform/os/System.h"

namespace vantorel::host {
namespace {

constexpr int kUsageFailure = 2;

void ExitWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::cerr << "vantorel: No display could be opened for the map window. Start it from a desktop\n"
               "session, or set DISPLAY to a running X server.\n";
  std::_Exit(EXIT_FAILURE);
}

/// Qt aborts when it finds no display, with advice about reinstalling. We say what is wrong.
std::unique_ptr<QApplication> ConnectToDisplay(char** argv) {
  static int nameOnly = 1;  // Qt keeps the reference, and is not to take our arguments for its own.
  const QtMessageHandler usual = qInstallMessageHandler(ExitWithoutDisplay);
  auto qt = std::make_unique<QApplication>(nameOnly, argv);
  qInstallMessageHandler(usual);
  // Qt has adopted the user's locale, but the C libraries must write numbers with a point.
  std::setlocale(LC_NUMERIC, "C");
  // The icons and the map are drawn for a light ground, whatever the desktop's.
  QApplication::setStyle("Fusion");
  QApplication::setPalette(QPalette(QColor(243, 243, 241)));
  return qt;
}

int ShowWindow(const Arguments& arguments, char** argv) {
  // A file that outgrows its limit is then an error to report, not the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  const auto qt = ConnectToDisplay(argv);

  ClassRegistry classes;
  RegisterClasses(classes);
  Application application(std::move(classes));
  application.LoadExtension("Vantorel.clsExtension");
  application.LoadToolBar("Vantorel.clsVantorelToolbar");

  MapWindow window(application);
  window.show();
  window.Load(arguments);
  return QApplication::exec();
}

int Run(int argc, char** argv) {
  Arguments arguments;
  try {
    arguments = ParseArguments({argv + 1, argv + argc});
  } catch (const Error& error) {
    std::cerr << "vantorel: " << error.description() << " Try --help.\n";
    return kUsageFailure;
  }
  if (!arguments.help && !arguments.version) return ShowWindow(arguments, argv);
  std::cout << (arguments.help ? UsageText() : kProductName + (" " + LibraryVersion()) + "\n");
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace vantorel::host

int main(int argc, char** argv) {
  try {
    return vantorel::host::Run(argc, argv);
  } catch (...) {
    std::cerr << "vantorel: " << vantorel::CurrentError().description() << "\n";
    return EXIT_FAILURE;
  }
}
