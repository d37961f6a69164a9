#include "faults/ledger.h"

#include "core/db/database.h"
#include "core/records/vouchers.h"
#include "support/core/qt_values.h"
#include "support/fiscal/journal_check.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace morvel {
namespace {

using Sums = std::map<QString, Cents>;

/// Adds the second column of the query up by its first, in hundredths.
void addUp(Sums& sums, Database& db, const QString& query)
{
    db.forEach(query, {}, [&](const Row& row) { sums[row.at(0).text()] += toCents(row.at(1).number()); });
}

void expectNone(Database& db, const char* fault, const QString& query)
{
    db.forEach(query, {}, [&](const Row& row) { ADD_FAILURE() << fault << ": " << qPrintable(row.at(0).text()); });
}

std::set<QString> signedMarks(Database& db)
{
    static const QRegularExpression mark(R"(#\d+-\d+)");
    std::set<QString> marks;
    db.forEach("SELECT TSE_VORGANGSDATEN FROM TSE_Transaktionen", {},
               [&](const Row& row) { marks.insert(mark.match(row.at(0).text()).captured()); });
    return marks;
}

/// What a voucher was sold for is still on it, on an open order or on a bill, and nowhere twice.
void checkVouchers(Database& db)
{
    Sums sold;
    addUp(sold, db,
          "SELECT b.Rechnungsnr, l.ProdPrice FROM tbl_vwaren l "
          "JOIN tbl_bestellungen b ON b.ID = l.BonNr WHERE l.PLU = 'GS'");
    Sums found;
    for (const Voucher& voucher : db.list("SELECT * FROM TBL_GS", {}, readVoucher))
        found[voucher.number] += voucher.status == VoucherStatus::Redeemed ? 0 : toCents(voucher.value);
    addUp(found, db, "SELECT tpEAN, -tpProdPrice * tpProdVol FROM tbl_temp WHERE tpEAN <> ''");
    addUp(found, db, "SELECT prodEAN, -ProdPrice * ProdVol FROM tbl_vwaren WHERE PLU = 'GSA'");
    EXPECT_EQ(found, sold) << "the vouchers' values";
    expectNone(db, "voucher that waits for a bill which cannot come",
               "SELECT GS_NAME FROM TBL_GS WHERE GS_STATUS = 5 AND GS_NAME NOT IN (SELECT tpEAN FROM tbl_temp)");
}

} // namespace

void Ledger::add(const QStringList& report)
{
    QStringList before{""};
    for (const QString& text : report) {
        const QStringList words = text.split(u' ');
        const QString& step = words[0];
        const bool uncertain = step == "failed" && text.contains("ob der Vorgang gebucht ist");
        ++steps[step];
        if (step == "booking")
            lines[words[1]].quantity = words[2].toInt();
        else if (step == "booked")
            lines[words[1]].outcome = Outcome::Confirmed;
        else if (step == "voided")
            ++lines[words[1]].voids;
        else if (step == "billed")
            bills.emplace_back(words[1], words[2].toLongLong());
        else if (step == "closed")
            closings.push_back(words[1].toLongLong());
        else if (before[0] == "booking" && !uncertain)
            lines[before[1]].outcome = Outcome::Refused;
        billsInDoubt += before[0] == "billing" && uncertain;
        before = words;
    }
    billsInDoubt += before[0] == "billing";
}

void Ledger::expectKeptBy(Database& db) const
{
    checkLines(db);
    checkBills(db);
    checkClosings(db);
    checkVouchers(db);
    expectSoundJournal(db);
}

QString Ledger::summary() const
{
    QStringList counts;
    for (const auto& [step, count] : steps)
        counts << QString("%1 %2").arg(step).arg(count);
    return counts.join(", ") + QString("; receipts in doubt %1").arg(billsInDoubt);
}

/// Every unit booked is open, paid or voided, and only one of these.
void Ledger::checkLines(Database& db) const
{
    Sums units;
    addUp(units, db, "SELECT tpProdName, tpProdVol FROM tbl_temp WHERE tpProdName LIKE '#%'");
    addUp(units, db, "SELECT ProdName, ProdVol FROM tbl_vwaren WHERE ProdName LIKE '#%' AND ProdPrice > 0");
    addUp(units, db, "SELECT M_DESCR, StornoMenge FROM TBL_MONITORING WHERE M_DESCR LIKE '#%'");
    Sums voids;
    addUp(voids, db, "SELECT M_DESCR, 0.01 FROM TBL_MONITORING");
    const std::set<QString> journalled = signedMarks(db);

    for (const auto& [mark, line] : lines) {
        const bool stored = line.outcome == Outcome::InDoubt ? units[mark] != 0 : line.outcome == Outcome::Confirmed;
        EXPECT_EQ(fromCents(units[mark]), stored ? line.quantity : 0) << "units of " << qPrintable(mark);
        EXPECT_EQ(journalled.contains(mark), stored) << "signature of " << qPrintable(mark);
        EXPECT_GE(voids[mark], line.voids) << "voids of " << qPrintable(mark);
    }
    expectNone(db, "line on no table", "SELECT ID FROM tbl_temp WHERE tpBonID NOT IN (SELECT BonNr FROM tbl_tische)");
    expectNone(db, "more sent than ordered", "SELECT ID FROM tbl_temp WHERE tpBestellPrint > tpProdVol");
    expectNone(db, "not signed",
               "SELECT TSE_TA_FEHLER FROM TSE_Transaktionen "
               "WHERE TSE_TA_FEHLER <> '' AND TSE_TA_FEHLER NOT LIKE '%Gutschein%'");
}

void Ledger::checkBills(Database& db) const
{
    Sums unclaimed;
    addUp(unclaimed, db, "SELECT Rechnungsnr, Summe FROM tbl_bestellungen");
    for (const auto& [number, total] : bills) {
        const auto stored = unclaimed.extract(number);
        ASSERT_TRUE(stored) << "receipt " << qPrintable(number) << " is lost, or was given out twice";
        EXPECT_EQ(stored.mapped(), total) << "receipt " << qPrintable(number);
    }
    EXPECT_LE(std::ssize(unclaimed), billsInDoubt) << "receipts that nobody made";
    expectNone(db, "receipt number drawn without a receipt",
               "SELECT BonNr FROM tbl_BonNr WHERE BonNr <> (SELECT MAX(Rechnungsnr) FROM tbl_bestellungen)");
}

/// Each closing has counted exactly the bills that it sealed, and they follow those of the closing before.
void Ledger::checkClosings(Database& db) const
{
    std::set<qint64> unclaimed;
    db.forEach("SELECT Nr FROM tbl_zabschlag ORDER BY Nr", {}, [&](const Row& closing) {
        unclaimed.insert(closing.at(0).integer());
        EXPECT_EQ(closing.at(0).integer(), std::ssize(unclaimed)) << "gap in the closings";
    });
    for (const qint64 number : closings)
        EXPECT_EQ(unclaimed.erase(number), 1U) << "closing " << number << " is lost, or was made twice";
    expectNone(db, "bill in the wrong closing",
               "SELECT Rechnungsnr FROM tbl_bestellungen b WHERE Zabschlag <> "
               "COALESCE((SELECT MIN(Nr) FROM tbl_zabschlag z WHERE z.RNummer >= b.Rechnungsnr), 0)");
    expectNone(db, "closing whose cash is not that of the sealed bills",
               "SELECT Nr FROM tbl_zabschlag z WHERE ABS(Kassenbestand - COALESCE((SELECT SUM(Summe) FROM "
               "tbl_bestellungen WHERE CASHNr = 1 AND Zabschlag BETWEEN 1 AND z.Nr), 0)) > 0.004");
}

} // namespace morvel
