// Reads the exported files as an auditor's software would, knowing nothing of the database.

#include "simulation/audit.h"

#include "core/files.h"

#include <QHash>

namespace morvel::simulation {
namespace {

using Record = QHash<QString, QString>;
using Records = std::vector<Record>;
using Filter = std::function<bool(const Record&)>;

std::vector<QStringList> cellsOf(const QString& text)
{
    std::vector<QStringList> rows{{""}};
    bool quoted = false;
    QChar previous;
    for (const QChar character : text) {
        if (character == u'"') {
            if (!quoted && previous == u'"')
                rows.back().last() += character;
            quoted = !quoted;
        } else if (!quoted && character == u';') {
            rows.back() << "";
        } else if (!quoted && character == u'\n') {
            rows.push_back({""});
        } else if (quoted || character != u'\r') {
            rows.back().last() += character;
        }
        previous = character;
    }
    rows.pop_back();
    return rows;
}

/// One file's records by the number of their closing.
std::map<int, Records> readTable(const QString& path)
{
    const std::vector<QStringList> rows = cellsOf(QString::fromUtf8(readFile(path)));
    std::map<int, Records> periods;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        if (rows[row].size() != rows[0].size())
            fault(QString("row %1 of %2 does not fit its header").arg(row).arg(path));
        Record record;
        for (qsizetype column = 0; column < rows[0].size(); ++column)
            record.insert(rows[0][column], rows[row][column]);
        periods[record["Z_NR"].toInt()].push_back(record);
    }
    return periods;
}

Filter where(const QString& column, const QString& value)
{
    return [=](const Record& record) { return record[column] == value; };
}

Filter both(const Filter& first, const Filter& second)
{
    return [=](const Record& record) { return first(record) && second(record); };
}

class Export {
public:
    explicit Export(const QString& folder)
    {
        for (const QString file : {"cashpointclosing", "businesscases", "payment", "cash_per_currency", "transactions",
                                   "transactions_vat", "datapayment", "lines_vat", "tse", "transactions_tse"})
            files[file] = readTable(folder + u'/' + file + ".csv");
    }

    void check(int number, const Tally& tally)
    {
        period = number;
        checkPayments(tally);
        checkBusinessCases(tally);
        checkRates(tally);
        const auto receipts = std::ranges::count_if(files["transactions"][period], where("BON_TYP", "Beleg"));
        expectText("the number of exported receipts", QString::number(receipts), QString::number(tally.receipts));
    }

    /// A TSE gives each number once, over all the periods: a counter that was set back shows as a number twice.
    void checkTransactionNumbers()
    {
        QHash<std::pair<int, QString>, QString> serials; // by period and TSE_ID
        for (const auto& [number, records] : files["tse"])
            for (const Record& record : records)
                serials.insert({number, record["TSE_ID"]}, record["TSE_SERIAL"]);
        QHash<QString, QString> seen; // the receipt of each serial and number
        for (const auto& [number, records] : files["transactions_tse"]) {
            for (const Record& record : records) {
                if (record["TSE_TANR"].toLongLong() == 0)
                    continue;
                const QString key = serials.value({number, record["TSE_ID"]}) + u'/' + record["TSE_TANR"];
                if (seen.contains(key))
                    fault(QString("TSE transaction %1 is exported for %2 and for %3 of closing %4")
                              .arg(key, seen[key], record["BON_ID"], QString::number(number)));
                seen.insert(key, record["BON_ID"]);
            }
        }
    }

private:
    void checkPayments(const Tally& tally)
    {
        const ByMethod takings = tally.takings();
        expect("cashpointclosing", "Z_SE_ZAHLUNGEN", {}, takings.both());
        expect("cashpointclosing", "Z_SE_BARZAHLUNGEN", {}, takings.cash);
        expect("cash_per_currency", "ZAHLART_BETRAG_WAEH", {}, takings.cash);
        expect("transactions", "UMS_BRUTTO", where("BON_TYP", "Beleg"), takings.both());
        expect("lines_vat", "POS_BRUTTO", {}, takings.both());
        for (const auto& [type, amount] : {std::pair{"Bar", takings.cash}, {"ECKarte", takings.card}}) {
            expect("payment", "Z_ZAHLART_BETRAG", where("ZAHLART_TYP", type), amount);
            expect("datapayment", "BASISWAEH_BETRAG", where("ZAHLART_TYP", type), amount);
        }
    }

    void checkBusinessCases(const Tally& tally)
    {
        const std::pair<const char*, Cents> cases[] = {
            {"Umsatz", tally.sales.both() + tally.discounts},
            {"Rabatt", -tally.discounts},
            {"TrinkgeldAN", tally.tips.both()},
            {"MehrzweckgutscheinKauf", tally.vouchersSold.both() - tally.vouchersRefunded.both()},
            {"MehrzweckgutscheinEinloesung", -tally.vouchersRedeemed.both()},
            {"Geldtransit", tally.deposits - tally.withdrawals},
        };
        for (const auto& [type, amount] : cases)
            expect("businesscases", "Z_UMS_BRUTTO", where("GV_TYP", type), amount);
    }

    void checkRates(Tally tally)
    {
        const Filter sale = [](const Record& row) { return row["GV_TYP"] == "Umsatz" || row["GV_TYP"] == "Rabatt"; };
        for (const Vat vat : {Vat::General, Vat::Reduced, Vat::NotTaxable}) {
            const Filter key = where("UST_SCHLUESSEL", QString::number(int(vat)));
            const Cents gross = tally.gross[vat];
            expect("businesscases", "Z_UMS_BRUTTO", both(key, sale), gross);
            // The printed Z report's VAT of the rate, which the closing has compared with the same ledger, to the cent.
            expectCents("businesscases", "Z_UST", both(key, sale), divided(tally.vatInMilliCents[vat], 1000));
            if (vat != Vat::NotTaxable) {
                expect("transactions_vat", "BON_BRUTTO", key, gross);
                expect("lines_vat", "POS_BRUTTO", key, gross);
            }
        }
    }

    /// The column's sum rounded once to cents.
    void expectCents(const QString& file, const QString& column, const Filter& wanted, Cents amount)
    {
        qint64 units = 0;
        for (const Record& record : files[file][period])
            if (wanted(record))
                units += qRound64(record[column].toDouble() * 100000);
        if (divided(units, 1000) != amount)
            fault(QString("%1 of %2.csv rounds to %3 in closing %4, but the Z report has %5")
                      .arg(column, file, money(divided(units, 1000)), QString::number(period), money(amount)));
    }

    void expect(const QString& file, const QString& column, const Filter& wanted, Cents amount)
    {
        constexpr int unitsPerCent = 1000;
        qint64 units = 0;
        for (const Record& record : files[file][period]) {
            if (!wanted || wanted(record))
                units += qRound64(record[column].toDouble() * 100 * unitsPerCent);
        }
        if (units != amount * unitsPerCent) {
            fault(QString("%1 of %2.csv adds up to %3 in closing %4, but should be %5")
                      .arg(column, file, money(divided(units, unitsPerCent)), QString::number(period), money(amount)));
        }
    }

    std::map<QString, std::map<int, Records>> files;
    int period = 0;
};

} // namespace

void expectExport(const QString& folder, const std::vector<Tally>& closings)
{
    Export exported(folder);
    exported.checkTransactionNumbers();
    int number = 0;
    for (const Tally& tally : closings)
        exported.check(++number, tally);
}

} // namespace morvel::simulation
