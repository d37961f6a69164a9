#pragma once

#include "core/db/value.h"
#include "core/failure.h"

#include <QString>

// Every booking is one transaction, and may run inside a wider one. It draws its receipt number, signs, and writes
// bill, lines and journal rows, or throws and leaves everything as it was.

namespace morvel {

/// What a booking has made; findBill gives the rest, the TSE's values too.
struct BookedReceipt {
    Id billId = 0;
    QString number;
};

/// What was to be paid or voided has changed since the screen read it, as by another register. Nothing is booked; the
/// screen should load anew.
class StaleBooking : public Failure {
public:
    using Failure::Failure;
};

} // namespace morvel
