#pragma once

#include "core/records/customers.h"

namespace morvel {

/// Salutation and name, or the number when there is neither, as lists show a customer.
QString listedNameOf(const Customer& customer);

/// The name on a reservation: a company entered in place of the salutation stands alone.
QString shortNameOf(const Customer& customer);

/// The lines of `addressOf` below the number.
QString postalAddressOf(const Customer& customer);

/// Birthday, number of bills, last visit and turnover, each on a line of its own where there is one.
QString customerInfo(const Services& services, const Customer& customer);

} // namespace morvel
