#pragma once

#include "core/records/payment_methods.h"

#include <optional>

namespace morvel {

/// Why a payment method was not saved. Bills find their method by its name.
enum class PaymentMethodRefusal { NameMissing, NameTaken };

/// Adds a method without an ID and changes any other, which stays switched on or off as it was.
std::optional<PaymentMethodRefusal> savePaymentMethod(const Services& services, PaymentMethod method);

/// Switches a method off that is on, and the other way round.
void togglePaymentMethod(Database& db, Id id);

} // namespace morvel
