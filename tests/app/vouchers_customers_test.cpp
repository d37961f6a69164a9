#include "closing/cash_balance.h"
#include "core/records/bills.h"
#include "core/records/customers.h"
#include "core/records/open_tables.h"
#include "core/records/vouchers.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/fiscal/journal_check.h"
#include "support/register/order_screen_rig.h"
#include "widgets/office/screen_stack.h"

#include <QAction>

namespace morvel {
namespace {

using enum VoucherStatus;
using testing::Contains;
using testing::IsEmpty;

class VouchersAndCustomersInTheProgram : public EngineTest<AppRig> {
protected:
    VouchersAndCustomersInTheProgram()
    {
        loadSample();
        settings().SetINIValue(setting::TischFunktion, "0"); // reservations are for the numbered tables
        login("3333");
    }

    void tap(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            click(window(), key);
    }

    /// Opens table 3 with a soup of 5,90.
    void orderSoup()
    {
        tap({"btnPic1", qPrintable(OrderScreenRig::tableKey(3)), "btnPic2", "cmdCat1(1)", "cmdArtikel(1)"});
    }

    void startSale() { tap({"btnPic5", "cmdGutschein", "cmdGutscheinAus"}); }

    void pickCustomer(const QString& text)
    {
        typeKeys(window(), text);
        tap({"cmdBarOK"});
    }

    Voucher voucher() { return findVoucherByNumber(db(), "00001").value(); }
    Bill newestBill() { return findBill(db(), GetLastBestellungID(services())).value(); }

    void expectBooks(VoucherStatus status, double value, Cents drawer)
    {
        SCOPED_TRACE(testing::Message() << "voucher " << value << ", drawer " << drawer);
        EXPECT_EQ(voucher().status, status);
        EXPECT_EQ(voucher().value, value);
        EXPECT_EQ(readCashBalance(services()).dblZSoll.cents(), drawer);
        const QString journalCash = "SELECT SUM(BASISWAEH_BETRAG) FROM Bonkopf_Zahlarten WHERE ZAHLART_TYP = 'Bar'";
        EXPECT_EQ(toCents(db().value(journalCash).number()), drawer);
        expectSoundJournal(db());
    }
};
ON_BOTH_ENGINES(VouchersAndCustomersInTheProgram);

TEST_P(VouchersAndCustomersInTheProgram, AVoucherIsSoldRedeemedInPartGivenBackAndRefunded)
{
    startSale();
    tap({"cmdGS5", "cmdGS0", "cmdBonPrint"});
    expectBooks(Open, 50, 5000);
    EXPECT_THAT(columnOf(window(), "lvRechList", 0), testing::ElementsAre("00001"));

    orderSoup();
    typeKeys(window(), voucher().code + "\n");
    tap({"cmdGSSuche", "cmdGutscheinEIn", "cmdRestgutschein"});
    EXPECT_EQ(textOf(window(), "txtTotal"), "0,00");
    EXPECT_THAT(spooler.last().text().toStdString(), testing::HasSubstr("44,10"));
    expectBooks(RemainderPending, 44.1, 5000);

    tap({"cmdRechnung", "cmdBonPrint"});
    expectBooks(Open, 44.1, 5000);

    tap({"btnPic5", "cmdFBonStorno"});
    clickRow(window(), "lvRechList", "00002");
    tap({"cmdBonStorno"});
    choose(window(), "ComboGround", "Reklamation");
    dialogs.answer("nein");
    tap({"cmdConformArtStorno"});
    expectBooks(Open, 50, 5000);

    tap({"cmdGutschein"});
    typeKeys(window(), "00001\n");
    tap({"cmdGSStorno"});
    typeKeys(window(), "Umtausch");
    choose(window(), "ComboZahlung", "Bar");
    dialogs.answer("OK");
    tap({"cmdGSSave"});
    EXPECT_THAT(spooler.last().text().toStdString(), testing::HasSubstr("Storno GS: 00001"));
    expectBooks(Cancelled, 50, 0);
}

TEST_P(VouchersAndCustomersInTheProgram, TheCheckoutTakesACustomerAndAVoucherAndMakesTheRemainder)
{
    startSale();
    tap({"cmdGS2", "cmdGS0", "cmdBonPrint"});
    orderSoup();
    tap({"cmdRechnung", "cmdKunden"});
    pickCustomer("Brandt");
    EXPECT_EQ(textOf(window(), "lblTotal"), "5,31");
    snapshot(window(), "checkout_with_customer");

    tap({"cmdGutschein"});
    typeKeys(window(), voucher().code + "\n");
    tap({"cmdGutscheinEIn"});
    EXPECT_EQ(textOf(window(), "lblTotal"), "-14,69");
    expectBooks(Redeemed, 20, 2000);

    dialogs.answer("ja");
    tap({"cmdBonPrint"});
    EXPECT_EQ(newestBill().discountPercent, 10);
    EXPECT_EQ(newestBill().customerId, findCustomerByNumber(db(), "10002")->id);
    expectBooks(Open, 14.69, 2000);
}

TEST_P(VouchersAndCustomersInTheProgram, ANewCustomerOrdersReservesAndBuysAVoucher)
{
    orderSoup();
    tap({"cmdNewKunde", "cmdNeuKunde", "cmdKNrGenerator"});
    typeKeys(window(), "Frau");
    pressKey(window(), Qt::Key_Tab);
    typeKeys(window(), "Ida Kern");
    type(window(), "txtKRabatt", "20");
    tap({"cmdKSave", "cmdBarOK"});
    const Customer customer = findCustomerByNumber(db(), "10006").value();
    EXPECT_EQ(textOf(window(), "txtTotal"), "4,72");
    tap({"cmdRechnung", "cmdBonPrint"});
    EXPECT_EQ(newestBill().total, 4.72);
    EXPECT_THAT(spooler.last().lines(), Contains("Ida Kern"));

    startSale();
    tap({"cmdGS5", "cmdKunden"});
    pickCustomer("kern");
    tap({"cmdBonPrint"});
    EXPECT_EQ(findVoucherByNumber(db(), "00002")->customerId, customer.id);
    EXPECT_EQ(newestBill().total, 5);

    tap({"cmdTischReservieren", "imgKunden"});
    pickCustomer("10006");
    EXPECT_THAT(allOpenTables(db()), IsEmpty());
    choose(window(), "ComboTischReserv", "Tisch 3");
    choose(window(), "ComboReservierenVon", "22:00");
    tap({"cmdReservieren"});
    EXPECT_EQ(allOpenTables(db()).at(0).reservedFor, "Frau Ida Kern");
    EXPECT_EQ(allOpenTables(db()).at(0).reservedCustomer, QString::number(customer.id));
    EXPECT_EQ(services().audit.actions().filter("verknüpft").size(), 1);
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    expectSoundJournal(db());
}

} // namespace
} // namespace morvel

namespace morvel {
namespace {

class VouchersAndCustomersInTheOffice : public RigTest<AppRig> {
protected:
    VouchersAndCustomersInTheOffice() { loadSample(); }

    int screensOpen() { return window()->findChild<ScreenStack*>()->depth(); }
};

TEST_F(VouchersAndCustomersInTheOffice, TheMenusOpenThemAndTheManagementNeedsTheVoucherRight)
{
    db().execute("UPDATE tbl_personal SET Status = 1, UserSetting7 = 1, UserSetting8 = 1, UserSetting9 = 0 WHERE "
                 "PersonalID = 3");
    login("3333");
    EXPECT_TRUE(window()->findChild<QAction*>("mnuKundenliste")->isEnabled());
    EXPECT_FALSE(window()->findChild<QAction*>("mnuGutscheinverwaltung")->isEnabled());
    EXPECT_TRUE(window()->findChild<QAction*>("mnuGS")->isEnabled());

    chooseMenu("mnuNeuKunde");
    EXPECT_EQ(screensOpen(), 2);
    EXPECT_TRUE(isShown(window(), "of_frmNewKunden"));
    chooseMenu("mnuGS");
    EXPECT_EQ(screensOpen(), 1);
    EXPECT_TRUE(isShown(window(), "of_frmGutscheinReport"));
    EXPECT_EQ(textOf(window(), "StatusPanel1"), "Gutscheine");
}

TEST_F(VouchersAndCustomersInTheOffice, ACustomerGetsAVoucherFromANewTemplateThatTheOfficeFindsAndCancels)
{
    login("2222");
    chooseMenu("mnuNeuKunde");
    click(window(), "cmdKNrGenerator");
    type(window(), "txtKKontaktperson", "Ida Kern");
    type(window(), "txtKStrasse", "Lerchenweg 5");
    click(window(), "cmdKSaveBack");
    type(window(), "txtKKDaten", "lerchen");
    click(window(), "cmdKSearch");
    ASSERT_EQ(rowsOf(window(), "LvKunden").size(), 1);
    clickRow(window(), "LvKunden", 0);
    type(window(), "txtKOrt", "Musterstadt");
    click(window(), "cmdKSaveBack");
    EXPECT_EQ(findCustomerByNumber(db(), "10006")->town, "Musterstadt");

    chooseMenu("mnuGutscheinVorlage");
    click(window(), "cmdGSNew");
    type(window(), "txtGSPrice", "40");
    type(window(), "txtGSText", "Brunch");
    click(window(), "cmdGSVorlageSave");

    chooseMenu("mnuKasse");
    for (const char* key : {"btnPic5", "cmdGutschein", "cmdGutscheinAus"})
        click(window(), key);
    clickRow(window(), "LvVorlage", "10003");
    click(window(), "cmdKunden");
    typeKeys(window(), "kern");
    click(window(), "cmdBarOK");
    click(window(), "cmdBonPrint");
    const Voucher sold = vouchersMatching(db(), "00001").at(0);
    EXPECT_EQ(sold.value, 40);
    EXPECT_EQ(sold.customerNumber, "10006");

    click(window(), "btnOffice");
    chooseMenu("mnuGutscheinverwaltung");
    click(window(), "cmdGSSuche3");
    type(window(), "txtKundenNr", "10006");
    click(window(), "cmdSuche3");
    ASSERT_EQ(rowsOf(window(), "LvGS").size(), 1);
    clickRow(window(), "LvGS", 0, 1);
    click(window(), "cmdStorno");
    type(window(), "txtDescr", "Kundin zieht weg");
    choose(window(), "ComboZahlung", "Bar");
    click(window(), "cmdGSSave");
    EXPECT_EQ(findVoucher(db(), sold.id)->status, VoucherStatus::Cancelled);
    EXPECT_EQ(readCashBalance(services()).dblZSoll.cents(), 0);
    expectSoundJournal(db());

    chooseMenu("mnuGS");
    click(window(), "cmdSuche");
    clickRow(window(), "LvGS", 0, 1);
    click(window(), "cmdDescrOpen");
    EXPECT_EQ(textOf(window(), "lblDescr"), "Kundin zieht weg");
}

} // namespace
} // namespace morvel
