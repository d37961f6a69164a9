#pragma once

#include "fiscal/tse/signing_key.h"

#include <QFile>

namespace morvel {

class Database;

/// What no register could do without: waiting for the disk, signing, and on a server making the rows it writes last.
struct DurableWork {
    qint64 syncs = 0;
    qint64 signatures = 0;
    qint64 rows = 0;  ///< written on a database server: inserted or changed
    qint64 bytes = 0; ///< those rows' size there

    DurableWork operator-(const DurableWork& earlier) const
    {
        return {syncs - earlier.syncs, signatures - earlier.signatures, rows - earlier.rows, bytes - earlier.bytes};
    }
};

/// How often the user-interface thread of this process, its libraries included, has called fsync or fdatasync.
qint64 syncsSoFar();

/// Does such work and nothing else: the syncs on the registers' disk, the signatures of the TSE's kind, and on a
/// server one commit of as many rows of that size, in one statement over the register's own connection.
class Floor {
public:
    /// The file must lie on the registers' disk. A server's floor writes to a table of its own there.
    Floor(const QString& path, Database* server);

    double millisecondsFor(const DurableWork& work);

    /// What the register has written on its server since the mark; nothing on SQLite, whose syncs tell it all.
    static qint64 serverMark(Database& db);
    static DurableWork writtenSince(Database& db, qint64 mark);

private:
    void sync();
    void commitRows(qint64 rows, qint64 bytes);

    QFile file;
    Database* server;
    SigningKey key = SigningKey::generate();
};

} // namespace morvel
