#include <gmock/gmock.h>
#include <proj.h>

#include <QApplication>
#include <QLocale>
#include <clocale>

#include "platform/geometry/GeoTransformation.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale("en_US"));
  // Where the tests ask PROJ themselves, it finds the grids that the program uses.
  std::vector<const char*> searchPaths;
  for (const std::string& path : vantorel::ProjSearchPaths()) searchPaths.push_back(path.c_str());
  proj_context_set_search_paths(nullptr, static_cast<int>(searchPaths.size()), searchPaths.data());
  return RUN_ALL_TESTS();
}
