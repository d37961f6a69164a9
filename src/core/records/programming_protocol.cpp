#include "core/records/programming_protocol.h"

#include "core/dates.h"
#include "core/db/database.h"
#include "core/records/operator_code.h"
#include "core/services.h"

namespace morvel {

void WritePProtokoll(const Services& services, const ProtocolEntry& entry)
{
    const QDateTime now = services.clock.now();
    const QString checkedText = formatDateTime(now) + entry.action + entry.newName + entry.newPrice;
    services.db.insert("TBL_PPROTOKOLL",
                       {{"P_DATE", now},
                        {"P_AKTION", entry.action},
                        {"P_DESCR", entry.description},
                        {"P_MODE", ProtocolType::Articles},
                        {"PN_NAME", entry.newName},
                        {"PA_NAME", entry.oldName},
                        {"PN_PRICE", entry.newPrice},
                        {"PA_PRICE", entry.oldPrice},
                        {"PA_USER", currentOperatorCode(services.session)},
                        {"Checkprotocol", services.cipher.checkValue(checkedText, CipherKey::ProgrammingProtocol)}});
}

std::vector<ProtocolRow> protocolEntries(Database& db, const Period& period, std::optional<ProtocolType> type)
{
    QString sql = "SELECT ID, P_DATE, P_AKTION, P_DESCR, PA_NAME, PN_NAME, PA_PRICE, PN_PRICE, PA_USER "
                  "FROM TBL_PPROTOKOLL WHERE 1 = 1";
    Values values;
    const auto require = [&](const char* test, const auto& value) {
        sql += test;
        values.emplace_back(value);
    };
    if (period.from)
        require(" AND P_DATE >= ?", *period.from);
    if (period.to)
        require(" AND P_DATE <= ?", *period.to);
    if (type)
        require(" AND P_MODE = ?", *type);
    return db.list(sql + " ORDER BY P_DATE DESC, ID DESC", values, [](const Row& row) {
        return ProtocolRow{.id = row["ID"].integer(),
                           .time = row["P_DATE"].dateTime(),
                           .entry = {.action = row["P_AKTION"].text(),
                                     .description = row["P_DESCR"].text(),
                                     .newName = row["PN_NAME"].text(),
                                     .oldName = row["PA_NAME"].text(),
                                     .newPrice = row["PN_PRICE"].text(),
                                     .oldPrice = row["PA_PRICE"].text()},
                           .operatorCode = row["PA_USER"].integer()};
    });
}

} // namespace morvel
