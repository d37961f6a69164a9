#pragma once

#include "core/db/database_source.h"

namespace morvel {

/// An empty PostgreSQL database on the server that MORVEL_TEST_ODBC names (scripts/test starts one), dropped at
/// the end.
class ScratchDatabase {
public:
    ScratchDatabase();
    ~ScratchDatabase();

    static bool serverAvailable();
    DatabaseSource source() const;

    /// Ends every connection to it, as a restart of the server would.
    void cutConnections() const;

private:
    QString name;
};

} // namespace morvel
