#include "core/records/customers.h"
#include "core/records/order_total.h"
#include "support/core/database_checks.h"
#include "support/register/order_screen_rig.h"
#include "vouchers_customers/ui/voucher_dialog.h"
#include "vouchers_customers/voucher_cancellation.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

namespace morvel {
namespace {

using enum VoucherStatus;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class VoucherDialogTest : public RigTest<OrderScreenRig> {
protected:
    VoucherDialogTest()
    {
        logIn(sample::anna);
        openTable(3);
    }

    void open(VoucherCaller caller = VoucherCaller::OrderScreen)
    {
        settle();
        new VoucherDialog(reg, caller, screen);
    }

    void lookUp(const QString& number)
    {
        type(screen, "txtGTNr", number);
        click(screen, "cmdGSSuche");
    }

    void startSale()
    {
        open();
        click(screen, "cmdGutscheinAus");
    }

    bool isOpen() { return isShown(screen, "frmGutschein"); }
    QColor markOn(const QString& box) { return markOf(control(screen, box)); }
    Voucher stored(const QString& number) { return findVoucherByNumber(db, number).value(); }
};

// The sanitizers tell whether a handler touches the half-destroyed page.
TEST_F(VoucherDialogTest, CanBeDestroyedWhileASaleBoxHasTheFocus)
{
    startSale();
    control(screen, "txtGSPrice")->setFocus();
    delete control(screen, "frmGutschein");
    EXPECT_FALSE(isOpen());
}

TEST_F(VoucherDialogTest, TellsTheStateOfAVoucher)
{
    const QDateTime day = QDate(2025, 3, 5).startOfDay();
    const auto add = [&](const QString& number, VoucherStatus status) {
        Voucher voucher{
            .number = number, .code = number, .value = 10, .validUntil = day, .status = status, .redeemed = day};
        voucher.id = SaveGutschein(services, voucher);
        updateVoucher(db, voucher);
    };
    add("A", Redeemed);
    add("B", Cancelled);
    add("C", Open);
    add("D", RemainderPending);
    const Voucher voucher = sellVoucher(25);

    open();
    click(screen, "cmdGSSuche");
    EXPECT_EQ(markOn("txtGTNr"), colours::wrongValue);
    click(screen, "cmdKeyBoard(0)");
    snapshot(screen, "voucher_keyboard");
    typeKeys(screen, voucher.code + "\n");
    EXPECT_EQ(textOf(screen, "lblPreis"), "Preis: 25,00 EUR");
    EXPECT_EQ(textOf(screen, "lblValidate2"), "Gültigkeit: unbegrenzt");
    EXPECT_FALSE(isShown(screen, "cmdGutscheinAus"));
    snapshot(screen, "voucher_found");
    click(screen, "cmdGutscheinEIn"); // the order is empty
    EXPECT_EQ(stored(voucher.number).status, Open);

    for (const auto& [number, error] : {std::pair{"A", "Gutschein ist schon am 05.03.2025 eingelöst!"},
                                        {"B", "Gutschein ist storniert!"},
                                        {"D", "Gutschein ist bereits gebucht!"},
                                        {"E", "Gutschein nicht gefunden!"},
                                        {"C", "Gutschein ist schon von 05.03.2025 abgelaufen!"}}) {
        lookUp(number);
        EXPECT_EQ(textOf(screen, "lblError"), error);
        EXPECT_FALSE(isEnabled(screen, "cmdGutscheinEIn") || isEnabled(screen, "cmdGSStorno")) << number;
        EXPECT_EQ(isShown(screen, "cmdGSStorno"), QString(number) != "D") << "a pending remainder offers no void";
    }
    snapshot(screen, "voucher_expired");

    actAs(sample::lena);
    lookUp(voucher.number);
    EXPECT_FALSE(isShown(screen, "cmdGSStorno"));
}

TEST_F(VoucherDialogTest, AScanAfterATapFindsTheScannedVoucher)
{
    const Voucher first = sellVoucher(25);
    const Voucher second = sellVoucher(40);
    open();
    lookUp(first.code);
    typeKeys(screen, second.code + "\n");
    EXPECT_EQ(textOf(screen, "lblPreis"), "Preis: 40,00 EUR");
}

TEST_F(VoucherDialogTest, AsksAboutAnExcessUnlessOpenedFromTheCheckout)
{
    addDish();
    const Voucher first = sellVoucher(50);
    open();
    lookUp(first.number);
    click(screen, "cmdGutscheinEIn");
    snapshot(screen, "voucher_excess");
    click(screen, "cmdVorgangExit");
    EXPECT_EQ(stored(first.number).status, Open);
    click(screen, "cmdGutscheinEIn");
    click(screen, "cmdWeiterKassieren");
    EXPECT_EQ(GetBonTotal(db, order.lngBonID), -30);

    open(VoucherCaller::Checkout);
    lookUp(sellVoucher(5).number);
    click(screen, "cmdGutscheinEIn");
    EXPECT_EQ(GetBonTotal(db, order.lngBonID), -35);
    EXPECT_FALSE(isOpen());
}

TEST_F(VoucherDialogTest, ShowsThePresentStateOfAVoucherSpentMeanwhile)
{
    addDish();
    const Voucher voucher = sellVoucher(10);
    open();
    lookUp(voucher.number);
    cancelVoucher(till, voucher.id, "verloren", "Bar");
    click(screen, "cmdGutscheinEIn");
    EXPECT_EQ(dialogs.takePrompts().size(), 1);
    EXPECT_EQ(textOf(screen, "lblStatus"), "Status: storniert");
    EXPECT_EQ(GetBonTotal(db, order.lngBonID), 20);
}

TEST_F(VoucherDialogTest, SellsOnlyAPositiveAmountAndPrintsOnlyWhatWasBooked)
{
    startSale();
    snapshot(screen, "voucher_sale");
    type(screen, "txtGSPrice", "-a5,001");
    EXPECT_EQ(textOf(screen, "txtGSPrice"), "5,00") << "only an amount can be typed";
    for (const char* amount : {"", "abc", "0", "0,00"}) {
        type(screen, "txtGSPrice", amount);
        click(screen, "cmdBonPrint");
        EXPECT_EQ(markOn("txtGSPrice"), colours::wrongValue) << amount;
    }
    type(screen, "txtGSPrice", "12.50");
    failStatementsWith(db, "tbl_vwaren");
    click(screen, "cmdBonPrint");
    db.observe({});
    EXPECT_EQ(dialogs.takePrompts().size(), 1);
    EXPECT_THAT(spooler.jobs, IsEmpty());

    click(screen, "cmdBonPrint");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(stored("00001").value, 12.5);
    ASSERT_EQ(spooler.jobs.size(), 2u);
    EXPECT_TRUE(spooler.jobs[0].opensDrawer());
    EXPECT_THAT(spooler.jobs[1].lines(), Contains("[barcode " + stored("00001").code + "]"));
    expectSoundJournal(db);
}

TEST_F(VoucherDialogTest, SellsAManualNumberByCardWithoutLosingAReceiptNumber)
{
    const Voucher earlier = sellVoucher(5);
    db.execute("UPDATE TBL_ZAHLUNG SET ZMMESSAGE = 1 WHERE ZMBAR = 0");
    startSale();
    clickRow(screen, "LvVorlage", 1);
    EXPECT_FALSE(isEnabled(screen, "txtGSPrice"));
    click(screen, "cmdGSNrManuell");
    typeKeys(screen, earlier.number);
    click(screen, "cmdBonPrint");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Die Gutscheinnummer schon existiert!"));

    for (const char* key : {"cmdGSClear", "cmdGS7", "cmdGS7", "cmdZahlungsmethode(0)"})
        click(screen, key);
    snapshot(screen, "voucher_sale_methods");
    click(screen, "cmdZahlungsmethode(1)");
    EXPECT_FALSE(isShown(screen, "cmdZahlungsmethode(0)"));
    dialogs.answer("abbrechen");
    click(screen, "cmdBonPrint");
    dialogs.answer("weiter...");
    click(screen, "cmdBonPrint");

    EXPECT_EQ(stored("00002").code, "77");
    EXPECT_EQ(stored("00002").value, 25);
    EXPECT_FALSE(findBillByNumber(db, "00002")->cash);
    EXPECT_EQ(spooler.jobs.size(), 1u);
}

TEST_F(VoucherDialogTest, AppliesTheOperatorsTemplates)
{
    db.execute("UPDATE TBL_GSVORLAGE SET GSV_USER = ? WHERE GSV_PRICE = 25", {sample::jonas});
    db.execute("UPDATE TBL_GSVORLAGE SET GSV_USER = ?, GSV_PERSON = 1, GSV_VALIDITY = 0, GSV_BIS = '31.12.2099' "
               "WHERE GSV_PRICE = 50",
               {sample::anna});
    order.lngKundenID = findCustomerByNumber(db, "10003")->id;
    dialogs.answer("OK");
    startSale();
    EXPECT_THAT(rowsOf(screen, "LvVorlage"), ElementsAre("10000|frei|unbegrenzt", "10002|50,00|bis 31.12.2099"));
    clickRow(screen, "LvVorlage", 1);
    EXPECT_TRUE(isShown(screen, "txtBis"));
    EXPECT_EQ(textOf(screen, "txtKundeNr"), "10003");
    snapshot(screen, "voucher_sale_personal");

    click(screen, "cmdKunden");
    click(screen, "cmdKundenAbrechen");
    click(screen, "cmdBonPrint");
    EXPECT_EQ(markOn("txtKundenDaten"), colours::wrongValue);
    EXPECT_FALSE(GutscheinExists(db, "00001"));

    click(screen, "cmdKunden");
    typeKeys(screen, "10002");
    click(screen, "cmdBarOK");
    EXPECT_FALSE(markOn("txtKundenDaten").isValid());
    click(screen, "cmdBonPrint");
    const Customer customer = findCustomerByNumber(db, "10002").value();
    EXPECT_EQ(stored("00001").customerId, customer.id);
    EXPECT_EQ(stored("00001").customerText, addressOf(customer));
    EXPECT_EQ(stored("00001").validUntil.date(), QDate(2099, 12, 31));
    EXPECT_THAT(allOpenTables(db), IsEmpty());

    db.execute("DELETE FROM TBL_GSVORLAGE");
    dialogs.answer("Abbrechen");
    startSale();
    EXPECT_TRUE(dialogs.last().prompt.startsWith("Keine Gutscheinvorlage gefunden."));
    EXPECT_FALSE(isOpen());
}

TEST_F(VoucherDialogTest, CancelsOnlyWithAReasonAndAPaymentMethod)
{
    const Voucher voucher = sellVoucher(25);
    open();
    lookUp(voucher.number);
    click(screen, "cmdGSStorno");
    choose(screen, "ComboZahlung", "Bar");
    click(screen, "cmdGSSave");
    click(screen, "cmdGSSave"); // the hint is no reason
    EXPECT_EQ(markOn("txtDescr"), colours::missingValue);
    snapshot(screen, "voucher_cancel");
    choose(screen, "ComboZahlung", "- Wählen Sie aus -");
    type(screen, "txtDescr", "verloren");
    click(screen, "cmdGSSave");
    EXPECT_EQ(markOn("ComboZahlung"), colours::wrongValue);
    EXPECT_EQ(stored(voucher.number).status, Open);

    choose(screen, "ComboZahlung", "Bar");
    dialogs.answer("Abbrechen");
    click(screen, "cmdGSSave");
    EXPECT_EQ(findBillByNumber(db, "00002")->text, "verloren");
    EXPECT_THAT(spooler.jobs, IsEmpty());
    EXPECT_FALSE(isOpen());
}

} // namespace
} // namespace morvel
