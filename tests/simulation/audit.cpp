#include "simulation/audit.h"

#include "core/db/database.h"

#include <QRegularExpression>

namespace morvel::simulation {
namespace {

Cents vatOf(const Tally& tally)
{
    qint64 milliCents = 0;
    for (const auto& [vat, share] : tally.vatInMilliCents)
        milliCents += share;
    return divided(milliCents, 1000);
}

Cents openVouchersOf(const Ledger& ledger)
{
    Cents sum = 0;
    for (const GiftVoucher& voucher : ledger.vouchers)
        sum += voucher.state == GiftVoucher::State::Open ? voucher.balance : 0;
    return sum;
}

/// A printed report, in which rows are looked for.
class Printout {
public:
    explicit Printout(const QStringList& lines) : text(u'\n' + lines.join(u'\n') + u'\n') {}

    /// `label` is a pattern, and may begin with the rows before.
    void expect(const QString& label, Cents amount) const
    {
        expectText("the Z report's " + label, figureAfter(label), money(amount));
    }

    /// For a row that is left out when there is nothing to report.
    void expectUnlessZero(const QString& label, Cents amount) const
    {
        if (amount != 0 || !figureAfter(label).isEmpty())
            expect(label, amount);
    }

private:
    QString figureAfter(const QString& label) const
    {
        return QRegularExpression(u'\n' + label + R"( (\S+) EUR\n)").match(text).captured(1);
    }

    QString text;
};

} // namespace

void expectClosingRow(Database& db, const Ledger& ledger)
{
    const Tally& tally = ledger.closings.back();
    const std::optional<Row> row = db.row("SELECT * FROM tbl_zabschlag WHERE Nr = ?", {qint64(ledger.closings.size())});
    if (!row)
        fault("the closing has no row");
    const std::pair<const char*, Cents> amounts[] = {
        {"TotalSum", tally.sales.both()},
        {"TotalSumBar", tally.sales.cash},
        {"TotalSumEC", tally.sales.card},
        {"TotalMwSt", vatOf(tally)},
        {"TotalKundenRabatt", -tally.discounts},
        {"StornoSum", -tally.cancelled},
        {"EingabeSum", tally.deposits},
        {"AusgabeSum", -tally.withdrawals},
        {"TotalSumGutscheine", tally.vouchersSold.both()},
        {"TotalSumGutscheineEin", -tally.vouchersRedeemed.both()},
        {"TotalSumGS", openVouchersOf(ledger)},
        {"Startgeld", tally.startCash},
        {"Kassenbestand", tally.drawer()},
    };
    for (const auto& [column, amount] : amounts)
        expectText(column, money(qRound64((*row)[column].number() * 100)), money(amount));
    expectText("MengeRechnung", (*row)["MengeRechnung"].text(), QString::number(tally.bills));
    expectText("RNummer", (*row)["RNummer"].text(), ledger.lastReceiptNumber());
}

void expectZReport(const QStringList& lines, const Ledger& ledger, bool drawerCounted)
{
    Tally tally = ledger.closings.back();
    const Printout report(lines);
    report.expect("Umsatz brutto:", tally.sales.both());
    report.expect("Umsatz netto:", tally.sales.both() - vatOf(tally));
    report.expect("MwSt. gesamt:", vatOf(tally));
    tally.gross[Vat::NotTaxable] += tally.tips.both(); // the report lists them among the rates
    for (const Vat vat : {Vat::General, Vat::Reduced, Vat::NotTaxable}) {
        report.expectUnlessZero(QString("Brutto zu %1%:").arg(percentOf(vat)), tally.gross[vat]);
        report.expectUnlessZero(QString("davon MwSt. %1%:").arg(percentOf(vat)),
                                divided(tally.vatInMilliCents[vat], 1000));
    }
    report.expect("Storno gesamt:", tally.cancelled);
    report.expectUnlessZero("Trinkgeld gesamt:", tally.tips.both());
    report.expectUnlessZero("Kundenrabatt gesamt:", tally.discounts);
    report.expectUnlessZero(R"(Anzahl der storn. Waren: \d+\nGesamt:)", tally.voidedAtOnce);

    report.expect("Anfangsbestand:", tally.startCash);
    report.expect("Einlagen gesamt:", tally.deposits);
    report.expect("Entnahmen gesamt:", tally.withdrawals);
    report.expect(R"(Kassenendbestand \(Soll\):)", tally.drawer());
    report.expect("Bargeld-Differenz:", drawerCounted ? 0 : -tally.drawer());

    report.expect(R"(Bar: \d+\nGesamt:)", tally.sales.cash + tally.tips.cash - tally.vouchersRedeemed.cash);
    report.expect(R"(EC-Karte: \d+\nGesamt:)", tally.sales.card + tally.tips.card - tally.vouchersRedeemed.card);
    report.expect(R"(Gutscheine: -?\d+\nGesamt:)", tally.vouchersRedeemed.both());
    report.expect(R"(Trinkgeld\n-+\nBar:)", tally.tips.cash);
    report.expectUnlessZero(R"(Offene Gutscheine: \d+\nGutscheine gesamt:)", openVouchersOf(ledger));
    report.expectUnlessZero(R"(Gutscheine verkauft: \d+\nGutscheine gesamt:)", tally.vouchersSold.both());
    report.expectUnlessZero("Gutscheine Storno gesamt:", -tally.vouchersRefunded.both());
}

} // namespace morvel::simulation
