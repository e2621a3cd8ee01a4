/*
 * Turns Qt's clock and calendar into plain DateTime values and back into text. The calendar
 * arithmetic and the regional texts go through QDate and QTime, built afresh for each call, while
 * the fixed patterns are filled in by text replacement alone.
 */
#include "platform/os/Clock.h"

#include <QDateTime>
#include <QLocale>

#include "platform/os/Numbers.h"
#include "platform/os/Text.h"

namespace vantorel {
namespace {

QDate DateOf(const DateTime& moment) { return {moment.year, moment.month, moment.day}; }
QTime TimeOf(const DateTime& moment) { return {moment.hour, moment.minute, moment.second}; }

}  // namespace

DateTime Now() {
  // Read once, so that date and time belong to the same instant even at midnight.
  const QDateTime now = QDateTime::currentDateTime();
  const QDate date = now.date();
  const QTime time = now.time();
  return {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
}

std::int64_t SecondsBetween(const DateTime& start, const DateTime& end) {
  constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
  // From 23:59:50 to 00:00:05 the next day is 86400 - 86385 = 15. A change to or from summer time
  // is not counted.
  return DateOf(start).daysTo(DateOf(end)) * kSecondsPerDay + TimeOf(start).secsTo(TimeOf(end));
}

std::string FormatDateTime(const DateTime& moment, std::string_view pattern) {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", moment.year}, {"mm", moment.month},
                                                     {"dd", moment.day},    {"Hh", moment.hour},
                                                     {"Nn", moment.minute}, {"Ss", moment.second}};
  std::string text(pattern);
  // The codes are case-sensitive, and the digits put in can never match a later code.
  for (const auto& [code, value] : fields) {
    text = ReplaceAll(text, code, PaddedText(value, static_cast<int>(code.size())));
  }
  return text;
}

std::string LongDateText(const DateTime& moment) {
  return QLocale().toString(DateOf(moment), QLocale::LongFormat).toStdString();
}

std::string LongTimeText(const DateTime& moment) {
  // "(t)" has to go before the bare "t", or empty brackets would stay behind.
  const QLocale locale;
  // Qt's long format names a time zone ("t"), which a DateTime does not have.
  const QString format = locale.timeFormat(QLocale::LongFormat).remove("(t)").remove('t').trimmed();
  return locale.toString(TimeOf(moment), format).toStdString();
}

}  // namespace vantorel
