#pragma once

#include "core/amounts.h"
#include "fiscal/period.h"
#include "printing/print_result.h"

#include <optional>

namespace morvel {

class Database;
struct Register;

/// Books what the counted cash differs from the expected by, as a deposit or a withdrawal, and prints its slip.
/// Nothing when the two agree.
std::optional<PrintResult> correctStartMoney(Register& reg, Cents counted);

} // namespace morvel
