#pragma once

#include <QString>

namespace morvel {

struct Services;

/// Whether the master login is at work on the main database.
bool mayResetForFirstOperation(const Services& services);

/// Ends a trial period: backs the database up, then deletes all orders, bills, vouchers, closings, protocols and
/// journal rows and restarts the counters. Master data and the audit log stay. Returns the backup's path. Throws,
/// having deleted nothing, for anybody but the master login and when the backup fails.
QString resetForFirstOperation(const Services& services);

} // namespace morvel
