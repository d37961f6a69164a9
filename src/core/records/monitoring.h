#pragma once

#include "core/records/void_reasons.h"

#include <QDateTime>
#include <QString>

#include <optional>

#include <vector>

// TBL_MONITORING: the log of what the waiters void on open orders.

namespace morvel {

class Database;
struct Services;

enum class MonitoringMode {
    AfterSaldo = 1, ///< "Storno nach Saldo": after sending, with a reason
    AtOnce = 2,     ///< "sofort Storno": before sending, without one
};

/// What was voided.
struct LoggedVoid {
    MonitoringMode mode = MonitoringMode::AtOnce;
    QString description;
    VoidReason reason;
    double unitPrice = 0;
    double quantity = 0;
};

/// Logs a void of the logged-in operator. Call it inside the void's transaction.
void WriteMonitoring(const Services& services, const LoggedVoid& entry);

/// The voids from `from` up to, but not including, `until`, oldest first.
std::vector<LoggedVoid> loggedVoids(Database& db, const QDateTime& from, const QDateTime& until, MonitoringMode mode);
/// Those of both modes in one go.
std::vector<LoggedVoid> loggedVoids(Database& db, const QDateTime& from, const QDateTime& until);

/// A void in the log of its operator.
struct OperatorVoid {
    Id id = 0; ///< MID
    QDateTime time;
    int mode = 0; ///< a MonitoringMode, or what else was stored
    QString description;
};

/// The voids that the operator logged, of one kind or of all, oldest first.
std::vector<OperatorVoid> voidsOfOperator(Database& db, Id personalId, std::optional<MonitoringMode> mode);

/// "Storno nach Saldo", "sofort Storno", or "" for a mode that is neither.
QString monitoringModeText(int mode);

} // namespace morvel
