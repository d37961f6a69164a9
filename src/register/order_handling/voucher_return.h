#pragma once

#include "core/amounts.h"
#include "printing/print_result.h"

#include <QString>

namespace morvel {

class Database;
struct Register;

/// Opens a voucher again, worth what a voided line had spent of it plus whatever was still left on it. For a line of
/// an open order that is its value before the redemption. Call it inside the void's transaction.
void giveVoucherBack(Database& db, const QString& number, Cents spent);

/// The guest's copy of a voucher that was given back, with its audit row. Call it after the commit.
PrintResult printReturnedVoucher(Register& reg, const QString& number);

} // namespace morvel
