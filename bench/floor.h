#pragma once

#include "fiscal/tse/signing_key.h"

#include <QFile>

namespace morvel {

/// What no register could do without: waiting for the disk, and signing.
struct DurableWork {
    qint64 syncs = 0;
    qint64 signatures = 0;

    DurableWork operator-(const DurableWork& earlier) const
    {
        return {syncs - earlier.syncs, signatures - earlier.signatures};
    }
};

/// How often this process, its libraries included, has called fsync or fdatasync.
qint64 syncsSoFar();

/// Does such work and nothing else.
class Floor {
public:
    /// The file must lie on the registers' disk.
    explicit Floor(const QString& path);

    double millisecondsFor(const DurableWork& work);

private:
    void commit();

    QFile file;
    SigningKey key = SigningKey::generate();
};

} // namespace morvel
