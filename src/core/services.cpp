#include "core/services.h"

#include "core/audit_log.h"

#include <utility>

namespace morvel {

void WriteAuswertung(const Services& services, const QString& action)
{
    QString row = action;
    if (const QString approver = std::exchange(services.session.strApprovedBy, {}); !approver.isEmpty())
        row += " | freigegeben von Bediener " + approver;
    services.db.afterCommit([&audit = services.audit, row] { audit.append(row); });
}

} // namespace morvel
