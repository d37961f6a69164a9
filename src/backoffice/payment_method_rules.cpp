#include "backoffice/payment_method_rules.h"

#include "core/db/transaction.h"
#include "core/services.h"

#include <algorithm>

namespace morvel {

namespace {

bool isAnothersName(Database& db, const PaymentMethod& method)
{
    return std::ranges::any_of(allPaymentMethods(db), [&](const PaymentMethod& other) {
        return other.id != method.id && other.name.trimmed().compare(method.name, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

std::optional<PaymentMethodRefusal> savePaymentMethod(const Services& services, PaymentMethod method)
{
    method.name = method.name.trimmed();
    if (method.name.isEmpty())
        return PaymentMethodRefusal::NameMissing;

    Transaction transaction(services.db);
    if (isAnothersName(services.db, method))
        return PaymentMethodRefusal::NameTaken;
    if (method.id == 0)
        insertPaymentMethod(services, method);
    else
        updatePaymentMethod(services, method);
    WriteAuswertung(services, "Einstellungen - Zahlungsmethode '" + method.name + "' speichern");
    transaction.commit();
    return std::nullopt;
}

void togglePaymentMethod(Database& db, Id id)
{
    Transaction transaction(db);
    if (const std::optional<PaymentMethod> method = findPaymentMethod(db, id))
        setPaymentMethodActive(db, id, !method->active);
    transaction.commit();
}

} // namespace morvel
