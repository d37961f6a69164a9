#include "core/records/bills.h"
#include "core/records/open_tables.h"
#include "core/setting_keys.h"
#include "fiscal/period.h"
#include "support/app/app_rig.h"
#include "support/fiscal/journal_check.h"

namespace morvel {
namespace {

using testing::IsEmpty;

class LifeOfAnOrder : public EngineTest<AppRig> {
protected:
    LifeOfAnOrder()
    {
        loadSample();
        settings().SetINIValue(setting::TischFunktion, "0");
    }

    /// The journal has to hold after each step.
    void step(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            click(window(), key);
        expectSoundJournal(db());
    }

    Bill newestBill() { return findBill(db(), GetLastBestellungID(services())).value(); }
};
ON_BOTH_ENGINES(LifeOfAnOrder);

TEST_P(LifeOfAnOrder, FromTheKitchenToItsCancellation)
{
    // Soups of 5,90 on seat 1, and of 6,50 and 7,50 on seat 2.
    login("3333");
    step({"lblSTische(2)", "btnPic2", "cmdCat1(1)", "cmdArtikel(1)", "cmdMengePlus", "cmdArtikel(2)", "cmdArtikel(3)"});
    db().execute("UPDATE tbl_temp SET tpSitzplatz = CASE tpPLU WHEN '101' THEN '1' ELSE '2' END");
    db().execute("UPDATE tbl_tische SET KundenNr = 1, KundenRabatt = 10");
    step({"cmdSaldo", "lblSTische(2)"});

    clickRow(window(), "LvWare", 0);
    step({"cmdMengeMinus"});
    choose(window(), "ComboGround", "Fehlbuchung");
    dialogs.answer("ja");
    step({"cmdConformArtStorno", "cmdTischUmbuchen"});
    EXPECT_EQ(spooler.take().size(), 2U);

    choose(window(), "ComboTischSplitt", "Tisch 5");
    step({"cmdAllSelect", "cmdTischSplitt", "lblSTische(4)"});
    EXPECT_EQ(textOf(window(), "txtTotal"), "17,91");

    step({"cmdBestellSplitt2", "cmdSitzNr", "cmd1all(7)", "txtTrinkgeld", "cmd1all(7)", "cmdZahlungsmethode(1)",
          "cmdBonPrint"});
    const Bill byCard = newestBill();
    EXPECT_EQ(std::tuple(byCard.total, byCard.tip, byCard.cash), std::tuple(12.6, 2.0, false));
    step({"cmdBonPrint"});
    const Bill inCash = newestBill();
    EXPECT_EQ(GetBarUmsatzSeitZ(db()), 5.31);

    step({"btnPic5"});
    clickRow(window(), "lvRechList", byCard.number);
    step({"cmdPrint", "cmdBonreaktivieren"});
    EXPECT_TRUE(spooler.last().text().contains(byCard.number));
    choose(window(), "ComboTischSplitt", "Tisch 7");
    dialogs.answer("nein");
    step({"cmdReaktivieren", "lblSTische(6)", "cmdRechnung", "cmdBonPrint"});
    EXPECT_EQ(newestBill().total, byCard.total);

    step({"btnPic5", "cmdFBonStorno"});
    clickRow(window(), "lvRechList", inCash.number);
    dialogs.answer("ja");
    step({"cmdBonStorno"});
    choose(window(), "ComboGround", "Fehlbuchung");
    step({"cmdConformArtStorno"});
    EXPECT_EQ(GetBarUmsatzSeitZ(db()), 12.6);
    EXPECT_THAT(allOpenTables(db()), IsEmpty());
}

TEST_P(LifeOfAnOrder, AWaiterWithoutRightsReachesTheWithdrawalFromTheClosing)
{
    login("5555");
    step({"btnPic5"});
    for (const char* key : {"cmdZAb", "cmdZEntnahme"}) {
        step({key});
        typeKeys(window(), "3333\n");
    }
    EXPECT_TRUE(isShown(window(), "pbF3"));
    EXPECT_EQ(textOf(window(), "lblEinAusgabe"), "Entnahme");
}

} // namespace
} // namespace morvel
