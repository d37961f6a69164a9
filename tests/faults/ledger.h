#pragma once

#include "core/amounts.h"

#include <QStringList>

#include <map>
#include <vector>

namespace morvel {

class Database;

/// What the traders have told their operators, to be held against the database. A report has one step a line:
///
///     booking MARK QUANTITY   is about to book a line named MARK     booked MARK
///     billing                 is about to make a receipt             billed NUMBER CENTS
///     refused MESSAGE         the step was turned down               voided MARK, closed NUMBER
///     failed MESSAGE          the database failed                    sent, moved, redeemed
///
/// A step that was cut off, or whose failure asks the operator to check it, is in doubt: it may be there whole, or not
/// at all. Any other that was refused or has failed must have left nothing.
class Ledger {
public:
    /// Takes in the whole report of one run.
    void add(const QStringList& report);

    /// Fails the test for whatever was confirmed and is missing, is there twice or by half, or was never confirmed.
    /// It checks the journal too.
    void expectKeptBy(Database& db) const;

    /// "booked 12, billed 5, …"
    QString summary() const;

private:
    enum class Outcome { InDoubt, Confirmed, Refused };

    struct Line {
        int quantity = 0;
        Outcome outcome = Outcome::InDoubt;
        int voids = 0;
    };

    void checkLines(Database& db) const;
    void checkBills(Database& db) const;
    void checkClosings(Database& db) const;

    std::map<QString, Line> lines;
    std::vector<std::pair<QString, Cents>> bills;
    int billsInDoubt = 0;
    std::vector<qint64> closings;
    std::map<QString, int> steps;
};

} // namespace morvel
