#include "core/services.h"

#include "core/audit_log.h"

namespace morvel {

void WriteAuswertung(const Services& services, const QString& action)
{
    services.db.afterCommit([&audit = services.audit, action] { audit.append(action); });
}

} // namespace morvel
