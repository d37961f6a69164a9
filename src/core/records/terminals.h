#pragma once

#include "core/db/value.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of TBL_TERMINALE: a numbered terminal, or a handheld device that reports itself there.
struct Terminal {
    Id id = 0;     ///< TID
    Id number = 0; ///< T_NR
    QString name;
    qint64 user = 0;      ///< T_USERID, as the device wrote it
    QDateTime lastReport; ///< UP_DATUM; invalid when it never reported
};

/// In TID order.
std::vector<Terminal> allTerminals(Database& db);

/// Whether a table may be taken from its terminal. Mind the sense: this is false exactly while the terminal with that
/// number has reported within the last two minutes.
bool IsTerminalOnline(const Services& services, Id number);

} // namespace morvel
