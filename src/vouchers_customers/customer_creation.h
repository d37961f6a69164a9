#pragma once

#include "core/records/customers.h"

#include <variant>

namespace morvel {

/// Why a new customer was not stored.
enum class CustomerRefusal { NumberMissing, NumberTaken, CardTaken };

/// Stores a new customer, with its audit row, and returns its oKID.
std::variant<Id, CustomerRefusal> createCustomer(const Services& services, const Customer& customer);

} // namespace morvel
