#include "core/records/monitoring.h"

#include "core/records/operator_code.h"
#include "core/services.h"

namespace morvel {

namespace {

QString voidsOfPeriod(const char* columns)
{
    return QString("SELECT %1 FROM TBL_MONITORING WHERE M_MODE = ? AND M_DATUM >= ? AND M_DATUM < ?").arg(columns);
}

} // namespace

void WriteMonitoring(const Services& services, const LoggedVoid& entry)
{
    services.db.insert("TBL_MONITORING", {{"M_USER", currentPersonalId(services.session)},
                                          {"M_DATUM", services.clock.now()},
                                          {"M_MODE", entry.mode},
                                          {"M_DESCR", entry.description},
                                          {"KassenID", services.session.strKassenID},
                                          {"StornoText", entry.reason.text},
                                          {"StornoID", entry.reason.id},
                                          {"StornoPreis", entry.unitPrice},
                                          {"StornoMenge", entry.quantity}});
}

namespace {

LoggedVoid readLoggedVoid(const Row& row)
{
    return LoggedVoid{.mode = row["M_MODE"].as<MonitoringMode>(),
                      .description = row["M_DESCR"].text(),
                      .reason = {row["StornoID"].integer(), row["StornoText"].text()},
                      .unitPrice = row["StornoPreis"].number(),
                      .quantity = row["StornoMenge"].number()};
}

constexpr const char* loggedColumns = "M_MODE, M_DESCR, StornoID, StornoText, StornoPreis, StornoMenge";

} // namespace

std::vector<LoggedVoid> loggedVoids(Database& db, const QDateTime& from, const QDateTime& until, MonitoringMode mode)
{
    return db.list(voidsOfPeriod(loggedColumns) + " ORDER BY M_DATUM, MID", {mode, from, until}, readLoggedVoid);
}

std::vector<LoggedVoid> loggedVoids(Database& db, const QDateTime& from, const QDateTime& until)
{
    return db.list(QString("SELECT %1 FROM TBL_MONITORING WHERE M_MODE IN (?, ?) AND M_DATUM >= ? AND M_DATUM < ? "
                           "ORDER BY M_DATUM, MID")
                       .arg(loggedColumns),
                   {MonitoringMode::AtOnce, MonitoringMode::AfterSaldo, from, until}, readLoggedVoid);
}

std::vector<OperatorVoid> voidsOfOperator(Database& db, Id personalId, std::optional<MonitoringMode> mode)
{
    QString sql = "SELECT MID, M_DATUM, M_MODE, M_DESCR FROM TBL_MONITORING WHERE M_USER = ?";
    Values values{personalId};
    if (mode) {
        sql += " AND M_MODE = ?";
        values.emplace_back(*mode);
    }
    return db.list(sql + " ORDER BY M_DATUM, MID", values, [](const Row& row) {
        return OperatorVoid{.id = row["MID"].integer(),
                            .time = row["M_DATUM"].dateTime(),
                            .mode = int(row["M_MODE"].integer()),
                            .description = row["M_DESCR"].text()};
    });
}

QString monitoringModeText(int mode)
{
    switch (MonitoringMode(mode)) {
    case MonitoringMode::AfterSaldo: return "Storno nach Saldo";
    case MonitoringMode::AtOnce: return "sofort Storno";
    }
    return {};
}

} // namespace morvel
