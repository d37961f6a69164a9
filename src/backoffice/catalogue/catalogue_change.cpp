#include "backoffice/catalogue/catalogue_change.h"

#include "core/audit_log.h"
#include "core/services.h"

namespace morvel {

CatalogueChange::CatalogueChange(const Services& services) : services(services), transaction(services.db) {}

void CatalogueChange::protocol(ProtocolEntry entry)
{
    entry.description = "Artikelverwaltung";
    WritePProtokoll(services, entry);
}

void CatalogueChange::commit()
{
    services.db.afterCommit([&log = services.audit, rows = actions] { log.appendAll(rows); });
    transaction.commit();
}

} // namespace morvel
