#pragma once

#include "core/records/bills.h"
#include "core/records/sold_lines.h"
#include "printing/print_result.h"

namespace morvel {

struct Register;

/// What the invoice list shows of a bill. It is kept small, since the list may hold a whole year.
struct ListedBill {
    Id id = 0;
    QString number;
    QDate day;
    double total = 0;
    bool voided = false;
};

/// The bills of these days, oldest first and without cash movements: the logged-in operator's own, and for the
/// administrator everybody's.
std::vector<ListedBill> billsOfDays(const Services& services, QDate first, QDate last);

/// A finished bill as the invoice search shows it.
struct BillDetails {
    Bill bill;
    std::vector<SoldLine> lines; ///< voided ones too
    QString header;              ///< number, time, operator, total, payment method and table, one on each line

    /// Something of it can still be voided or reactivated.
    bool stands() const;
    bool canVoid(const SoldLine& line) const { return bill.isVoidable() && !line.voided; }
};

BillDetails detailsOf(const Services& services, const Bill& bill);

/// Prints the logged-in operator's newest bill again, without the lines voided since; the drawer stays shut.
PrintResult reprintLastBill(Register& reg);

} // namespace morvel
