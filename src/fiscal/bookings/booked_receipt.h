#pragma once

#include "core/db/value.h"
#include "core/failure.h"
#include "core/records/bills.h"
#include "core/records/sold_lines.h"

#include <QString>

#include <vector>

// Every booking is one transaction, and may run inside a wider one. It draws its receipt number, signs, and writes
// bill, lines and journal rows, or throws and leaves everything as it was.

namespace morvel {

/// What a booking has made, as it was stored, so that its receipt can be printed without reading it back.
struct BookedReceipt {
    Id billId = 0;
    QString number;
    Bill bill;                   ///< with its TSE values
    std::vector<SoldLine> lines; ///< in the order stored
    QString operatorLogin;       ///< of the bill's operator
};

/// What was to be paid or voided has changed since the screen read it, as by another register. Nothing is booked; the
/// screen should load anew.
class StaleBooking : public Failure {
public:
    using Failure::Failure;
};

} // namespace morvel
