#pragma once

#include "core/db/database_source.h"

#include <QProcess>

namespace morvel {

/// A PostgreSQL server of one test's own, made by scripts/postgres.sh, which that test may stop. It goes with this
/// object, and by itself should the test die.
class PrivateServer {
public:
    enum class Stop { Orderly, Crash };

    PrivateServer();
    ~PrivateServer();

    /// Its one, empty database.
    DatabaseSource source() const;

    void stop(Stop how);

    /// On the same port; returns once it takes connections.
    void start();

private:
    /// Runs a command in the server's shell and returns its one line of output. Throws when it fails.
    QString run(const QString& command);

    QProcess shell;
    QString connection;
};

} // namespace morvel
