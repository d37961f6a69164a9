#pragma once

#include "core/records/customers.h"

#include <vector>

namespace morvel {

/// The search text that finds everybody.
inline constexpr const char* allCustomers = "*";

/// The customers whose number, card, salutation or name contains the text; nobody for an empty one.
std::vector<Customer> SearchKunden(Database& db, const QString& text);

/// Salutation and name, or the number when there is neither, as lists show a customer.
QString listedNameOf(const Customer& customer);

/// The name on a reservation: a company entered in place of the salutation stands alone.
QString shortNameOf(const Customer& customer);

/// The lines of `addressOf` below the number.
QString postalAddressOf(const Customer& customer);

/// Birthday, number of bills, last visit and turnover, each on a line of its own where there is one.
QString customerInfo(const Services& services, const Customer& customer);

} // namespace morvel
