#pragma once

#include <QDate>

// Signing a million lines would take an hour. So one day is really booked and set aside as a pattern, and all other
// trade is a copy of its rows under new numbers and dates.

namespace morvel {

class BenchRegister;

inline constexpr int billsPerDay = 500;
inline constexpr int linesPerDay = 2740;
inline constexpr int daysPerYear = 365;

/// Books the pattern on a register that has not traded yet, and leaves it without trade again.
void recordPatternDay(BenchRegister& reg);

/// Adds a copy of the pattern to the open period, dated as the register's clock says.
void addDayOfTrade(BenchRegister& reg);

/// Adds so many days that end yesterday, each with a real closing.
void addClosedDays(BenchRegister& reg, int days);

/// Deletes all bills with their lines and journal rows.
void forgetTrade(BenchRegister& reg);

} // namespace morvel
