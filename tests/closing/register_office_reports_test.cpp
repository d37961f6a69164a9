#include "closing/closing_run.h"
#include "closing/ui/cash_journal_screen.h"
#include "closing/ui/closing_journal_screen.h"
#include "closing/ui/month_report_screen.h"
#include "closing/ui/operator_report_screen.h"
#include "closing_rig.h"
#include "core/amounts.h"
#include "core/files.h"
#include "core/records/vat_rates.h"
#include "core/setting_keys.h"
#include "printing/ui/page_printer.h"
#include "support/core/stored_bills.h"
#include "support/printing/pdf_pages.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsSupersetOf;
using testing::Not;

/// The register office's flavours of the report screens, each in a plain window.
class OfficeReports : public EngineTest<ClosingRig> {
public:
    template <typename Screen>
    void open(QWidget* host = nullptr)
    {
        Screen* screen = Screen::forRegisterOffice(services, devices, pagePrinter, host ? host : &window);
        if (host) {
            (new QVBoxLayout(host))->addWidget(screen);
            showScreen(host);
        } else {
            show(screen);
        }
        screen->open();
    }

    void setPeriod(int pair, const QString& from, const QString& to)
    {
        control<QLineEdit>(&window, QString("txtUserDatumVon%1").arg(pair))->setText(from);
        control<QLineEdit>(&window, QString("txtUserDatumBis%1").arg(pair))->setText(to);
    }

    /// Picks the days in the calendar of the field and accepts them.
    void pick(const QString& field, QDate from, QDate to)
    {
        click(&window, field);
        control<QCalendarWidget>(&window, "MonthView5")->setSelectedDate(from);
        control<QCalendarWidget>(&window, "MonthView6")->setSelectedDate(to);
        click(&window, "cmdCalend2");
    }

    QStringList fileLines(const QString& path) { return fromAnsi(readFile(path)).split("\r\n"); }

    QString confirmation(const QString& path) const
    {
        return "Ihre Daten wurden erfolgreich in der '" + path + "' exportiert.";
    }

    QString pdfPath(const QString& name) const
    {
        return qEnvironmentVariable("MORVEL_SCREENSHOTS", home.path()) + u'/' + name + ".pdf";
    }

    PagePrinter pagePrinter;
};
ON_BOTH_ENGINES(OfficeReports);

TEST_P(OfficeReports, TheJournalShowsThePaymentTotalsInARowAndSortsGesamtByTheLineTotal)
{
    storeBill(services, {.lines = {{2, 5}, {1, 8, 7}}});
    storeBill(services, {.lines = {{1, 30, 0, "GS", 0}}, .method = "EC-Karte", .personalId = 1});
    open<CashJournalScreen>();
    EXPECT_EQ(columnOf(&window, "LvKJ", 9), (QStringList{"Bar", "Bar", "EC-Karte"}));
    EXPECT_EQ(columnOf(&window, "LvKJ", 5), (QStringList{"19", "7", "0"}));
    EXPECT_EQ(rowsOf(&window, "LvKJTotal"),
              QStringList{"|Gesamt: |48,00 EUR|inkl. Mwst: |2,12 EUR|ohne MwSt.: |45,88 EUR"});
    // The first entry of the operators is worded anew by the first search, which the panel makes at once.
    EXPECT_THAT(entriesOf(&window, "cmbPersonalForm"), Contains("  --  alle  --"));
    EXPECT_THAT(entriesOf(&window, "cmbPersonalForm"), Contains("2 - Administrator"));
    snapshot(&window, "office_cash_journal");

    // The closings' own list sorts apart from the journal.
    QWidget closings;
    open<ClosingJournalScreen>(&closings);
    clickHeader(&closings, "lvZab", 2);

    const struct {
        int header; ///< -1: search again
        QStringList totals;
    } cases[] = {
        {6, {"8,00", "10,00", "30,00"}}, // by the line total, not the price of 5,00
        {6, {"30,00", "10,00", "8,00"}},
        {-1, {"8,00", "10,00", "30,00"}}, // a search keeps the column, ascending
        {3, {"10,00", "8,00", "30,00"}},
    };
    for (const auto& entry : cases) {
        if (entry.header < 0)
            click(&window, "cmdKJSearch");
        else
            clickHeader(&window, "LvKJ", entry.header);
        EXPECT_EQ(columnOf(&window, "LvKJ", 6), entry.totals) << entry.header;
    }

    // A period that ends before it begins marks both fields and leaves the list.
    setPeriod(1, "12.03.2026 00:00:00", "11.03.2026 00:00:00");
    click(&window, "cmdKJSearch");
    EXPECT_EQ(markOf(control<QLineEdit>(&window, "txtUserDatumVon1")), colours::wrongValue);
    EXPECT_EQ(markOf(control<QLineEdit>(&window, "txtUserDatumBis1")), colours::wrongValue);
    EXPECT_EQ(columnOf(&window, "LvKJ", 6).size(), 3);

    setPeriod(1, "10.03.2026 00:00:00", "11.03.2026 12:00:00");
    click(&window, "cmdKJSearch");
    dialogs.answerPath(pdfPath("office_cash_journal"));
    click(&window, "cmdKJPrint");
    EXPECT_THAT(pdfPages(pdfPath("office_cash_journal")).value(0),
                IsSupersetOf({"Kassenjournal von 10.03.2026 00:00:00 bis 11.03.2026 12:00:00",
                              "Gesamt: 48,00 EUR inkl. Mwst 2,12 EUR ohne MwSt.: 45,88 EUR"}));
}

TEST_P(OfficeReports, TheJournalFileLeavesOutTheDateAndIsConfirmedOnlyWhenWritten)
{
    storeBill(services, {.lines = {{2, 5}}});
    open<CashJournalScreen>();
    const struct {
        QString path;
        bool written;
    } cases[] = {{home.filePath("missing/journal.csv"), false}, {home.filePath("journal.csv"), true}};
    for (const auto& entry : cases) {
        dialogs.answerPath(entry.path);
        click(&window, "cmdKJExportXLS");
        EXPECT_EQ(dialogs.takePrompts().value(0) == confirmation(entry.path), entry.written)
            << entry.path.toStdString();
    }
    EXPECT_THAT(fileLines(home.filePath("journal.csv")),
                ElementsAre("ID;Artikel;Preis;Menge;MwSt.%;Gesamt;Bediener;Bonnr.;Zahlung;",
                            "1;Artikel;5,00;2;19;10,00;Admin;;Bar;", ""));
}

TEST_P(OfficeReports, ALongJournalIsReadAsItScrollsYetSortsPrintsAndFilesEveryLine)
{
    // More lines than the list reads at first, with line totals that tie.
    for (int bill = 0; bill < 12; ++bill) {
        std::vector<StoredLine> lines;
        for (int line = 0; line < 103; ++line)
            lines.push_back({double(1 + line % 2), double(1 + (bill * 103 + line) % 37) / 4, line % 3 ? 19.0 : 7.0});
        storeBill(services, {.lines = lines, .method = bill % 2 ? "EC-Karte" : "Bar"});
    }
    const std::vector<JournalLine> whole = cashJournalLines(db, {}, JournalOrder::Date);
    ASSERT_EQ(whole.size(), 1236u);

    open<CashJournalScreen>();
    auto& list = *static_cast<RowList<JournalLine>*>(control<TouchList>(&window, "LvKJ"));
    const auto idsShown = [&] {
        std::vector<Id> ids;
        for (const JournalLine& line : list.rows())
            ids.push_back(line.id);
        return ids;
    };
    const auto idsOf = [](const std::vector<JournalLine>& lines) {
        std::vector<Id> ids;
        for (const JournalLine& line : lines)
            ids.push_back(line.id);
        return ids;
    };
    const auto scrollToTheEnd = [&] {
        for (int page = 0; page < 10 && list.rowModel().hasMoreRows(); ++page) {
            list.scrollToBottom();
            settle();
        }
    };
    EXPECT_LT(list.rows().size(), whole.size()) << "the first screen reads a page";
    const Bucket total = journalTotal(whole);
    const Sum vat = total.vat.rounded(2);
    EXPECT_EQ(rowsOf(&window, "LvKJTotal"),
              QStringList{"|Gesamt: |" + formatCents(total.gross.cents()) + " EUR|inkl. Mwst: |" +
                          formatCents(vat.cents()) + " EUR|ohne MwSt.: |" + formatCents((total.gross - vat).cents()) +
                          " EUR"});

    // The file and the paper of a list read in part hold the lines of the whole list, as shown once scrolled through.
    // A file that cannot be written is not confirmed.
    dialogs.answerPath(home.filePath("missing/journal.csv"));
    click(&window, "cmdKJExportXLS");
    EXPECT_NE(dialogs.takePrompts().value(0), confirmation(home.filePath("missing/journal.csv")));
    dialogs.answerPath(home.filePath("journal.csv"));
    click(&window, "cmdKJExportXLS");
    EXPECT_EQ(dialogs.takePrompts().value(0), confirmation(home.filePath("journal.csv")));
    const QStringList filed = fileLines(home.filePath("journal.csv"));
    dialogs.answerPath(pdfPath("long_journal"));
    click(&window, "cmdKJPrint");
    const QList<QStringList> printed = pdfPages(pdfPath("long_journal"));
    EXPECT_TRUE(list.rowModel().hasMoreRows()) << "the paper is printed from the database, not from a list read whole";
    click(&window, "cmdKJSearch");
    scrollToTheEnd();
    EXPECT_EQ(idsShown(), idsOf(whole));
    QStringList expected{"ID;Artikel;Preis;Menge;MwSt.%;Gesamt;Bediener;Bonnr.;Zahlung;"};
    for (const QString& row : rowsOf(&window, "LvKJ"))
        expected << row.section(u'|', 1).replace(u'|', u';') + u';';
    expected << "";
    EXPECT_EQ(filed, expected);
    dialogs.answerPath(pdfPath("long_journal_scrolled"));
    click(&window, "cmdKJPrint");
    EXPECT_EQ(printed, pdfPages(pdfPath("long_journal_scrolled")));

    // A tap on a header reads the lines anew in its order, ties as they were booked, as a sort of all of them would.
    std::vector<JournalLine> byTotal = whole;
    const auto cents = [](const JournalLine& line) { return toCents(line.quantity * line.price); };
    std::ranges::stable_sort(byTotal, {}, cents);
    std::vector<JournalLine> byTotalDown = whole;
    std::ranges::stable_sort(byTotalDown, std::greater<>(), cents);
    // The first tap sorts up; the search after it keeps the column, so the next tap sorts down.
    for (const std::vector<JournalLine>* sorted : {&byTotal, &byTotalDown}) {
        click(&window, "cmdKJSearch");
        clickHeader(&window, "LvKJ", 6);
        EXPECT_LT(list.rows().size(), whole.size());
        scrollToTheEnd();
        EXPECT_EQ(idsShown(), idsOf(*sorted));
    }
}

TEST_P(OfficeReports, TheClosingsListEveryClosingOldestFirstUntilTheSearchAppliesTheDates)
{
    closeDays({119, 1190, 23.80});
    clock.advance(std::chrono::days(30)); // 13 April, so the month shown holds the last closing alone
    open<ClosingJournalScreen>();
    EXPECT_EQ(textOf(&window, "txtUserDatumVon2"), "13.03.2026 00:00:00");
    EXPECT_THAT(columnOf(&window, "lvZab", 0), ElementsAre("1", "2", "3"));
    snapshot(&window, "office_closings");

    // A period picked waits for the search.
    pick("txtUserDatumVon2", {2026, 4, 1}, {2026, 4, 13});
    EXPECT_EQ(textOf(&window, "txtUserDatumVon2"), "01.04.2026 00:00:00");
    EXPECT_THAT(columnOf(&window, "lvZab", 0), ElementsAre("1", "2", "3"));

    clickRow(&window, "lvZab", "1");
    const struct {
        const char *from, *to;
        QStringList rows;
    } cases[] = {
        {"13.03.2026 00:00:00", "13.04.2026 12:00:00", {"3|13.03.2026 12:00:00|23,80"}},
        {"12.03.2026", "", {"2|12.03.2026 12:00:00|1.190,00", "3|13.03.2026 12:00:00|23,80"}},
        {"", "12.03.2026 12:00:00", {"1|11.03.2026 12:00:00|119,00", "2|12.03.2026 12:00:00|1.190,00"}},
        {"14.03.2026", "", {"||"}}, // the placeholder
    };
    for (const auto& entry : cases) {
        setPeriod(2, entry.from, entry.to);
        click(&window, "cmdZSearch");
        EXPECT_EQ(rowsOf(&window, "lvZab"), entry.rows) << entry.from << entry.to;
    }
    setPeriod(2, "13.03.2026", "12.03.2026");
    click(&window, "cmdZSearch");
    EXPECT_EQ(markOf(control<QLineEdit>(&window, "txtUserDatumBis2")), colours::wrongValue);
    EXPECT_EQ(rowsOf(&window, "lvZab"), QStringList{"||"});

    // The placeholder chooses nothing, and both prints go on with the closing chosen before.
    clickRow(&window, "lvZab", 0);
    click(&window, "cmdZBonPrint");
    EXPECT_THAT(spooler.last().lines(), Contains("Z-Abschlag Nr. 1"));
    dialogs.answerPath(pdfPath("office_closing"));
    click(&window, "cmdZPrint");
    EXPECT_THAT(pdfPages(pdfPath("office_closing")).value(0), Contains("Umsatz brutto: 119,00 EUR"));
    // Nor is there a file of no closing.
    click(&window, "cmdZAExportXLS");
    EXPECT_TRUE(dialogs.takePrompts().isEmpty());
}

TEST_P(OfficeReports, AClosingsFileHasItsOwnHeadersAndTheReportEveryRateOfTheTable)
{
    db.execute("INSERT INTO tbl_Tax (UST_SCHLUESSEL, Tax, bez) VALUES (11, 19, '19,00%')");
    closeDays({119, 23.80});
    open<ClosingJournalScreen>();
    clickRow(&window, "lvZab", "2");
    EXPECT_EQ(rowsOf(&window, "lvZabDetals").filter("Brutto zu ").size(), qsizetype(allVatRates(db).size()));
    EXPECT_THAT(rowsOf(&window, "lvZabDetals"),
                IsSupersetOf({"|Brutto zu 7%: |0,00 EUR", "|Brutto zu 19%: |23,80 EUR"}));
    snapshot(&window, "office_closing_report");

    dialogs.answerPath(home.filePath("ZAbschlag.csv"));
    click(&window, "cmdZAExportXLS");
    const QStringList lines = fileLines(home.filePath("ZAbschlag.csv"));
    EXPECT_EQ(lines.value(0), "Belegnummer;Datumvon;Datumbis;PersonalID;PersonalName;MengeRechnung;MengeWare;Einlage;"
                              "EinlageSum;Entnahme;EntnahmeSum;StornoWare;StornoSum;StornoMwSt;TotalSum;TotalMwSt;"
                              "TotalSumBar;TotalMwStBar;TotalSumEC;TotalMwStEC;TotalKundenRabatt;");
    EXPECT_EQ(lines.value(1).left(2) + lines.value(2).left(2), "1;2;");
    EXPECT_EQ(dialogs.takePrompts(), QStringList{confirmation(home.filePath("ZAbschlag.csv"))});
}

TEST_P(OfficeReports, TheStatementKeepsTheOperatorOfAClosingAndWaitsForTheSearch)
{
    settings.SetINIValue(setting::FormularPrinter, "");
    storeBill(services, {.lines = {{1, 11.90}}, .personalId = 2});
    storeBill(services, {.lines = {{1, 3.00}}, .personalId = 1});
    RunZAbschlag(services, ClosingPlace::Register);
    clock.advance(std::chrono::minutes(5));
    storeBill(services, {.lines = {{1, 100}}, .personalId = 2});
    open<OperatorReportScreen>();
    for (const char* key : {"cmdUserStatPrint1", "cmdUserStatPrint2", "cmdUserStatPrint12", "cmdUserStatPrint22"})
        EXPECT_TRUE(isShown(&window, key)) << key;
    snapshot(&window, "office_statement");

    const QString all = "  -- Alle --  ";
    EXPECT_EQ(entriesOf(&window, "cmbPersonalForm2").value(0), all);
    const struct {
        QString person;
        const char* closing;
        const char* gross;
    } cases[] = {
        {all, "Alle", "114,90"},
        {"2 - Administrator", "Alle", "111,90"},
        {all, "1", "14,90"},
        {"2 - Administrator", "1", "11,90"},
    };
    for (const auto& entry : cases) {
        choose(&window, "cmbPersonalForm2", entry.person);
        choose(&window, "ComboZAbschlag2", entry.closing);
        click(&window, "cmdUserStatSuche");
        EXPECT_THAT(rowsOf(&window, "lvUserStat1"), Contains(QString("Umsatz brutto:|%1 EUR").arg(entry.gross)))
            << entry.person.toStdString() << entry.closing;
    }

    // Days without a closing picked: neither the closings nor the report change until the search.
    pick("txtUserDatumVon3", {2026, 4, 1}, {2026, 4, 2});
    EXPECT_EQ(textOf(&window, "txtUserDatumVon3"), "01.04.2026 00:00:00");
    EXPECT_THAT(entriesOf(&window, "ComboZAbschlag2"), ElementsAre("Alle", "1"));
    EXPECT_THAT(rowsOf(&window, "lvUserStat1"), Contains("Umsatz brutto:|11,90 EUR"));
    choose(&window, "ComboZAbschlag2", "Alle");
    click(&window, "cmdUserStatSuche");
    EXPECT_THAT(rowsOf(&window, "lvUserStat1"), Contains("Umsatz brutto:|0,00 EUR"));

    // Each list prints under its own title, on a slip and on paper.
    const struct {
        const char *key, *title;
        bool onPaper;
    } prints[] = {{"cmdUserStatPrint1", "Gesamt-Abrechnung", false},
                  {"cmdUserStatPrint2", "WG-Abrechnung", false},
                  {"cmdUserStatPrint12", "Gesamt-Abrechnung", true},
                  {"cmdUserStatPrint22", "WG-Abrechnung", true}};
    for (const auto& print : prints) {
        if (print.onPaper)
            dialogs.answerPath(pdfPath(print.key));
        click(&window, print.key);
        EXPECT_THAT(print.onPaper ? pdfPages(pdfPath(print.key)).value(0) : spooler.last().lines(),
                    Contains(print.title))
            << print.key;
    }
}

TEST_P(OfficeReports, TheCalendarCoversTheWholeOfficeNotOnlyThePanel)
{
    // The register office's keys beside the panel, which scrolls on a small screen.
    QWidget office;
    auto* row = new QHBoxLayout(&office);
    row->addWidget(new QPushButton("Kasse"));
    CashJournalScreen* screen = CashJournalScreen::forRegisterOffice(services, devices, pagePrinter, &office);
    row->addWidget(screen, 1);
    showScreen(&office);
    screen->open();
    click(screen, "txtUserDatumVon1");
    const auto* calendar = control<QWidget>(&office, "pbCalendUser2");
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->geometry(), office.rect());
}

TEST_P(OfficeReports, TheMonthToggleComputesAnewBothWaysUnderOneCaption)
{
    storeBill(services, {.lines = {{1, 11.90}}});
    open<MonthReportScreen>();
    for (const bool withCategories : {true, false, true}) {
        click(&window, "chbWGAbrechnung");
        EXPECT_EQ(rowsOf(&window, "lvMonatsumsatz").contains("1| |11,90 EUR"), withCategories);
        EXPECT_EQ(textOf(&window, "chbWGAbrechnung"), "ohne Warengruppenabrechnung");
    }
    snapshot(&window, "office_month");

    click(&window, "cmdMonatUmsPrint");
    EXPECT_THAT(spooler.last().lines(), Contains("Monatsumsatz"));
    dialogs.answerPath(pdfPath("office_month"));
    click(&window, "cmdMonatUmsPrintA4");
    EXPECT_THAT(pdfPages(pdfPath("office_month")).value(0), Contains("Umsatz brutto: 11,90 EUR"));
}

} // namespace
} // namespace morvel
