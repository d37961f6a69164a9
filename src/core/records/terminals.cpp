#include "core/records/terminals.h"

#include "core/services.h"

namespace morvel {

std::vector<Terminal> allTerminals(Database& db)
{
    return db.list("SELECT * FROM TBL_TERMINALE ORDER BY TID", {}, [](const Row& row) {
        return Terminal{.id = row["TID"].integer(),
                        .number = row["T_NR"].integer(),
                        .name = row["t_name"].text(),
                        .user = row["T_USERID"].integer(),
                        .lastReport = row["UP_DATUM"].dateTime()};
    });
}

bool IsTerminalOnline(const Services& services, Id number)
{
    constexpr int silenceSeconds = 120;
    return !services.db.exists("SELECT 1 FROM TBL_TERMINALE WHERE T_NR = ? AND UP_DATUM > ?",
                               {number, services.clock.now().addSecs(-silenceSeconds)});
}

} // namespace morvel
