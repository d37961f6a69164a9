#pragma once

// The change from the lowered VAT rates of 16 % and 5 % back to 19 % and 7 %.

namespace morvel {

struct Services;

/// Whether the database's version dates from that time.
bool isFromTheTimeOfTheLoweredRates(const Services& services);

/// Whether the rates are not the usual ones and the change has not been made before.
bool vatSwitchIsDue(const Services& services);

/// Makes the change and notes it in the settings and the audit log.
void switchVatBack(const Services& services);

} // namespace morvel
