#pragma once

#include "core/db/transaction.h"
#include "core/records/programming_protocol.h"

#include <QStringList>

namespace morvel {

struct Services;

/// One change of the catalogue: its transaction together with the records it leaves. The audit rows are written
/// in one go after the commit, since a change may touch thousands of articles.
class CatalogueChange {
public:
    explicit CatalogueChange(const Services& services);

    /// Notes an audit row.
    void audit(const QString& action) { actions << action; }

    /// Writes a row of the programming protocol; the description is filled in.
    void protocol(ProtocolEntry entry);

    /// Without it, nothing is changed and nothing recorded.
    void commit();

private:
    const Services& services;
    Transaction transaction;
    QStringList actions;
};

} // namespace morvel
