#pragma once

#include "core/db/value.h"
#include "core/records/operator_code.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

struct Register;
struct Services;

/// One of the logged-in operator's open orders, named for the transfer lists.
struct HeldOrder {
    Id orderNumber = 0;
    int position = 0; ///< in its list, from 1
    QString level;
    QString name;
};

/// The operator's numbered tables, by number.
std::vector<HeldOrder> ListUserTische(const Services& services);
/// The operator's counter and take-away orders, oldest first.
std::vector<HeldOrder> ListUserOrders(const Services& services);
/// All the operator's orders with their level and floor-plan name, oldest first.
std::vector<HeldOrder> ListUserEbeneTische(const Services& services);

/// Who is to hold an order.
struct TransferTarget {
    QString caption;
    QString registerId; ///< "0" for an order terminal
    OperatorCode holder = 0;

    bool isTerminal() const { return registerId == "0"; }
};

/// The other active operators at this register, then the order terminals.
std::vector<TransferTarget> transferTargets(const Services& services);

/// The operator with the typed number at another register; nothing unless it is an active operator's.
std::optional<TransferTarget> targetAtRegister(const Services& services, Id registerNumber, const QString& typedNumber);

/// Hands the orders over, all or none, with the lines that the operator booked. An order that the operator no longer
/// holds stays where it is. The open order is closed when it is among them.
void handOver(Register& reg, const std::vector<HeldOrder>& orders, const TransferTarget& target);

} // namespace morvel
