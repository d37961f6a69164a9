#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/core/rows_as_text.h"
#include "support/core/stored_bills.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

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

} // namespace
} // namespace morvel
