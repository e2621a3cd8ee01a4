#pragma once

#include <QLocale>

namespace vantorel::test {

/// Other regional settings, "de_DE" for instance, for as long as it lives.
class Region {
 public:
  explicit Region(const char* name) { QLocale::setDefault(QLocale(name)); }
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;
  ~Region() { QLocale::setDefault(before_); }

 private:
  QLocale before_;
};

}  // namespace vantorel::test
