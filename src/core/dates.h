#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// Every formatter gives "" for an invalid date.

namespace morvel {

struct Period;

/// "24.12.2026"
QString formatDate(QDate date);

/// "24.12.2026 18:05:09"
QString formatDateTime(const QDateTime& moment);

/// "" for an open bound.
QString formatDateTime(const std::optional<QDateTime>& bound);

/// "Tisch-Bericht von 01.03.2026 00:00:00 bis 31.03.2026 23:59:59": a printed report's title over its period; an open
/// bound stays empty.
QString periodTitle(const QString& report, const Period& period);

/// "2026-12-24T18:05:09", as the fiscal journal has it.
QString formatIsoDateTime(const QDateTime& moment);

/// "18:05:09"
QString formatTime(QTime time);

/// "18:05"
QString formatMinute(QTime time);

/// "00:00", "00:30" and so on to "23:30".
QStringList halfHoursOfDay();

/// "Januar" for 1.
QString monthName(int month);

/// The week of the year as calendars on the wall count it here: weeks begin on Sunday, and week 1 is the one that
/// holds 1 January (not the ISO week).
int weekFromSunday(QDate date);

/// Reads "24.12.2026"; day and month may have one digit, and a two-digit year lies in this century.
std::optional<QDate> parseDate(const QString& text);

/// Reads "18:05" or "18:05:09".
std::optional<QTime> parseTime(const QString& text);

/// Reads a date, alone (midnight) or followed by a blank and a time.
std::optional<QDateTime> parseDateTime(const QString& text);

} // namespace morvel
