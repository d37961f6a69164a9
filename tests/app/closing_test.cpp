#include "core/setting_keys.h"
#include "fiscal/bookings/cash_movement.h"
#include "support/app/app_rig.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class ClosingInTheProgram : public RigTest<AppRig> {
protected:
    ClosingInTheProgram()
    {
        loadSample();
        installPrinters(settings());
    }

    void chooseFunction(const QString& key)
    {
        click(window(), "btnPic5");
        click(window(), key);
    }
};

TEST_F(ClosingInTheProgram, TheHeadWaiterClosesAndTheOfficeFindsItInTheJournal)
{
    settings().SetINIValue(setting::ZProtokol, "1");
    login("3333");
    SaveEinAusBon(app->till(), {CashDirection::Deposit, 12345.50});
    chooseFunction("cmdZAb");
    snapshot(window(), "register_closing");
    click(window(), "cmdStart");
    snapshot(window(), "cash_difference");
    click(window(), "cmdZabDone");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Der Z-Abschlag wurde erfolgreich erstellt."));
    EXPECT_TRUE(isShown(window(), "btn(3)"));

    click(window(), "btnLogoff");
    login("2222");
    chooseMenu("mnuZJournal");
    clickRow(window(), "lvZab", "1");
    EXPECT_THAT(rowsOf(window(), "lvZabDetals"), Contains("|Kassenendbestand (Soll):|12.345,50 EUR"));
    chooseMenu("mnuDSFinVK");
    dialogs.answer("OK");
    click(window(), "cmdExportAll");
    snapshot(window(), "office_closing");
    EXPECT_THAT(rowsOf(window(), "lvZabschlag"), Contains("Anfangsbestand:|12.345,50 EUR"));
}

TEST_F(ClosingInTheProgram, AWaiterWithoutRightsGetsOwnFiguresButNoClosing)
{
    settings().SetINIValues({{setting::XUmsatzKellner, "1"}, {setting::MonatsUmsatzKellner, "1"}});
    login("5555");
    chooseFunction("cmdMUmsatz");
    EXPECT_EQ(textOf(window(), "Label5").simplified(), "Monatsumsatz für März");
    snapshot(window(), "operator_month");
    click(window(), "cmdXAb");
    click(window(), "cmdPrintAbschlag");
    EXPECT_THAT(spooler.last().lines(), testing::IsSupersetOf({"X-Abschlag", "Umsatz brutto: 0,00 EUR"}));

    click(window(), "cmdZAb");
    EXPECT_FALSE(isShown(window(), "pbF4"));
    EXPECT_FALSE(isShown(window(), "pbF2"));
}

TEST_F(ClosingInTheProgram, AHeadWaitersPasswordOpensClosingAndWithdrawalUntilTheyAreLeft)
{
    const auto permit = [this] {
        type(window(), "txtAdminPass", "3333");
        click(window(), "cmdAdminAbmelden");
    };
    const auto asks = [this] { return isShown(window(), "pbAdminErr"); };
    login("5555");
    chooseFunction("cmdZAb");
    permit();
    click(window(), "cmdRechnungSuche");
    click(window(), "cmdZAb");
    EXPECT_TRUE(asks()) << "the closing left unmade asks again";
    permit();
    click(window(), "cmdZEntnahme");
    permit();
    EXPECT_TRUE(isShown(window(), "pbF3"));
    EXPECT_FALSE(isShown(window(), "pbF4"));

    click(window(), "cmdZAb");
    click(window(), "cmdAdminExit");
    click(window(), "cmdAusgabe");
    EXPECT_TRUE(asks()) << "the withdrawal left unbooked asks again";
    click(window(), "cmdAdminExit");
    click(window(), "cmdZAb");
    permit();
    EXPECT_TRUE(isShown(window(), "pbF4"));
    click(window(), "btnLogoff");
    login("5555");
    click(window(), "btnPic5");
    EXPECT_FALSE(isShown(window(), "pbF4"));
}

TEST_F(ClosingInTheProgram, TheOfficeOffersTheVatSwitchOnceAndOnlyForOtherRates)
{
    const auto lowerReducedRate = [this] { db().execute("UPDATE tbl_Tax SET Tax = 5 WHERE UST_SCHLUESSEL = 2"); };
    login("2222");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre());

    lowerReducedRate();
    dialogs.answer("OK");
    app->showOffice();
    EXPECT_THAT(dialogs.takePrompts(), Contains("Mehrwertsteuer-Umstellung erfolgreich!"));
    EXPECT_EQ(db().value("SELECT Tax FROM tbl_Tax WHERE UST_SCHLUESSEL = 2").number(), 7);

    lowerReducedRate();
    app->showOffice();
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre());
}

} // namespace
} // namespace morvel
