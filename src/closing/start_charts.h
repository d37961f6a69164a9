#pragma once

#include "closing/revenue/sum.h"
#include "core/db/value.h"

#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace morvel {

class Database;

/// What an active operator's bills of the open period took.
struct OperatorTaking {
    Id personalId = 0;
    QString login;
    Sum revenue;
};

/// Each active operator in number order with the `Summe` of the open period's bills, cancellations, deposits and
/// withdrawals left out. Empty when no operator is active.
std::vector<OperatorTaking> operatorTakings(Database& db);

/// What one day's lines took, of every period.
struct DayTaking {
    QDate day;
    Sum total;  ///< every counted line, whatever its kind
    Sum food;   ///< `Mode` 1
    Sum drinks; ///< `Mode` 2
};

/// The five days up to today, oldest first. Voided sales count as nothing: neither the sold line nor the line that
/// takes it back is counted, and discounts, subtotal lines and unnamed lines are no takings.
std::array<DayTaking, 5> lastFiveDays(Database& db, QDate today);

} // namespace morvel
