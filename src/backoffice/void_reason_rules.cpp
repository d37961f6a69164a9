#include "backoffice/void_reason_rules.h"

#include "core/failure.h"
#include "core/services.h"

namespace morvel {

bool saveVoidReason(const Services& services, const VoidReason& reason)
{
    if (reason.text.trimmed().isEmpty())
        return false;
    storeVoidReason(services.db, reason);
    WriteAuswertung(services, "Speichern Stornogrund: '" + reason.text + "'");
    return true;
}

bool mayDeleteVoidReason(Id id)
{
    constexpr Id firstReason = 1;
    return id != firstReason;
}

void removeVoidReason(const Services& services, const VoidReason& reason)
{
    if (!mayDeleteVoidReason(reason.id))
        throw Failure("Der Stornogrund kann nicht gelöscht werden.");
    deleteVoidReason(services.db, reason.id);
    WriteAuswertung(services, "Löschen Stornogrund: '" + reason.text + "'");
}

} // namespace morvel
