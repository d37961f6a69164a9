#include "core/records/bills.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/core/rows_as_text.h"
#include "support/core/stored_bills.h"
#include "widgets/bar_chart.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace morvel {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

using StartPage = RigTest<AppRig>;

TEST_F(StartPage, TheOfficeOpensOnItWithOnePanelPerTabWhenNarrowAndAllWhenWide)
{
    loadSample();
    storeBill(services(), {.lines = {{2, 5.95}, {1, 2.14, 7, "1", 2, 0, 2}}});
    settings().SetINIValue(setting::UpdateMassage1, "1");
    login("2222");
    ASSERT_EQ(currentScreen(), "of_mdiMain");
    ASSERT_TRUE(isShown(window(), "of_frm_Start"));
    EXPECT_THAT(rowsOf(window(), "lvStat1"), IsSupersetOf({"Umsatz brutto:|14,04 EUR", "Brutto zu 7%: |2,14 EUR"}));
    EXPECT_THAT(rowsOf(window(), "lvStat2"), Contains("|Gesamt brutto:|14,04 EUR"));
    EXPECT_TRUE(textOf(window(), "lblIP").startsWith("IP-Adresse: "));
    EXPECT_TRUE(textOf(window(), "lblDateTime").endsWith(". Kalenderwoche"))
        << textOf(window(), "lblDateTime").toStdString();

    app->window().resize(800, 600);
    settle();
    EXPECT_TRUE(isShown(window(), "lvStat1"));
    EXPECT_FALSE(isShown(window(), "MSChart1"));
    click(window(), "cmdStat2");
    EXPECT_TRUE(isShown(window(), "MSChart1"));
    EXPECT_FALSE(isShown(window(), "lvStat1"));
    click(window(), "cmdStat5");
    EXPECT_TRUE(isShown(window(), "lvOpenOrder"));
    snapshot(window(), "start_page_orders");
    click(window(), "cmdStat1");

    app->window().resize(1920, 1080);
    settle();
    for (const char* panel : {"lvStat1", "lvStat2", "MSChart1", "MSChart2", "lvOpenOrder", "MSChart3"})
        EXPECT_TRUE(isShown(window(), panel)) << panel;
    EXPECT_FALSE(isShown(window(), "cmdStat1"));
    snapshot(window(), "start_page");

    // "Deutsch" reads the language file again and opens the page in it.
    settings().SetINIValue(setting::Language, "eigene");
    QDir(home.path()).mkpath("language");
    QFile file(home.filePath("language/eigene.lng"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Strings]\n0130=\" Woche\"\n");
    file.close();
    chooseMenu("mnuDeutsch");
    EXPECT_TRUE(textOf(window(), "lblDateTime").endsWith(". Woche"));

    // Opened again from the reports menu, it reads the period anew.
    storeBill(services(), {.lines = {{1, 10}}});
    chooseMenu("mnuStart");
    EXPECT_THAT(rowsOf(window(), "lvStat1"), Contains("Umsatz brutto:|24,04 EUR"));
    click(window(), "cmdReload");
    EXPECT_THAT(rowsOf(window(), "lvStat1"), Contains("Umsatz brutto:|24,04 EUR"));

    // Figures that cannot be read say so and keep what they showed; the charts are still filled.
    db().execute("ALTER TABLE TBL_ZAHLUNG RENAME TO tbl_zahlung_weg");
    storeBill(services(), {.lines = {{1, 5}}});
    dialogs.expectError(1);
    click(window(), "cmdReload");
    EXPECT_THAT(dialogs.takePrompts(), testing::ElementsAre(testing::_));
    EXPECT_THAT(rowsOf(window(), "lvStat1"), Contains("Umsatz brutto:|24,04 EUR"));
    EXPECT_EQ(control<BarChart>(window(), "MSChart2")->chart().series.at(0).texts.value(4), "29,04");
}

TEST_F(StartPage, TheVatPanelChangesTheRatesWholeOrNotAtAllAndIsNotOfferedInTraining)
{
    loadSample();
    const Id line =
        db().insert("tbl_temp", {{"tpProdTax", 19.0}, {"tpProdTaxID", 1}, {"tpProdTax2", 7.0}, {"tpProdTaxID2", 2}});
    const auto openLineRates = [&] {
        const QString rates = "SELECT tpProdTax, tpProdTax2 FROM tbl_temp WHERE ID = " + QString::number(line);
        return rowsAsText(db(), rates).value(0);
    };
    login("2222");
    ASSERT_TRUE(isShown(window(), "pbUpdate")); // a fresh install
    dialogs.expectError(5); // the four warnings before a change, which carry the stop icon, and the failure
    snapshot(window(), "start_page_vat_panel");

    // Cancelled, the change to the lowered rates still keeps the panel closed from now on, as the box says.
    control<QCheckBox>(window(), "CheckUpdate1")->setChecked(true);
    dialogs.answer("Abbrechen");
    click(window(), "cmdTaxUpdate1");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer) << "a stray tap and Enter leave the rates alone";
    EXPECT_EQ(settings().GetINIValue(setting::UpdateMassage1), "1");
    EXPECT_EQ(openLineRates(), "19|7");

    dialogs.answer("OK");
    click(window(), "cmdTaxUpdate1");
    EXPECT_EQ(dialogs.takePrompts().last(),
              "Mehrwertsteuer erfolgreich umgestellt.\n\nPrüfen Sie bitte die Umstellung in der Artikelverwaltung.");
    EXPECT_EQ(openLineRates(), "16|5");

    // A statement that fails leaves everything as it was and says so.
    const QStringList rates = rowsAsText(db(), "SELECT UST_SCHLUESSEL, Tax FROM tbl_Tax ORDER BY ID");
    db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON tbl_artikel BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    dialogs.answer("OK");
    click(window(), "cmdTaxUpdate2");
    EXPECT_TRUE(dialogs.takePrompts().filter("Mehrwertsteuer erfolgreich").isEmpty());
    EXPECT_EQ(rowsAsText(db(), "SELECT UST_SCHLUESSEL, Tax FROM tbl_Tax ORDER BY ID"), rates);
    EXPECT_EQ(openLineRates(), "16|5");
    EXPECT_EQ(settings().GetINIValue(setting::TaxChange), "0");
    db().execute("DROP TRIGGER refuse");
    dialogs.answer("OK");
    click(window(), "cmdTaxUpdate2");
    EXPECT_EQ(openLineRates(), "19|7");
    EXPECT_EQ(settings().GetINIValue(setting::TaxChange), "1");

    click(window(), "cmdUpdateCansel");
    EXPECT_FALSE(isShown(window(), "pbUpdate"));
    app->window().resize(1920, 1080);
    settle();
    EXPECT_TRUE(isShown(window(), "cmdStat4"));

    session().blnTrainingMode = true;
    chooseMenu("mnuStart");
    EXPECT_FALSE(isShown(window(), "cmdStat4"));
    EXPECT_FALSE(isShown(window(), "pbUpdate"));
}

TEST_F(StartPage, AgreesWithTheClosingAndTakesAVatChangeWithAnOpenOrder)
{
    loadSample();
    installPrinters(settings());
    settings().SetINIValues({{setting::TischFunktion, "0"}, {setting::UpdateMassage1, "1"}});
    // A soup at 19 % beside one at 7 %, so that the figures have two rates.
    db().execute("UPDATE tbl_artikel SET ProdTax2 = 19, ProdTaxID2 = 1 WHERE PLU = '102'");
    const auto book = [this](const char* table, std::initializer_list<const char*> articles, bool settle) {
        for (const char* key : {table, "btnPic2", "cmdCat1(1)"})
            click(window(), key);
        for (const char* article : articles)
            click(window(), article);
        const std::vector<const char*> ending =
            settle ? std::vector<const char*>{"cmdRechnung", "cmdBonPrint"} : std::vector<const char*>{"cmdSaldo"};
        for (const char* key : ending)
            click(window(), key);
    };
    login("3333");
    book("lblSTische(2)", {"cmdArtikel(1)", "cmdArtikel(2)"}, true);
    book("lblSTische(3)", {"cmdArtikel(3)"}, true);
    const Bill voided = findBill(db(), GetLastBestellungID(services())).value();
    for (const char* key : {"btnPic5", "cmdFBonStorno"})
        click(window(), key);
    clickRow(window(), "lvRechList", voided.number);
    dialogs.answer("ja");
    click(window(), "cmdBonStorno");
    choose(window(), "ComboGround", "Fehlbuchung");
    click(window(), "cmdConformArtStorno");
    click(window(), "btnLogoff");

    login("2222");
    const QStringList figures = rowsOf(window(), "lvStat1");
    EXPECT_THAT(figures, IsSupersetOf({"Umsatz brutto:|12,40 EUR", "davon MwSt. 7%: |0,39 EUR",
                                       "davon MwSt. 19%: |1,04 EUR", "Kassenbestand:|12,40 EUR"}));
    // The voided sale is nothing in today's bars, the one kept is all of them.
    const BarChartData days = control<BarChart>(window(), "MSChart2")->chart();
    EXPECT_EQ(days.series.at(0).texts.value(4), "12,40");
    snapshot(window(), "start_page_evening");
    // The categories go to the receipt printer under the logo, each with its number.
    settings().SetINIValue(setting::BPLogoVorne, "3");
    click(window(), "ImageUserStatPrint21");
    EXPECT_THAT(spooler.last().lines(),
                IsSupersetOf({"[logo 3]", "Warengruppen - Abrechnung", "1 Vorspeisen 12,40 EUR"}));
    EXPECT_EQ(spooler.last().lines().value(0), "[logo 3]");

    // The closing then prints the same gross, VAT per rate and cash.
    chooseMenu("mnuKasse");
    for (const char* key : {"btnPic5", "cmdZAb", "cmdStart"})
        click(window(), key);
    const QStringList zReport = spooler.last().lines();
    for (const char* row : {"Umsatz brutto: 12,40 EUR", "davon MwSt. 7%: 0,39 EUR", "davon MwSt. 19%: 1,04 EUR",
                            "Kassenendbestand (Soll): 12,40 EUR"})
        EXPECT_THAT(zReport, Contains(row));

    // With an order open, the rates go down to 16 % and 5 % and back: the order's lines, the articles and the open
    // period's master data follow, the sealed period's stay.
    book("lblSTische(4)", {"cmdArtikel(1)"}, false);
    const QString openLines = "SELECT tpProdTax2 FROM tbl_temp ORDER BY ID";
    const QString soups = "SELECT ProdTax, ProdTax2 FROM tbl_artikel WHERE PLU IN ('101', '102') ORDER BY PLU";
    const QString masterData = "SELECT Z_NR, UST_SCHLUESSEL, UST_SATZ FROM Stamm_USt WHERE UST_SCHLUESSEL IN (1, 2) "
                               "ORDER BY Z_NR, UST_SCHLUESSEL";
    const QStringList sealed = rowsAsText(db(), masterData).filter(QRegularExpression("^1\\|"));
    ASSERT_EQ(sealed, QStringList({"1|1|19", "1|2|7"}));
    click(window(), "btnLogoff");
    login("2222");
    // The open order names its waiter by login, as every list of open orders does.
    EXPECT_FALSE(rowsOf(window(), "lvOpenOrder").filter("|5,90|Admin").isEmpty())
        << rowsOf(window(), "lvOpenOrder").join('\n').toStdString();
    click(window(), "cmdStat4");
    dialogs.expectError(2);
    dialogs.answer("OK");
    click(window(), "cmdTaxUpdate1");
    EXPECT_EQ(rowsAsText(db(), openLines), QStringList{"5"});
    EXPECT_EQ(rowsAsText(db(), soups), QStringList({"5|5", "5|16"}));
    EXPECT_EQ(rowsAsText(db(), masterData), sealed + QStringList({"2|1|16", "2|2|5"}));
    dialogs.answer("OK");
    click(window(), "cmdTaxUpdate2");
    EXPECT_EQ(rowsAsText(db(), openLines), QStringList{"7"});
    EXPECT_EQ(rowsAsText(db(), soups), QStringList({"7|7", "7|19"}));
    EXPECT_EQ(rowsAsText(db(), masterData), sealed + QStringList({"2|1|19", "2|2|7"}));
}

} // namespace
} // namespace morvel
