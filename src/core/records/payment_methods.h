#pragma once

#include "core/db/value.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A row of TBL_ZAHLUNG. Bills find their method by its name; a method is switched off, never deleted.
struct PaymentMethod {
    Id id = 0;                 ///< ZMID
    QString name;              ///< ZMNAME
    bool active = true;        ///< ZMAKTIV
    bool cash = false;         ///< ZMBAR
    bool drawer = false;       ///< ZMDRAWER, "Kassenlade öffnen": its bills are stored with Bezahlt false
    bool showsMessage = false; ///< ZMMESSAGE: the checkout asks before a card payment and confirms a cash one
    QString type;              ///< ZAHLART_TYP of the fiscal journal
    QString remark;            ///< ZMTEXT
};

/// In ZMID order, with and without those switched off.
/// For queries of one's own that select whole rows.
PaymentMethod readPaymentMethod(const Row& row);

std::vector<PaymentMethod> allPaymentMethods(Database& db);
std::vector<PaymentMethod> activePaymentMethods(Database& db);

/// Both also find one that is switched off.
std::optional<PaymentMethod> findPaymentMethod(Database& db, Id id);
std::optional<PaymentMethod> findPaymentMethodByName(Database& db, const QString& name);

/// Returns the new ZMID.
Id insertPaymentMethod(const Services& services, const PaymentMethod& method);

/// Writes everything but whether it is active.
void updatePaymentMethod(const Services& services, const PaymentMethod& method);

void setPaymentMethodActive(Database& db, Id id, bool active);

/// The payment types that the fiscal journal knows.
QStringList paymentTypes();

} // namespace morvel
