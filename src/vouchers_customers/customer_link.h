#pragma once

#include <QString>

#include <optional>

namespace morvel {

struct Customer;
struct Register;

/// The customer's discount as the dialog shows it.
struct OfferedDiscount {
    QString text; ///< in percent; the audit row names it even when it is not granted
    bool granted = true;

    /// 0 unless it is granted and a number. Nothing for a number outside 0 to 100, which would raise the bill or pay
    /// money out.
    std::optional<double> percent() const;
};

/// Attaches the customer and the discount to the open order: its table row, its lines and its journal rows.
void linkCustomer(Register& reg, const Customer& customer, const OfferedDiscount& discount);

} // namespace morvel
