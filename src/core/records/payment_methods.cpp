#include "core/records/payment_methods.h"

#include "core/services.h"

namespace morvel {

namespace {

constexpr int checkedNameLength = 10;

} // namespace

PaymentMethod readPaymentMethod(const Row& row)
{
    const auto isSet = [&](const char* column) { return row[column].integer() == 1; };
    return {.id = row["ZMID"].integer(),
            .name = row["ZMNAME"].text(),
            .active = isSet("ZMAKTIV"),
            .cash = isSet("ZMBAR"),
            .drawer = isSet("ZMDRAWER"),
            .showsMessage = isSet("ZMMESSAGE"),
            .type = row["ZAHLART_TYP"].text(),
            .remark = row["ZMTEXT"].text()};
}

namespace {

Fields editableFields(const Services& services, const PaymentMethod& method)
{
    return {{"ZMNAME", method.name},
            {"ZMBAR", method.cash},
            {"ZMDRAWER", method.drawer},
            {"ZMMESSAGE", method.showsMessage},
            {"ZAHLART_TYP", method.type},
            {"ZMTEXT", method.remark},
            {"Checkprotocol", services.cipher.checkValue(method.name.left(checkedNameLength), CipherKey::MasterData)}};
}

} // namespace

std::vector<PaymentMethod> allPaymentMethods(Database& db)
{
    return db.list("SELECT * FROM TBL_ZAHLUNG ORDER BY ZMID", {}, readPaymentMethod);
}

std::vector<PaymentMethod> activePaymentMethods(Database& db)
{
    return db.list("SELECT * FROM TBL_ZAHLUNG WHERE ZMAKTIV = 1 ORDER BY ZMID", {}, readPaymentMethod);
}

std::optional<PaymentMethod> findPaymentMethod(Database& db, Id id)
{
    return db.find("SELECT * FROM TBL_ZAHLUNG WHERE ZMID = ?", {id}, readPaymentMethod);
}

std::optional<PaymentMethod> findPaymentMethodByName(Database& db, const QString& name)
{
    return db.find("SELECT * FROM TBL_ZAHLUNG WHERE fold(ZMNAME) = fold(?) ORDER BY ZMID", {name}, readPaymentMethod);
}

Id insertPaymentMethod(const Services& services, const PaymentMethod& method)
{
    Fields fields = editableFields(services, method);
    fields.push_back({"ZMAKTIV", method.active});
    return services.db.insert("TBL_ZAHLUNG", fields);
}

void updatePaymentMethod(const Services& services, const PaymentMethod& method)
{
    services.db.update("TBL_ZAHLUNG", editableFields(services, method), "ZMID = ?", {method.id});
}

void setPaymentMethodActive(Database& db, Id id, bool active)
{
    db.update("TBL_ZAHLUNG", {{"ZMAKTIV", active}}, "ZMID = ?", {id});
}

QStringList paymentTypes()
{
    return {"Bar", "Unbar", "Keine", "ECKarte", "Kreditkarte", "ElZahlungsdienstleister", "Guthabenkarte"};
}

} // namespace morvel
