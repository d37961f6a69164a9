#include "closing/closing_run.h"
#include "closing/ui/article_report_screen.h"
#include "closing/ui/cash_journal_screen.h"
#include "closing/ui/closing_journal_screen.h"
#include "closing/ui/month_report_screen.h"
#include "closing/ui/operator_report_screen.h"
#include "closing/ui/programming_protocol_screen.h"
#include "closing/ui/report_choices.h"
#include "closing/ui/sales_statistics_screen.h"
#include "closing/ui/table_report_screen.h"
#include "closing/ui/void_report_screen.h"
#include "closing_rig.h"
#include "core/files.h"
#include "core/setting_keys.h"
#include "printing/ui/page_printer.h"
#include "support/core/database_checks.h"
#include "support/core/stored_bills.h"
#include "support/printing/pdf_pages.h"
#include "widgets/bar_chart.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class ReportScreens : public EngineTest<ClosingRig> {
public:
    template <typename Screen>
    void open()
    {
        auto* screen = new Screen(services, devices, pagePrinter, &window);
        show(screen);
        screen->open();
    }

    /// Shows one screen after another in the window; the one before is deleted.
    void showNext(QWidget* screen)
    {
        if (!window.layout())
            return show(screen);
        window.layout()->addWidget(screen);
        screen->show();
        settle();
    }

    QStringList wordsIn(const QString& list) { return rowsOf(&window, list).replaceInStrings("||", "|"); }

    /// A PDF beside the screenshots, for those who want to look at the page.
    QString pdfPath(const QString& name) const
    {
        return qEnvironmentVariable("MORVEL_SCREENSHOTS", home.path()) + u'/' + name + ".pdf";
    }

    PagePrinter pagePrinter;
};
ON_BOTH_ENGINES(ReportScreens);

TEST_P(ReportScreens, TheOperatorReportCoversAPeriodOrAClosingForAll)
{
    db.execute("UPDATE tbl_kategorien SET Catname = 'Hauptgerichte' WHERE ID = 1");
    const QDateTime now = clock.now();
    storeBill(services, {.lines = {{1, 11.90}}, .personalId = 2, .date = now.addDays(-2)});
    storeBill(services, {.lines = {{2, 5.95}, {1, 2.14, 7, "1", 2}}, .personalId = 2});
    storeBill(services, {.lines = {{1, 3.00}}, .personalId = 1});
    RunZAbschlag(services, ClosingPlace::Register);
    storeBill(services, {.lines = {{1, 100}}, .personalId = 2, .date = clock.now()});

    settings.SetINIValue(setting::FormularPrinter, "");
    open<OperatorReportScreen>();
    EXPECT_FALSE(isShown(&window, "ImageUserStatPrint12"));
    EXPECT_THAT(entriesOf(&window, "ComboZAbschlag2"), ElementsAre("Alle", "1"));
    EXPECT_THAT(entriesOf(&window, "ComboBediener2"), Contains("Administrator"));
    EXPECT_THAT(rowsOf(&window, "lvUserStat1"),
                IsSupersetOf({"Bediener:  Alle|", "Umsatz brutto:|17,04 EUR", "davon MwSt. 7%: |0,14 EUR"}));
    snapshot(&window, "operator_report");

    choose(&window, "ComboBediener2", "Administrator");
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(rowsOf(&window, "lvUserStat1"),
                IsSupersetOf({"Bediener:  Administrator|", "Umsatz brutto:|14,04 EUR"}));

    // The closing's own period, for all operators, whatever the fields say.
    control<QLineEdit>(&window, "txtUserDatumVon1")->setText("01.01.2020");
    choose(&window, "ComboZAbschlag2", "1");
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(rowsOf(&window, "lvUserStat2"),
                IsSupersetOf({"|Bediener:  Alle|", "1|Hauptgerichte|26,80 EUR", "|Gesamt brutto:|28,94 EUR"}));

    click(&window, "ImageUserStatPrint21");
    EXPECT_THAT(spooler.last().lines(), Contains("1 Hauptgerichte 26,80 EUR"));
    click(&window, "ImageUserStatPrint11");
    EXPECT_THAT(spooler.last().lines(), Contains("Bedienerabrechnung"));

    db.execute("DELETE FROM tbl_zabschlag");
    click(&window, "imgBBerichtSuche");
    EXPECT_EQ(dialogs.takePrompts(), QStringList{"Der Z-Abschlag Nr. 1 wurde nicht gefunden."});
    EXPECT_THAT(rowsOf(&window, "lvUserStat2"), Contains("|Gesamt brutto:|28,94 EUR"));
}

TEST_P(ReportScreens, AChosenClosingsOperatorReportHoldsTheBillsAndDepositsOfItsLastSecond)
{
    const QDateTime now = clock.now();
    storeBill(services, {.lines = {{1, 11.90}}});
    storeBill(services, {.lines = {{1, 5}}, .date = now});
    storeBill(services, {.lines = {{1, 20, 0, "1", 0}}, .kind = "Einlage", .date = now});
    RunZAbschlag(services, ClosingPlace::Register);
    ASSERT_EQ(findClosing(db, 1)->DatumBis, now);
    storeBill(services, {.lines = {{1, 100}}, .date = now}); // the next closing's, in the same second

    open<OperatorReportScreen>();
    choose(&window, "ComboZAbschlag2", "1");
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(rowsOf(&window, "lvUserStat1"), IsSupersetOf({"Umsatz brutto:|16,90 EUR", "Kassenbestand:|36,90 EUR"}));
}

TEST_P(ReportScreens, TheOperatorReportMarksATypedTextThatIsNoDateAndPrintsOnPaper)
{
    settings.SetINIValue(setting::FormularPrinter, "Büro");
    storeBill(services, {.lines = {{1, 11.90}}});
    open<OperatorReportScreen>();
    control<QLineEdit>(&window, "txtUserDatumBis1")->setText("31.02.2026");
    click(&window, "imgBBerichtSuche");
    EXPECT_EQ(markOf(control<QLineEdit>(&window, "txtUserDatumBis1")), colours::wrongValue);

    dialogs.answerPath(pdfPath("operator_report"));
    click(&window, "ImageUserStatPrint22");
    const QList<QStringList> pages = pdfPages(pdfPath("operator_report"));
    ASSERT_EQ(pages.size(), 1);
    EXPECT_THAT(pages[0], IsSupersetOf({"Bedienerabrechnung", "Gesamt brutto: 11,90 EUR"}));
}

TEST_P(ReportScreens, TheMonthsRunFromTheInstallationAndTheToggleAddsTheCategories)
{
    const struct {
        const char* installed;
        std::vector<QString> months;
    } cases[] = {
        {"2026-01-31T10:00:00", {"März|2026", "Februar|2026", "Januar|2026"}},
        {"", {"März|2026"}},
        {"morgen", {"März|2026"}},
        {"2027-01-01T00:00:00", {"März|2026"}},
    };
    storeBill(services, {.lines = {{1, 11.90}}});
    for (const auto& entry : cases) {
        settings.SetINIValue(setting::InstallDatum, entry.installed);
        open<MonthReportScreen>();
        EXPECT_THAT(rowsOf(&window, "lvMonate"), testing::ElementsAreArray(entry.months)) << entry.installed;
        delete window.layout();
        qDeleteAll(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    }
    open<MonthReportScreen>();
    EXPECT_THAT(wordsIn("lvMonatsumsatz"), Not(Contains("|Warengruppenabrechnung|")));
    click(&window, "chbWGAbrechnung");
    EXPECT_EQ(textOf(&window, "chbWGAbrechnung"), "mit Warengruppenabrechnung");
    EXPECT_THAT(rowsOf(&window, "lvMonatsumsatz"), Contains("1| |11,90 EUR"));
    snapshot(&window, "month_report");
    click(&window, "chbWGAbrechnung");
    EXPECT_THAT(rowsOf(&window, "lvMonatsumsatz"), Contains("1| |11,90 EUR")); // until the next month
    clickRow(&window, "lvMonate", 0);
    EXPECT_THAT(rowsOf(&window, "lvMonatsumsatz"), Not(Contains("1| |11,90 EUR")));

    click(&window, "cmdMonatUmsPrintBon");
    EXPECT_THAT(spooler.last().lines(), Contains("Monatsumsatz"));
    dialogs.answerPath(pdfPath("month_report"));
    click(&window, "cmdMonatUmsPrint");
    EXPECT_THAT(pdfPages(pdfPath("month_report")).value(0), IsSupersetOf({"Monatsumsatz", "Umsatz brutto: 11,90 EUR"}));
}

TEST_P(ReportScreens, TheCashJournalListsEveryLineAndAVoidedSaleAddsNothing)
{
    storeBill(services, {.lines = {{2, 5}, {.price = 11.90, .voidedLater = true}}});
    storeBill(services, {.lines = {{.price = -11.90, .voidReason = 2}}, .kind = "Storno"});
    storeBill(services, {.lines = {{1, 30, 0, "GS", 0}}, .personalId = 1});
    storeBill(services, {.lines = {{1, 99}}, .personalId = 77}); // an operator without a row

    auto* screen = new CashJournalScreen(services, pagePrinter, &window);
    show(screen);
    screen->open();
    EXPECT_EQ(columnOf(&window, "LvKJ", 3), (QStringList{"Artikel", "Artikel", "Artikel", "Artikel"}));
    EXPECT_EQ(textOf(&window, "lblKJTotal"), "Gesamt: 40,00 EUR");
    EXPECT_EQ(textOf(&window, "lblKJTax"), "inkl. Mwst 1,60 EUR");
    EXPECT_EQ(textOf(&window, "lblKJohneTax"), "ohne MwSt.: 38,40 EUR");
    snapshot(&window, "cash_journal");

    const struct {
        const char* operatorEntry;
        const char* order;
        QStringList totals;
    } cases[] = {
        {"1 - Training", "Datum", {"30,00"}},
        {"Alle Bediener", "Preis", {"-11,90", "10,00", "11,90", "30,00"}},
        {"Alle Bediener", "Bediener", {"10,00", "11,90", "-11,90", "30,00"}}, // "Admin" before "Training", then by ID
    };
    for (const auto& entry : cases) {
        choose(&window, "cmbPersonal", entry.operatorEntry);
        choose(&window, "cmbSortieren", entry.order);
        click(&window, "cmdKJSearch");
        EXPECT_EQ(columnOf(&window, "LvKJ", 7), entry.totals) << entry.order;
    }

    dialogs.answerPath(home.filePath("journal.csv"));
    click(&window, "cmdKJExportXLS");
    const QStringList lines = fromAnsi(readFile(home.filePath("journal.csv"))).split("\r\n");
    EXPECT_EQ(lines.value(0), ";Datum;PLU;Artikel;Preis;Menge;MwSt.;Gesamt;Bediener;Bon Nr.;");
    EXPECT_EQ(lines.size(), 6);
    EXPECT_EQ(dialogs.takePrompts().value(0).left(34), "Ihre Daten wurden erfolgreich in '");

    const auto footerPrinted = [&] {
        dialogs.answerPath(pdfPath("cash_journal"));
        click(&window, "cmdKJPrint");
        return pdfPages(pdfPath("cash_journal")).value(0).filter("Gesamt: 40,00 EUR inkl. Mwst 1,60 EUR").size();
    };
    EXPECT_EQ(footerPrinted(), 1);
    EXPECT_EQ(footerPrinted(), 0) << "a print empties the footer";
}

TEST_P(ReportScreens, TheArticleReportCountsTheQuantitiesOfCatalogueArticlesAtTodaysPrice)
{
    db.execute("DELETE FROM tbl_artikel");
    for (const auto& [plu, name, price] :
         {std::tuple{"7", "Schnitzel", 12.5}, {"7", "Doppelt", 1.0}, {"8", "Pils", 3.2}})
        db.insert("tbl_artikel", {{"PLU", plu}, {"ProdName", name}, {"Price", price}, {"CatID", 1}});
    storeBill(services,
              {.lines = {{3, 10, 19, "7"}, {.price = 10, .plu = "7", .voidedLater = true}, {1, 2, 0, "TRG", 0}}});
    storeBill(services, {.lines = {{1, -10, 19, "7", 1, 2}}, .kind = "Storno"});
    storeBill(services, {.lines = {{1, 3, 19, "8"}, {1, 3, 19, "8"}, {3, 3, 19, "8"}},
                         .personalId = 1,
                         .date = clock.now().addDays(-3)});
    RunZAbschlag(services, ClosingPlace::Register);

    settings.SetINIValue(setting::FormularPrinterStandard, "");
    auto* screen = new ArticleReportScreen(services, pagePrinter, &window);
    show(screen);
    screen->open();
    EXPECT_FALSE(isEnabled(&window, "imgPrint"));
    EXPECT_THAT(rowsOf(&window, "lvArtikelName"), ElementsAre("7|Schnitzel|12,50|3|37,50|1|12,50"));
    snapshot(&window, "article_report");

    const struct {
        const char* closing;
        const char* operatorEntry;
        std::vector<QString> rows;
    } cases[] = {
        {"1", "Alle Bediener", {"7|Schnitzel|12,50|3|37,50|1|12,50", "8|Pils|3,20|5|16,00|0|0,00"}},
        {"1", "1 - Training", {"8|Pils|3,20|5|16,00|0|0,00"}},
        {"Alle", "1 - Training", {"|Keine Daten gefunden|||||"}},
    };
    fillClosingChoice(control<QComboBox>(&window, "ComboZAbschlag2"), db, {});
    for (const auto& entry : cases) {
        choose(&window, "ComboZAbschlag2", entry.closing);
        choose(&window, "ComboBediener2", entry.operatorEntry);
        click(&window, "imgBBerichtSuche");
        EXPECT_THAT(rowsOf(&window, "lvArtikelName"), testing::ElementsAreArray(entry.rows)) << entry.operatorEntry;
    }
}

TEST_P(ReportScreens, TheVoidReportListsVoidsWithAReasonNewestFirstAlsoWhenTheReasonIsGone)
{
    const QDateTime now = clock.now();
    const Id gone = db.insert("TBL_STORNOGROUND", {{"Bezeichnung", "Kunde ging"}});
    storeBill(services, {.lines = {{.price = -11.90, .voidReason = 2}, {.price = -5, .voidReason = 0}},
                         .kind = "Storno",
                         .date = now.addSecs(-120)});
    storeBill(services, {.lines = {{3, -2.5, 7, "1", 1, gone}}, .kind = "Storno"});
    storeBill(services, {.lines = {{1, -1, 19, "1", 1, 2}}, .personalId = 1, .date = now.addDays(-40)});
    db.execute("DELETE FROM TBL_STORNOGROUND WHERE ID = ?", {gone});

    auto* screen = new VoidReportScreen(services, pagePrinter, &window);
    show(screen);
    screen->open();
    EXPECT_THAT(columnOf(&window, "lvStorno", 2), ElementsAre("", entriesOf(&window, "ComboStornogrund").value(2)));
    EXPECT_THAT(columnOf(&window, "lvStorno", 7), ElementsAre("-7,50", "-11,90"));
    EXPECT_THAT(rowsOf(&window, "lvStornoTotal"), ElementsAre("||Gesamt:|-19,40||-2,39|-17,01|||"));
    snapshot(&window, "void_report");

    choose(&window, "ComboStornogrund", entriesOf(&window, "ComboStornogrund").value(2));
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(columnOf(&window, "lvStorno", 7), ElementsAre("-11,90"));

    dialogs.answerPath(home.filePath("storno.csv"));
    click(&window, "cmdZAExportXLS");
    const QStringList lines = fromAnsi(readFile(home.filePath("storno.csv"))).split("\r\n");
    EXPECT_EQ(lines.value(0), "Datum;Stornogrund;Artikel;Preis;Menge;MwSt.%;Gesamt;Bediener;Bonnr.;Zahlung;;");
    EXPECT_EQ(lines.value(2), ";;Gesamt:;-11,90;;-1,90;-10,00;;;;;");

    dialogs.answerPath(pdfPath("void_report"));
    click(&window, "cmdKJPrint");
    const QStringList page = pdfPages(pdfPath("void_report")).value(0);
    EXPECT_THAT(page, IsSupersetOf({"Gesamt: -11,90 -1,90 -10,00", "gedruckt am 11.03.2026 12:00:00"}));
}

TEST_P(ReportScreens, TheTableReportSumsEachTableAndOrderKindAndTheLevelsEachLevel)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    db.insert("TBL_TISCH_EBENE", {{"E_OID", 1}, {"E_NAME", "Terrasse"}});
    db.insert("TBL_EBENE_DETAILS", {{"ED_OID", 12}, {"E_ID", 1}, {"ED_NAME", "Ecke"}});
    const auto bill = [&](int kind, int level, int table, std::vector<StoredLine> lines) {
        storeBill(services, {.lines = std::move(lines)});
        db.execute("UPDATE tbl_bestellungen SET TischMode = ?, EbeneID = ?, TischID = ? WHERE ID = "
                   "(SELECT MAX(ID) FROM tbl_bestellungen)",
                   {kind, level, table});
    };
    bill(1, 1, 12, {{2.5, 2}, {3.5, 1, 7, "1", 1, 0, 2}});
    bill(1, 1, 12, {{1, 4, 0, "TRG", 0, 0, 0}});
    bill(3, 1, 12, {{1, 3}});
    bill(2, 0, 5, {{1, 1}});

    auto* screen = new TablesReportScreen(services, pagePrinter, &window);
    show(screen);
    screen->open();
    EXPECT_THAT(rowsOf(&window, "LvTB"), ElementsAre("Terrasse|Ecke|12,50|5,00|3,50|7|2|4", // 2,5 rounds to 2, 3,5 to 4
                                                     "|Theke|1,00|1,00|0,00|1|1|0", // a counter order on no level
                                                     "Terrasse|Außer Haus|3,00|3,00|0,00|1|1|0"));
    snapshot(&window, "table_report");
    dialogs.answerPath(home.filePath("tische.csv"));
    click(&window, "cmdKJExportXLS");
    EXPECT_EQ(fromAnsi(readFile(home.filePath("tische.csv"))).split("\r\n").value(1),
              ";Terrasse;Ecke;12,50;5,00;3,50;7;2;4;");

    auto* levels = new LevelReportScreen(services, pagePrinter, &window);
    window.layout()->replaceWidget(screen, levels);
    delete screen;
    levels->open();
    EXPECT_THAT(rowsOf(&window, "LvTB"),
                ElementsAre("Terrasse|12,50|5,00|3,50|7|2|4", "Terrasse|3,00|3,00|0,00|1|1|0"));
    snapshot(&window, "level_report");
}

TEST_P(ReportScreens, TheProgrammingProtocolListsEveryEntryNewestFirstWithGapsShownEmpty)
{
    const QDateTime now = clock.now();
    const auto entry = [&](const QDateTime& time, const Values& texts, qint64 user, int mode = 1) {
        db.insert("TBL_PPROTOKOLL", {{"P_DATE", time},
                                     {"P_AKTION", texts.at(0)},
                                     {"P_DESCR", "Artikel"},
                                     {"PA_NAME", texts.at(1)},
                                     {"PN_NAME", "Pils"},
                                     {"PA_PRICE", texts.at(2)},
                                     {"PN_PRICE", "3,5"},
                                     {"PA_USER", user},
                                     {"P_MODE", mode}});
    };
    entry(now.addSecs(-60), {"neu", Value(), Value()}, 2);
    entry(now.addSecs(-30), {"Preis", "Bier", "3"}, 777);
    entry(now.addSecs(-10), {"Import", "Wein", "x"}, 2, 5);
    entry(now.addMonths(-2), {"alt", "Saft", "1"}, 2);

    auto* screen = new ProgrammingProtocolScreen(services, &window);
    show(screen);
    screen->open();
    EXPECT_THAT(rowsOf(&window, "lvPP"), ElementsAre("11.03.2026 11:59:30|Preis|Artikel|Bier|Pils|3,00|3,50|777",
                                                     "11.03.2026 11:59:00|neu|Artikel||Pils||3,50|Administrator"));
    snapshot(&window, "programming_protocol");

    choose(&window, "ComboProtokoll", " -- Alle -- ");
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(columnOf(&window, "lvPP", 1), ElementsAre("Import", "Preis", "neu"));

    control<QLineEdit>(&window, "txtUserDatumVon1")->setText("12.03.2026");
    click(&window, "imgBBerichtSuche");
    EXPECT_EQ(markOf(control<QLineEdit>(&window, "txtUserDatumVon1")), colours::wrongValue);
    EXPECT_THAT(columnOf(&window, "lvPP", 1), ElementsAre("Import", "Preis", "neu")) << "the list stays";

    dialogs.answerPath(home.filePath("pp.csv"));
    click(&window, "cmdPPExportXLS");
    const QStringList lines = fromAnsi(readFile(home.filePath("pp.csv"))).split("\r\n");
    EXPECT_EQ(lines.value(0),
              "Datum;Aktion;Beschreibung;Bezeichnung (alt);Bezeichnung (neu);Preis (alt);Preis (neu);Bediener;");
    EXPECT_EQ(lines.size(), 5);
}

TEST_P(ReportScreens, ASearchOfTheTableReportOrTheProtocolReadsTheNamesOnceHoweverManyRowsItShows)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    db.insert("TBL_TISCH_EBENE", {{"E_OID", 1}, {"E_NAME", "Terrasse"}});
    const auto trade = [&](int table) {
        storeBill(services, {.lines = {{1, 2}}});
        db.execute("UPDATE tbl_bestellungen SET TischMode = 1, EbeneID = 1, TischID = ? WHERE ID = "
                   "(SELECT MAX(ID) FROM tbl_bestellungen)",
                   {table});
        db.insert("TBL_TISCH_EBENE", {{"E_OID", 10 + table}, {"E_NAME", "Saal"}});
        db.insert("TBL_EBENE_DETAILS", {{"ED_OID", table}, {"E_ID", 1}, {"ED_NAME", QString("T%1").arg(table)}});
        db.insert("TBL_PPROTOKOLL", {{"P_DATE", clock.now().addSecs(-60)},
                                     {"P_AKTION", "Preis"},
                                     {"P_DESCR", "Artikel"},
                                     {"PA_USER", 2 + table % 2},
                                     {"P_MODE", 1}});
    };
    auto* tables = new TablesReportScreen(services, pagePrinter, &window);
    show(tables);
    tables->open();
    auto* protocol = new ProgrammingProtocolScreen(services, &window);
    showNext(protocol);
    protocol->open();
    const auto searches = [&] {
        return std::pair{statementsOf(db, [&] { click(tables, "cmdTBSearch"); }).size(),
                         statementsOf(db, [&] { click(protocol, "imgBBerichtSuche"); }).size()};
    };
    trade(1);
    const auto one = searches();
    for (int table = 2; table <= 6; ++table)
        trade(table);
    EXPECT_EQ(searches(), one);
    EXPECT_EQ(rowsOf(tables, "LvTB").size(), 6);
    EXPECT_EQ(rowsOf(protocol, "lvPP").size(), 6);
}

TEST_P(ReportScreens, TheSalesStatisticsLeaveVoidedSalesOutAndChartTheLastSearch)
{
    db.execute("DELETE FROM tbl_artikel");
    for (const auto& [plu, name] : {std::pair{"10", "Pils"}, {"2", "Cola"}, {"2", "Cola doppelt"}})
        db.insert("tbl_artikel", {{"PLU", plu}, {"ProdName", name}, {"Price", 1}, {"CatID", 1}});
    const QDateTime now = clock.now(); // 12:00
    storeBill(services, {.lines = {{3, 2.5, 19, "10"}, {1, 4, 19, "2"}, {.price = 10, .plu = "2", .voidedLater = true}},
                         .date = now.addSecs(-3 * 3600)});
    storeBill(services, {.lines = {{.price = -10, .plu = "2", .voidReason = 2}}, .kind = "Storno"});
    storeBill(services, {.lines = {{1, 30, 0, "GS", 0}}, .kind = "gutschein 7"});
    storeBill(services, {.lines = {{1, 5, 19, "2"}}, .personalId = 1, .date = now.addSecs(-7200)});

    auto* screen = new SalesStatisticsScreen(services, pagePrinter, &window);
    show(screen);
    screen->open();
    EXPECT_THAT(rowsOf(&window, "lvArtikelName"), testing::IsEmpty()) << "nothing until the first search";
    EXPECT_EQ(textOf(&window, "ComboMonat"), "Januar");
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(rowsOf(&window, "lvArtikelName"),
                ElementsAre("10|Artikel|3|7,50|45,455", "2|Artikel|2|9,00|54,545", "GS|Artikel|1|30,00|181,818"));

    choose(&window, "ComboBediener2", "2 - Administrator");
    click(&window, "imgBBerichtSuche");
    choose(&window, "ComboBediener2", "1 - Training"); // the chart keeps to the search
    clickRow(&window, "lvArtikelName", "GS");
    EXPECT_FALSE(isShown(&window, "picArtStat"));
    clickRow(&window, "lvArtikelName", "2");
    const BarChartData& chart = control<BarChart>(&window, "picArtStat")->chart();
    ASSERT_EQ(chart.series.at(0).values.size(), 24u);
    EXPECT_EQ(chart.series[0].texts.value(9), "4,00(1)") << "9 o'clock is row 10";
    EXPECT_EQ(chart.series[0].texts.value(10), "");
    EXPECT_THAT(textOf(&window, "lblTitle").toStdString(), testing::StartsWith("Umsatz nach Stunden von 10.03.2026"));
    snapshot(&window, "sales_statistics");

    choose(&window, "ComboShow", "Tagesstatistik");
    EXPECT_EQ(control<BarChart>(&window, "picArtStat")->chart().series.at(0).texts.value(10), "4,00(1)");
    choose(&window, "ComboZeit", "monatlich");
    choose(&window, "ComboMonat", "März");
    choose(&window, "ComboBediener2", entriesOf(&window, "ComboBediener2").value(0));
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(columnOf(&window, "lvArtikelName", 0), ElementsAre("10", "2", "GS"));

    dialogs.answerPath(pdfPath("sales_chart"));
    clickRow(&window, "lvArtikelName", "10");
    click(&window, "imgPrint");
    EXPECT_THAT(pdfPages(pdfPath("sales_chart")).value(0), Contains("Umsatz nach Tagen im März 2026"));
}

TEST_P(ReportScreens, AClosingOrAMonthChosenSetsThePeriodWhateverTheFieldsHold)
{
    db.execute("DELETE FROM tbl_artikel");
    db.insert("tbl_artikel", {{"PLU", "8"}, {"ProdName", "Pils"}, {"Price", 3.2}, {"CatID", 1}});
    storeBill(services, {.lines = {{1, 3.2, 19, "8"}}, .date = clock.now().addDays(-3)});
    RunZAbschlag(services, ClosingPlace::Register);

    const struct {
        const char* name;
        std::function<ReportScreen*()> make;
        std::vector<std::pair<const char*, const char*>> choices;
        const char* list;
        const char* row;
    } cases[] = {
        {"article report",
         [&] { return new ArticleReportScreen(services, pagePrinter, &window); },
         {{"ComboZAbschlag2", "1"}},
         "lvArtikelName",
         "8|Pils|3,20|1|3,20|0|0,00"},
        {"operator report",
         [&] { return new OperatorReportScreen(services, devices, pagePrinter, &window); },
         {{"ComboZAbschlag2", "1"}},
         "lvUserStat1",
         "Umsatz brutto:|3,20 EUR"},
        {"sales statistics",
         [&] { return new SalesStatisticsScreen(services, pagePrinter, &window); },
         {{"ComboZeit", "monatlich"}, {"ComboMonat", "März"}},
         "lvArtikelName",
         "8|Artikel|1|3,20|100"},
    };
    for (const auto& [name, make, choices, list, row] : cases) {
        ReportScreen* screen = make();
        showNext(screen);
        screen->open();
        EXPECT_THAT(rowsOf(&window, list), Not(Contains(row))) << name << ": the start period holds no sale";
        auto* from = control<QLineEdit>(&window, "txtUserDatumVon1");
        from->setText("kein Datum");
        for (const auto& [combo, entry] : choices)
            choose(&window, combo, entry);
        click(&window, "imgBBerichtSuche");
        EXPECT_THAT(rowsOf(&window, list), Contains(row)) << name;
        EXPECT_EQ(from->text(), "kein Datum") << name;
        EXPECT_NE(markOf(from), colours::wrongValue) << name;
        delete screen;
    }
}

TEST_P(ReportScreens, TheFirstTapOnAHeadingSortsAsTheScreensLoadSetsItAndARefusedPeriodStillShowsInTheStatus)
{
    storeBill(services, {.lines = {{1, 3.2, 19, "8"}, {2, 1.5, 19, "9"}}});
    const struct {
        const char* name;
        std::function<ReportScreen*()> make;
        const char* list;
        Qt::SortOrder first;
    } cases[] = {
        {"closing journal", [&] { return new ClosingJournalScreen(services, devices, pagePrinter, &window); }, "lvZab",
         Qt::DescendingOrder},
        {"sales statistics", [&] { return new SalesStatisticsScreen(services, pagePrinter, &window); }, "lvArtikelName",
         Qt::DescendingOrder},
        {"article report", [&] { return new ArticleReportScreen(services, pagePrinter, &window); }, "lvArtikelName",
         Qt::DescendingOrder},
        {"void report", [&] { return new VoidReportScreen(services, pagePrinter, &window); }, "lvStorno",
         Qt::DescendingOrder},
        {"programming protocol", [&] { return new ProgrammingProtocolScreen(services, &window); }, "lvPP",
         Qt::DescendingOrder},
        {"table report", [&] { return new TablesReportScreen(services, pagePrinter, &window); }, "LvTB",
         Qt::AscendingOrder},
    };
    for (const auto& [name, make, list, first] : cases) {
        ReportScreen* screen = make();
        showNext(screen);
        screen->open();
        clickHeader(&window, list, 1);
        auto* header = control<TouchList>(&window, list)->horizontalHeader();
        EXPECT_EQ(header->sortIndicatorOrder(), first) << name;
        clickHeader(&window, list, 1);
        EXPECT_NE(header->sortIndicatorOrder(), first) << name << ": the second tap sorts the other way";
        delete screen;
    }

    // The void report and the programming protocol say which period was asked for, also when it is refused.
    for (ReportScreen* screen : std::initializer_list<ReportScreen*>{
             new VoidReportScreen(services, pagePrinter, &window), new ProgrammingProtocolScreen(services, &window)}) {
        showNext(screen);
        screen->open();
        control<QLineEdit>(&window, "txtUserDatumVon1")->setText("12.03.2026 00:00:00");
        control<QLineEdit>(&window, "txtUserDatumBis1")->setText("11.03.2026 00:00:00");
        click(&window, "imgBBerichtSuche");
        EXPECT_EQ(markOf(control<QLineEdit>(&window, "txtUserDatumVon1")), colours::wrongValue);
        EXPECT_EQ(screen->statusDetail(), " von 12.03.2026 00:00:00 bis 11.03.2026 00:00:00")
            << screen->objectName().toStdString();
        delete screen;
    }
}

TEST_P(ReportScreens, AtEightHundredPixelsTheLastColumnsAreInSightAndNoHeadingOfTheProtocolIsCut)
{
    storeBill(services, {.lines = {{.price = -11.90, .voidReason = 2}}, .kind = "Storno"});
    storeBill(services, {.lines = {{1, 3.2, 19, "8"}}});
    const struct {
        const char* name;
        std::function<ReportScreen*()> make;
        const char* list;
        int column;
    } cases[] = {
        {"Zahlung", [&] { return new VoidReportScreen(services, pagePrinter, &window); }, "lvStorno", 10},
        {"Anteil %", [&] { return new SalesStatisticsScreen(services, pagePrinter, &window); }, "lvArtikelName", 4},
    };
    for (const auto& [name, make, list, column] : cases) {
        ReportScreen* screen = make();
        showNext(screen);
        window.resize(800, 600);
        settle();
        auto* shown = control<TouchList>(&window, list);
        const QHeaderView* header = shown->horizontalHeader();
        EXPECT_EQ(shown->model()->headerData(column, Qt::Horizontal).toString(), name);
        EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), shown->viewport()->width())
            << name;
        delete screen;
    }

    // The protocol keeps its designed shares where its headings fit them; where they don't, no heading is cut, and
    // the columns still fit the list.
    auto* protocol = new ProgrammingProtocolScreen(services, &window);
    showNext(protocol);
    auto* lvPP = control<TouchList>(&window, "lvPP");
    const int designed[] = {1700, 1100, 1800, 1800, 1800, 990, 990, 1200};
    window.resize(1920, 1080);
    settle();
    for (int column = 0; column < 8; ++column)
        EXPECT_NEAR(lvPP->columnWidth(column), designed[column] * lvPP->viewport()->width() / 11680, 1) << column;
    window.resize(800, 600);
    settle();
    int total = 0;
    for (int column = 0; column < 8; ++column) {
        EXPECT_GE(lvPP->columnWidth(column), lvPP->horizontalHeader()->sectionSizeHint(column)) << column;
        total += lvPP->columnWidth(column);
    }
    EXPECT_LE(total, lvPP->viewport()->width());
}

} // namespace
} // namespace morvel
