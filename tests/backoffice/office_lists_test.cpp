#include "closing/ui/stock_screen.h"
#include "closing/ui/void_monitoring_screen.h"
#include "core/files.h"
#include "printing/ui/page_printer.h"
#include "support/core/core_rig.h"
#include "support/printing/pdf_pages.h"
#include "support/widgets/ui.h"

#include <QBoxLayout>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

class OfficeLists : public EngineTest<CoreRig> {
public:
    template <typename Screen, typename... Needs>
    Screen* open(Needs&... needs)
    {
        auto* screen = new Screen(services, needs..., &window);
        dialogs.attachTo(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins({});
        layout->addWidget(screen);
        screen->open();
        showScreen(&window);
        return screen;
    }

    QStringList fileLines(const QString& name) { return fromAnsi(readFile(home.filePath(name))).split("\r\n"); }

    /// Asks for the file, then for one that cannot be written.
    void exportTwice(QWidget* screen, const QString& key, const QString& name)
    {
        dialogs.answerPath(home.filePath(name));
        click(screen, key);
        dialogs.answerPath(home.filePath("missing/" + name));
        click(screen, key);
    }

    void logVoid(Id personalId, const QDateTime& time, MonitoringMode mode, const QString& text)
    {
        db.insert("TBL_MONITORING", {{"M_USER", personalId}, {"M_DATUM", time}, {"M_MODE", mode}, {"M_DESCR", text}});
    }

    QWidget window;
    PresetDialogs dialogs;
    PagePrinter pagePrinter;
};
ON_BOTH_ENGINES(OfficeLists);

TEST_P(OfficeLists, VoidMonitoringListsOneOperatorsVoidsOldestFirstAndOfOneKind)
{
    const QDateTime now = clock.now();
    logVoid(2, now, MonitoringMode::AtOnce, "1 x Pils");
    logVoid(2, now.addSecs(-60), MonitoringMode::AfterSaldo, "2 x Schnitzel");
    logVoid(2, now.addSecs(-60), MonitoringMode::AtOnce, "1 x Cola");
    logVoid(1, now, MonitoringMode::AtOnce, "1 x Wasser");
    db.execute("UPDATE tbl_personal SET aktiv = 0 WHERE PersonalID = 1");

    auto* screen = open<VoidMonitoringScreen>();
    EXPECT_THAT(columnOf(screen, "lvPersonal", 1), ElementsAre("Administrator"));
    choose(screen, "ComboAktion", "sofort Storno");
    EXPECT_THAT(rowsOf(screen, "lvPersonalDetails"), testing::IsEmpty()) << "no operator chosen yet";
    clickRow(screen, "lvPersonal", 0);
    EXPECT_THAT(columnOf(screen, "lvPersonalDetails", 3), ElementsAre("1 x Cola", "1 x Pils"));
    choose(screen, "ComboAktion", " --  Alle Aktionen  -- ");
    EXPECT_THAT(rowsOf(screen, "lvPersonalDetails"), ElementsAre("11.03.2026 11:59:00|Storno nach Saldo|2 x Schnitzel",
                                                                 "11.03.2026 11:59:00|sofort Storno|1 x Cola",
                                                                 "11.03.2026 12:00:00|sofort Storno|1 x Pils"));
    snapshot(&window, "void_monitoring");

    exportTwice(screen, "cmdDetailsBericht", "storno.csv");
    EXPECT_THAT(fileLines("storno.csv"),
                ElementsAre(";Datum;Aktion;Details;", ";11.03.2026 11:59:00;Storno nach Saldo;2 x Schnitzel;",
                            ";11.03.2026 11:59:00;sofort Storno;1 x Cola;",
                            ";11.03.2026 12:00:00;sofort Storno;1 x Pils;", ""));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].prompt,
              "Ihre Daten wurden erfolgreich in '" + home.filePath("storno.csv") + "' exportiert.");
    EXPECT_EQ(dialogs.shown()[1].icon, MessageIcon::Error);
}

TEST_P(OfficeLists, TheStockListSortsBothWaysNamesGermanStyleAndKeepsTheKeyOrderOfEqualValues)
{
    db.execute("DELETE FROM tbl_artikel");
    const struct {
        const char* plu;
        const char* name;
        std::optional<double> price;
        double stock;
        Id category;
    } articles[] = {{"10", "Ärmel", 2.5, -3, 1},
                    {"2", "apfel", std::nullopt, 1.5, 2},
                    {"3", "Zwiebel", 1234.5, 1.5, 1},
                    {"4", "ohne Gruppe", 1, 1, 9999}};
    int stable = 40;
    for (const auto& article : articles)
        db.insert("tbl_artikel", {{"oID", stable--},
                                  {"PLU", article.plu},
                                  {"ProdName", article.name},
                                  {"Price", article.price},
                                  {"bestand", article.stock},
                                  {"ProdTax", 7},
                                  {"CatID", article.category}});
    db.execute("UPDATE tbl_kategorien SET Catname = 'Getränke' WHERE ID = 2");

    auto* screen = open<StockScreen>(pagePrinter);
    EXPECT_THAT(columnOf(screen, "lvWarenBestand", 1), ElementsAre("Zwiebel", "apfel", "Ärmel"));
    EXPECT_THAT(rowsOf(screen, "lvWarenBestand"), Contains("2|apfel|0|1,5|7|Getränke"));
    const struct {
        int column;
        std::vector<QString> names;
    } taps[] = {{1, {"apfel", "Ärmel", "Zwiebel"}}, // an umlaut with its letter, on both engines
                {1, {"Zwiebel", "Ärmel", "apfel"}},
                {3, {"Ärmel", "apfel", "Zwiebel"}}, // equal stock in the order of the keys
                {2, {"Zwiebel", "Ärmel", "apfel"}},
                {0, {"Ärmel", "apfel", "Zwiebel"}}};
    for (const auto& tap : taps) {
        clickHeader(screen, "lvWarenBestand", tap.column);
        EXPECT_THAT(columnOf(screen, "lvWarenBestand", 1), testing::ElementsAreArray(tap.names)) << tap.column;
    }
    snapshot(&window, "stock");

    exportTwice(screen, "cmdWBExportXLS", "bestand.csv");
    EXPECT_EQ(fileLines("bestand.csv").value(0), "Artikel;Preis;Bestand;MwSt.;Warengruppe;");
    EXPECT_EQ(fileLines("bestand.csv").value(1), "Ärmel;2,50;-3;7;;");
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].prompt,
              "Ihre Daten wurden erfolgreich in der '" + home.filePath("bestand.csv") + "' exportiert.");
    EXPECT_EQ(dialogs.shown()[1].icon, MessageIcon::Error);

    const QString pdf = qEnvironmentVariable("MORVEL_SCREENSHOTS", home.path()) + "/stock.pdf";
    dialogs.answerPath(pdf);
    click(screen, "cmdWBestandDruck");
    EXPECT_THAT(pdfPages(pdf).value(0), IsSupersetOf({"Warenbestand für 11.03.2026", "3 Zwiebel 1.234,50 1,5 7"}));

    db.execute("DELETE FROM tbl_artikel");
    clickHeader(screen, "lvWarenBestand", 0);
    EXPECT_FALSE(isEnabled(screen, "cmdWBestandDruck"));
    dialogs.answerPath(home.filePath("leer.csv"));
    click(screen, "cmdWBExportXLS");
    EXPECT_EQ(readFile(home.filePath("leer.csv")), "Artikel;Preis;Bestand;MwSt.;Warengruppe;\r\n");
}

} // namespace
} // namespace morvel
