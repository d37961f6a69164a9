// One day's trade, with every figure worked out by hand.

#include "closing/closing_run.h"
#include "closing/revenue/revenue.h"
#include "closing/revenue/x_report.h"
#include "closing/ui/closing_panel.h"
#include "closing/ui/dsfinvk_screen.h"
#include "closing_rig.h"
#include "core/dates.h"
#include "core/files.h"
#include "core/records/closings.h"
#include "fiscal/bookings/cancellation.h"
#include "fiscal/bookings/cash_movement.h"
#include "fiscal/bookings/payment.h"
#include "support/core/stored_bills.h"
#include "support/fiscal/journal_check.h"

#include <QDir>
#include <QLineEdit>

#include <map>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr Id mainCourses = 1;
constexpr Id drinks = 24;
constexpr Id complaint = 3;

OrderLine dish(const QString& name, double quantity, double price)
{
    OrderLine line = articleLine(name, quantity, price, reducedVat);
    line.categoryId = mainCourses;
    return line;
}

OrderLine drink(const QString& name, double quantity, double price)
{
    OrderLine line = articleLine(name, quantity, price, generalVat);
    line.categoryId = drinks;
    line.group = PrinterGroup::Counter;
    return line;
}

class BusinessDay : public EngineTest<ClosingRig> {
public:
    BusinessDay()
    {
        db.execute("UPDATE tbl_kategorien SET Catname = 'Hauptgerichte' WHERE ID = ?", {mainCourses});
        db.execute("UPDATE tbl_kategorien SET Catname = 'Getränke' WHERE ID = ?", {drinks});
        SaveEinAusBon(till, {CashDirection::Deposit, 100});
        RunZAbschlag(services, ClosingPlace::Register);
        clock.advance(std::chrono::hours(6));
        trade();
        clock.advance(std::chrono::hours(5));
    }

    //                                          7 %      19 %     into the drawer
    // start                                                      100,00
    // cash, tip 3,00                           32,10    9,52      44,62
    // card, 10 % off, tip 4,00                 19,26    21,42
    // voucher 50,00 cash, voucher 20,00 card                      50,00
    // cash, less that voucher of 20,00         48,15              28,15
    // cash 4,76 with tip 1,00, cancelled
    // deposit 30,00, withdrawal 45,50                            -15,50
    //                                   gross  99,51    30,94    207,27
    //                                   VAT     6,51     4,94
    void trade()
    {
        Payment tipped;
        tipped.tip = 3;
        bookBill({dish("Schnitzel", 2, 16.05), drink("Pils", 2, 4.76)}, tipped);
        Payment byCard;
        byCard.method = cardMethod();
        byCard.discountPercent = 10;
        byCard.tip = 4;
        bookBill({dish("Braten", 1, 21.40), drink("Riesling", 1, 23.80)}, byCard);
        sellVoucher(50);
        Voucher voucher = sellVoucher(20, cardMethod());
        voucher.status = VoucherStatus::Redeemed;
        updateVoucher(db, voucher);
        bookBill({dish("Schnitzel", 3, 16.05), voucherLine(voucher, 20)});
        tipped.tip = 1;
        SaveStornoBon(till, {bookBill({drink("Pils", 1, 4.76)}, tipped).id, complaint});
        SaveEinAusBon(till, {CashDirection::Deposit, 30});
        SaveEinAusBon(till, {CashDirection::Withdrawal, 45.50});
    }

    /// Leaves 150,00 as change, counts 149,50, and closes.
    void countAndClose()
    {
        for (const char* key : {"txtZWGeld", "cmdZ1", "cmdZ5", "cmdZ0"})
            click(&window, key);
        EXPECT_EQ(textOf(&window, "txtZEntnahme"), "57,27");
        for (const char* key : {"cmdZEntnahme", "cmdZprotokoll", "txt100", "cmd1", "txt20", "cmd2", "txt5", "cmd1",
                                "txt2", "cmd2", "txt050", "cmd1", "cmdOK"})
            click(&window, key);
        EXPECT_THAT(rowsOf(&window, "lvZabschlag"), Contains("Kassendifferenz:|-0,50 EUR"));
        click(&window, "cmdStart");
    }

    void expectClosingRow()
    {
        const Closing row = *findClosing(db, 2);
        EXPECT_THAT((std::array{row.TotalSum, row.TotalMwSt, row.TotalSumBar, row.TotalMwStBar, row.TotalSumEC,
                                row.TotalMwStEC, row.TotalKundenRabatt, row.StornoSum, row.StornoMwSt}),
                    ElementsAre(130.45, 11.45, 89.77, 6.77, 40.68, 4.68, -4.52, -5.76, -0.76));
        EXPECT_THAT((std::array{row.MengeRechnung, row.MengeWare, row.StornoWare, row.Eingabe, row.Ausgabe}),
                    ElementsAre(6, 12, 2, 1, 2));
        EXPECT_THAT((std::array{row.TotalMengeGutscheine, row.TotalSumGutscheine, row.TotalMengeGutscheineEin,
                                row.TotalSumGutscheineEin, row.TotalMengeGS, row.TotalSumGS}),
                    ElementsAre(2, 70, 1, -20, 1, 50));
        EXPECT_THAT((std::array{row.Startgeld, row.EingabeSum, row.AusgabeSum, row.Kassenbestand}),
                    ElementsAre(100, 30, -102.77, 150));
        expectSoundJournal(db);
    }

    void expectPrintedReport();

    /// The day's sums of an exported file's column, by another column.
    std::map<QString, Cents> exported(const QString& file, const QString& keyColumn, const QString& amountColumn)
    {
        const QString text = QString::fromUtf8(readFile(home.filePath("export/" + file))).remove(u'"');
        const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
        const QStringList header = lines.front().split(u';');
        std::map<QString, Cents> sums;
        for (const QString& line : lines.mid(1)) {
            const QStringList cells = line.split(u';');
            const auto cell = [&](const QString& column) { return cells.value(header.indexOf(column)); };
            if (cell("Z_NR") == u"2")
                sums[cell(keyColumn)] += toCents(cell(amountColumn).toDouble());
        }
        return sums;
    }
};
ON_BOTH_ENGINES(BusinessDay);

void BusinessDay::expectPrintedReport()
{
    const QStringList expected = QString(R"(Z-Abschlag Nr. 2
von: 11.03.2026 12:00:00
bis: 11.03.2026 23:00:00
Warengruppenabrechnung
Hauptgerichte 101,65 EUR
davon MwSt. 6,65 EUR
Getränke 33,32 EUR
davon MwSt. 5,32 EUR
davon Storno: 4,76 EUR
davon Storno-MwSt.: 0,76 EUR
Kundenrabatt: -4,52 EUR
davon MwSt. -0,52 EUR
Umsatz brutto: 130,45 EUR
Brutto zu 0%: 7,00 EUR
Brutto zu 7%: 99,51 EUR
Brutto zu 19%: 30,94 EUR
Umsatz netto: 119,00 EUR
MwSt. gesamt: 11,45 EUR
davon MwSt. 7%: 6,51 EUR
davon MwSt. 19%: 4,94 EUR
Storno gesamt: 5,76 EUR
Storno MwSt.: 0,76 EUR
Stornierte Artikel: 2
Anzahl Rechnungen: 6
Verkaufte Artikel: 12
Trinkgeld gesamt: 7,00 EUR
Kundenrabatt gesamt: 4,52 EUR
letzter Rechnungsnummer: 00011
Anzahl den Bestellbons 0
Anfangsbestand: 100,00 EUR
Anzahl Einlagen: 1
Einlagen gesamt: 30,00 EUR
Anzahl Entnahmen: 2
Entnahmen gesamt: 102,77 EUR
Kassenendbestand (Soll): 150,00 EUR
Kassenbestand (Ist): 149,50 EUR
Bargeld-Differenz: -0,50 EUR
Zahlungen
Bar: 3
Gesamt: 72,77 EUR
EC-Karte: 1
Gesamt: 44,68 EUR
Gutscheine: 1
Gesamt: 20,00 EUR
Trinkgeld
Bar: 3,00 EUR
EC-Karte: 4,00 EUR
Gutscheine
Offene Gutscheine: 1
Gutscheine gesamt: 50,00 EUR
Gutscheine verkauft: 2
Gutscheine gesamt: 70,00 EUR
Bar: 50,00 EUR
Anzahl: 1
EC-Karte: 20,00 EUR
Anzahl: 1
Gutscheine eingelöst: 1
eingelöst gesamt: 20,00 EUR
Warenrückgabe
Reklamation: 2
Gesamt: -5,76 EUR
Hauptsparten
Speisen: 6
Gesamt Speisen: 101,65 EUR
davon MwSt.: 6,65 EUR
davon ohne MwSt.: 95,00 EUR
Theke: 5
Gesamt Theke: 33,32 EUR
davon MwSt.: 5,32 EUR
davon ohne MwSt.: 28,00 EUR
Zählprotokoll
1 x 100,00 EUR = 100,00 EUR
2 x 20,00 EUR = 40,00 EUR
1 x 5,00 EUR = 5,00 EUR
2 x 2,00 EUR = 4,00 EUR
1 x 0,50 EUR = 0,50 EUR
Gesamt = 149,50 EUR
Erstellt von:
Administrator
Datum: 11.03.2026
Uhrzeit: 23:00:00
Gedruckt am
11.03.2026 23:00:00
[cut])")
                                     .split(u'\n');
    QStringList printed = spooler.last().lines();
    printed.removeIf(
        [](const QString& line) { return line.startsWith("--") || line.startsWith("==") || line.startsWith("0 x"); });
    EXPECT_THAT(printed.mid(printed.indexOf(expected.front())), ElementsAreArray(expected))
        << spooler.last().text().toStdString();
}

TEST_P(BusinessDay, IsCountedAndClosedOnTheRegister)
{
    auto* panel = new ClosingPanel(till, devices, ClosingPlace::Register, &window);
    panel->prepare();
    show(panel);
    EXPECT_EQ(textOf(&window, "lblZAbDatum"), "vom 11.03.2026 12:00:00 bis 11.03.2026 23:00:00");
    EXPECT_THAT(rowsOf(&window, "lvZabschlag"),
                ElementsAre("Anfangsbestand:|100,00 EUR", "BAR-Zahlungen:|69,77 EUR", "Gutscheine:|70,00 EUR",
                            "Trinkgeld:|3,00 EUR", "Einlagen gesamt:|30,00 EUR", "Entnahmen gesamt:|45,50 EUR",
                            "Kassenendbestand (Soll):|207,27 EUR", "Kassenbestand (Zählprotokoll):|0,00 EUR",
                            "Kassendifferenz:|-207,27 EUR"));
    countAndClose();
    expectClosingRow();
    expectPrintedReport();
    EXPECT_THAT(rowsOf(&window, "lvZabschlag"), Contains("Kassenendbestand (Soll):|150,00 EUR"));
}

TEST_P(BusinessDay, IsCountedClosedAndExportedInTheOffice)
{
    show(new DsfinvkScreen(till, devices, &window));
    snapshot(&window, "dsfinvk");
    dialogs.answer("OK");
    click(&window, "cmdExportAll");
    snapshot(&window, "office_closing");
    QDir(home.path()).mkdir("export");
    dialogs.answerPath(home.filePath("export"));
    countAndClose();
    expectClosingRow();
    expectPrintedReport();

    // The cash payments are what the drawer gained: 150,00 - 100,00.
    EXPECT_THAT(exported("payment.csv", "ZAHLART_NAME", "Z_ZAHLART_BETRAG"),
                ElementsAre(Pair("Bar", 5000), Pair("EC-Karte", 6468)));
    EXPECT_THAT(exported("cashpointclosing.csv", "Z_NR", "Z_SE_BARZAHLUNGEN"), ElementsAre(Pair("2", 5000)));
    EXPECT_THAT(exported("businesscases.csv", "GV_TYP", "Z_UMS_BRUTTO"),
                UnorderedElementsAre(Pair("Umsatz", 13497), Pair("Rabatt", -452), Pair("TrinkgeldAN", 700),
                                     Pair("MehrzweckgutscheinKauf", 7000), Pair("MehrzweckgutscheinEinloesung", -2000),
                                     Pair("Geldtransit", -7277)));
    EXPECT_THAT(exported("businesscases.csv", "UST_SCHLUESSEL", "Z_UST"),
                testing::IsSupersetOf({Pair("1", 494), Pair("2", 651)}));

    // Pressed again, it closes the next, empty period; without a folder that closing stays.
    dialogs.answer("OK");
    click(&window, "cmdExportAll");
    dialogs.answerPath("");
    click(&window, "cmdStart");
    EXPECT_EQ(dialogs.last().prompt, "Bitte wählen Sie den Speicherort!");
    EXPECT_THAT(spooler.last().lines(), Contains("Kassenbestand (Ist): 0,00 EUR"));
    EXPECT_EQ(findClosing(db, 3)->Kassenbestand, 150);

    // That export is repeated for the closings chosen, without a closing of its own.
    const auto exportChosen = [&](const QString& first, const QString& last) {
        control<QLineEdit>(&window, "txtVonNr")->setText(first);
        control<QLineEdit>(&window, "txtBisNr")->setText(last);
        click(&window, "cmdExportChosen");
    };
    dialogs.answerPath(home.filePath("again"));
    exportChosen("4", "9");
    EXPECT_EQ(dialogs.last().prompt, "Von Z-Abschlag 4 bis 9 gibt es keinen abgeschlossenen Zeitraum.");
    const auto requests = dialogs.fileRequests.size();
    exportChosen("3", "2");
    EXPECT_EQ(dialogs.fileRequests.size(), requests) << "a range that ends before it starts asks for no folder";
    QDir(home.path()).mkdir("again");
    dialogs.answerPath(home.filePath("again"));
    exportChosen("3", "3");
    const QString closings = QString::fromUtf8(readFile(home.filePath("again/cashpointclosing.csv")));
    EXPECT_EQ(closings.split("\r\n", Qt::SkipEmptyParts).size(), 2) << "its header and closing 3";
    EXPECT_EQ(QDir(home.filePath("again")).entryList(QDir::Files).size(), 22);

    // Or by the days on which they were made.
    const QString today = formatDate(clock.now().date());
    exportChosen("01.01.2020", "31.12.2020");
    EXPECT_EQ(dialogs.last().prompt, "An diesen Tagen wurde kein Z-Abschlag gemacht.");
    QDir(home.path()).mkdir("days");
    dialogs.answerPath(home.filePath("days"));
    exportChosen(today, today);
    const QString made = QString::fromUtf8(readFile(home.filePath("days/cashpointclosing.csv")));
    EXPECT_EQ(made.split("\r\n", Qt::SkipEmptyParts).size(), 4) << "its header and closings 1 to 3";
    EXPECT_EQ(GetNextZAbschlagNr(db), 4);
}

TEST_P(BusinessDay, ShowsInTheXReport)
{
    EXPECT_EQ(wordsOf(FillXAbschlag(services, OperatorFigures::OpenPeriod)).join(u'\n'),
              QString(R"(von: 11.03.2026 12:00:00
bis: 11.03.2026 23:00:00
Bediener:|Administrator
Umsatz brutto:|130,45 EUR
Brutto zu 0%:|7,00 EUR
Brutto zu 7%:|99,51 EUR
Brutto zu 19%:|30,94 EUR
Umsatz netto:|119,00 EUR
MwSt. gesamt:|11,45 EUR
davon MwSt. 0%:|0,00 EUR
davon MwSt. 7%:|6,51 EUR
davon MwSt. 19%:|4,94 EUR
Zahlungen
Bar:|7
Gesamt:|72,77 EUR
EC-Karte:|2
Gesamt:|44,68 EUR
Gutscheine:|1
Gesamt:|20,00 EUR
Trinkgeld:|7,00 EUR
Kundenrabatt gesamt:|4,52 EUR
Storno gesamt:|5,76 EUR
Storno MwSt.:|0,76 EUR
Stornierte Artikel:|2
Anzahl Rechnungen:|6
Verkaufte Artikel:|12
Gutscheine
Gutscheine verkauft:|2
Gutscheine gesamt:|70,00 EUR
Bar:|1
Gesamt:|50,00 EUR
EC-Karte:|1
Gesamt:|20,00 EUR
Gutscheine eingelöst:|1
eingelöst gesamt:|20,00 EUR
Speisen:|6
Gesamt Speisen:|101,65 EUR
davon MwSt.:|6,65 EUR
davon ohne MwSt.:|95,00 EUR
Theke:|5
Gesamt Theke:|33,32 EUR
davon MwSt.:|5,32 EUR
davon ohne MwSt.:|28,00 EUR
Anfangsbestand:|100,00 EUR
Anzahl Einlagen:|1
Einlagen gesamt:|30,00 EUR
Anzahl Entnahmen:|1
Entnahmen gesamt:|45,50 EUR
Kassenbestand:|207,27 EUR)"));
}

using DeliveryAddress = RigTest<ClosingRig>;

TEST_F(DeliveryAddress, NeverMakesABillACancellationOrAVoucherSale)
{
    for (const char* address : {"Storno", "gutscheinweg 3", "Am Markt 1, zahlt mit Gutschein"}) {
        addLine(1, dish("Pizza", 1, 9));
        const Payment payment{.orderNumber = 1, .lines = paidInFull(linesOfOrder(db, 1)), .address = address};
        const Bill bill = findBill(db, SaveBon(till, payment).billId).value();
        EXPECT_EQ(bill.text.trimmed(), address);
        EXPECT_TRUE(bill.isVoidable()) << address;
    }
    const Revenue revenue = CalcUmsatz(db, BillSelection::openPeriod(), rules::printedReport);
    EXPECT_EQ(std::tuple(revenue.bills, revenue.guests, revenue.method("Bar").bills), std::tuple(3, 3, 3));
    EXPECT_TRUE(revenue.voids.gross.isZero());
}

} // namespace
} // namespace morvel
