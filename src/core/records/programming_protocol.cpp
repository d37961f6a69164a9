#include "core/records/programming_protocol.h"

#include "core/dates.h"
#include "core/records/operator_code.h"
#include "core/services.h"

namespace morvel {

void WritePProtokoll(const Services& services, const ProtocolEntry& entry)
{
    const QDateTime now = services.clock.now();
    const QString checkedText = formatDateTime(now) + entry.action + entry.newName + entry.newPrice;
    services.db.insert("TBL_PPROTOKOLL",
                       {{"P_DATE", now},
                        {"P_AKTION", entry.action},
                        {"P_DESCR", entry.description},
                        {"P_MODE", ProtocolType::Articles},
                        {"PN_NAME", entry.newName},
                        {"PA_NAME", entry.oldName},
                        {"PN_PRICE", entry.newPrice},
                        {"PA_PRICE", entry.oldPrice},
                        {"PA_USER", currentOperatorCode(services.session)},
                        {"Checkprotocol", services.cipher.checkValue(checkedText, CipherKey::ProgrammingProtocol)}});
}

} // namespace morvel
