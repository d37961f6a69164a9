#include "fiscal/receipt_numbers.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {

namespace {

/// Of the texts that the query finds, the one with the highest value; "" when none is a number.
QString highestNumber(Database& db, const QString& query)
{
    QString highest;
    db.forEach(query, {}, [&](const Row& row) {
        const QString text = row.at(0).text().trimmed();
        bool isNumber = false;
        const qint64 value = text.toLongLong(&isNumber);
        if (isNumber && (highest.isEmpty() || value > highest.toLongLong()))
            highest = text;
    });
    return highest;
}

} // namespace

QString lastReceiptNumber(Database& db)
{
    QString last = highestNumber(db, "SELECT BonNr FROM tbl_BonNr");
    if (last.isEmpty())
        last = highestNumber(db, "SELECT Rechnungsnr FROM tbl_bestellungen");
    return last.isEmpty() ? setting::StartBonNummer.initial : last;
}

QString GetNextBonNr(Database& db)
{
    Transaction transaction(db);
    const QString last = lastReceiptNumber(db);
    const QString next = QString::number(last.toLongLong() + 1).rightJustified(last.size(), u'0');
    if (db.execute("UPDATE tbl_BonNr SET BonNr = ?", {next}) == 0)
        db.insert("tbl_BonNr", {{"BonNr", next}});
    transaction.commit();
    return next;
}

void noteCounterAfterCommit(const Services& services, const SettingKey& key, const QString& value)
{
    if (services.session.blnTrainingMode)
        return;
    services.db.afterCommit([&settings = services.settings, key, value] {
        try {
            settings.SetINIValue(key, value);
        } catch (const Failure& failure) {
            qWarning("%s not written: %s", key.key, failure.what());
        }
    });
}

} // namespace morvel
