#pragma once

#include "core/db/value.h"

namespace morvel {

class Database;

/// Number, birthday, visits and turnover of a customer, one to a line; "" for no customer.
QString customerDetails(Database& db, Id customerId);

} // namespace morvel
