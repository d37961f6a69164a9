#include "closing/cash_count.h"

#include "core/db/transaction.h"
#include "core/records/closings.h"

#include <QRegularExpression>

#include <utility>

namespace morvel {

Cents CashCount::total() const
{
    Cents sum = 0;
    for (std::size_t index = 0; index < pieces.size(); ++index)
        sum += worth(index);
    return sum;
}

std::optional<qint32> parsePieces(const QString& text)
{
    if (const std::optional<double> number = parseAmount(text))
        return static_cast<qint32>(toUnits(*number, 0));
    // From a billion up, a number is no amount any more.
    static const QRegularExpression hugeNumber(R"(^-?\d[\d.]{9,}(,\d*)?$)");
    if (!hugeNumber.match(text.trimmed()).hasMatch())
        return 0;
    const std::optional<qint64> whole = parseInteger(text);
    return whole && std::in_range<qint32>(*whole) ? std::optional(static_cast<qint32>(*whole)) : std::nullopt;
}

std::optional<CashCount> cashCountOf(Database& db, qint64 closingNumber)
{
    return db.find("SELECT * FROM TBL_ZPROTOKOLL WHERE zZNr = ? ORDER BY ID DESC LIMIT 1", {closingNumber},
                   [](const Row& row) {
                       CashCount count;
                       for (std::size_t index = 0; index < denominations.size(); ++index)
                           count.pieces[index] = row[denominations[index].column].toInt();
                       return count;
                   });
}

std::optional<CashCount> pendingCashCount(Database& db)
{
    return cashCountOf(db, PendingZNr);
}

void savePendingCashCount(Database& db, const CashCount& count)
{
    Fields fields = {{"zZNr", PendingZNr}};
    for (std::size_t index = 0; index < denominations.size(); ++index)
        fields.push_back({denominations[index].column, count.pieces[index]});

    Transaction transaction(db);
    discardPendingCashCount(db);
    db.insert("TBL_ZPROTOKOLL", fields);
    transaction.commit();
}

void discardPendingCashCount(Database& db)
{
    db.execute("DELETE FROM TBL_ZPROTOKOLL WHERE zZNr = ?", {PendingZNr});
}

} // namespace morvel
