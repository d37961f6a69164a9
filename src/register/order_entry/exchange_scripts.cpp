#include "register/order_entry/exchange_scripts.h"

#include "core/amounts.h"
#include "core/files.h"
#include "core/records/network_registers.h"
#include "core/records/open_tables.h"
#include "core/services.h"

#include <QStringList>

namespace morvel {
namespace {

QString quoted(QString text)
{
    return u'\'' + text.replace(u'\'', "''") + u'\'';
}

QString insertStatement(const OpenTable& order)
{
    QStringList values;
    for (const Id number : {order.orderNumber, order.level, order.table, Id(order.alias), Id(order.kind),
                            Id(order.active), order.holder, order.customerId})
        values << QString::number(number);
    values << formatNumberWithPoint(order.discountPercent) << quoted(order.registerId)
           << (order.opened.isValid() ? quoted(order.opened.toString("yyyy-MM-dd HH:mm:ss")) : "NULL");
    return "INSERT INTO tbl_tische (BonNr, EbeneID, TischNr, TischAlias, settMode, aktive, PersonalID, KundenNr, "
           "KundenRabatt, KassenID, Datum) VALUES (" +
           values.join(", ") + ");";
}

} // namespace

void writeExchangeScripts(const Services& services)
{
    const QString& registerId = services.session.strKassenID;
    QStringList statements{"DELETE FROM tbl_tische WHERE BonNr <> 0 AND KassenID = " + quoted(registerId) + u';'};
    for (const OpenTable& order : openOrdersOfRegister(services))
        statements << insertStatement(order);
    const QByteArray script = toAnsi(statements.join("\r\n") + "\r\n");

    const QString folder = services.folder.path("postemp");
    ensureFolder(folder);
    for (const NetworkRegister& peer : networkRegisters(services.settings)) {
        if (peer.number != registerId.toLongLong())
            replaceFile(folder + QString("/%1.impo").arg(peer.number), script);
    }
}

} // namespace morvel
