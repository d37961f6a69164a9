#pragma once

#include "core/db/value.h"

#include <QString>

#include <functional>

namespace morvel {

/// Takes the customer chosen for a reservation: the name to show, and the `oKID`.
using CustomerReceiver = std::function<void(const QString& name, Id customer)>;

} // namespace morvel
