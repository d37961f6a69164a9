#include "fiscal/receipt_numbers.h"

#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/logging.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {

namespace {

struct Highest {
    QString number; ///< "" when no text is a number
    bool foundRows = false;
};

/// Of the texts that the query finds, the one with the highest value.
Highest highestNumber(Database& db, const QString& query)
{
    Highest highest;
    db.forEach(query, {}, [&](const Row& row) {
        highest.foundRows = true;
        const QString text = row.at(0).text().trimmed();
        bool isNumber = false;
        const qint64 value = text.toLongLong(&isNumber);
        if (isNumber && (highest.number.isEmpty() || value > highest.number.toLongLong()))
            highest.number = text;
    });
    return highest;
}

/// The last number, and whether the counter has its row.
std::pair<QString, bool> lastNumber(Database& db)
{
    const Highest counter = highestNumber(db, "SELECT BonNr FROM tbl_BonNr");
    QString last = counter.number;
    if (last.isEmpty())
        last = highestNumber(db, "SELECT Rechnungsnr FROM tbl_bestellungen").number;
    return {last.isEmpty() ? setting::StartBonNummer.initial : last, counter.foundRows};
}

/// Read under the lock, the counter's row is known to be there or not.
QString drawAfter(Database& db, const QString& last, bool counterHasRow)
{
    const QString next = QString::number(last.toLongLong() + 1).rightJustified(last.size(), u'0');
    if (counterHasRow)
        db.executeLater("UPDATE tbl_BonNr SET BonNr = ?", {next});
    else
        db.insertLater("tbl_BonNr", {{"BonNr", next}});
    return next;
}

} // namespace

QString lastReceiptNumber(Database& db)
{
    return lastNumber(db).first;
}

QString GetNextBonNr(Transaction&, Database& db)
{
    const auto [last, counterHasRow] = lastNumber(db);
    return drawAfter(db, last, counterHasRow);
}

QString GetNextBonNrAfter(Transaction& transaction, Database& db, const QString& counter)
{
    bool isNumber = false;
    counter.trimmed().toLongLong(&isNumber);
    return isNumber ? drawAfter(db, counter.trimmed(), true) : GetNextBonNr(transaction, db);
}

void noteCounterAfterCommit(const Services& services, const SettingKey& key, const QString& value)
{
    if (services.session.blnTrainingMode)
        return;
    services.db.afterCommit([&settings = services.settings, key, value] {
        try {
            settings.SetINIValue(key, value);
        } catch (const Failure& failure) {
            qCWarning(fiscalLog).noquote() << key.key << "not written:" << failure.what();
        }
    });
}

} // namespace morvel
