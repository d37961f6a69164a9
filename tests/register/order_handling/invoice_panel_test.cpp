#include "core/dates.h"
#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/records/staff.h"
#include "core/records/void_reasons.h"
#include "core/setting_keys.h"
#include "fiscal/bookings/cash_movement.h"
#include "fiscal/period.h"
#include "register/order_handling/bill_search.h"
#include "register/order_handling/bill_voids.h"
#include "register/order_handling/line_voids.h"
#include "register/order_handling/reactivation.h"
#include "support/core/database_checks.h"
#include "till_functions_rig.h"
#include "widgets/controls.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QCalendarWidget>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

const VoidReason mistake{2, "Fehlbuchung"};

class InvoiceRig : public TillFunctionsRig {
public:
    using TillFunctionsRig::TillFunctionsRig;

    void search(const QString& number)
    {
        type(screen, "txtBonnr", number);
        pressKey(screen, Qt::Key_Return);
    }

    Bill newestBill() { return findBill(db, GetLastBestellungID(services)).value(); }

    /// Two soups, of which a voucher of 50,00 pays 10,00.
    Bill billPaidInPartBy(const Voucher& voucher)
    {
        return bookBill({soup(2), voucherLine(voucher, 10, LineKind::VoucherRemainder)});
    }
};

using Invoices = RigTest<InvoiceRig>;

TEST_F(Invoices, ListTheOperatorsBillsOfTheChosenDays)
{
    actAs(sample::anna);
    const Bill old = bookBill({soup(1)});
    db.execute("UPDATE tbl_bestellungen SET Datum = ?", {clock.now().addDays(-3)});
    const Bill own = bookBill({soup(2)});
    SaveEinAusBon(till, {.amount = 50});
    actAs(sample::jonas);
    const Bill other = bookBill({soup(3)});

    logIn(administratorId);
    click(screen, "btnPic5");
    EXPECT_THAT(columnOf(screen, "lvRechList", 0), ElementsAre(own.number, other.number));
    logIn(sample::lena);
    click(screen, "btnPic5");
    EXPECT_THAT(rowsOf(screen, "lvRechList"), ElementsAre("Keine |Daten|"));
    clickRow(screen, "lvRechList", 0);
    EXPECT_FALSE(isEnabled(screen, "cmdPrint"));

    logIn(sample::anna);
    click(screen, "btnPic5");
    click(screen, "imgZCalvon");
    emit control<QCalendarWidget>(screen, "MonthView2")->clicked(clock.now().date().addDays(-3));
    click(screen, "cmdSearchDate");
    EXPECT_THAT(columnOf(screen, "lvRechList", 0), ElementsAre(old.number, own.number));
    for (const QString& wrong : {formatDate(clock.now().date().addDays(-4)), QString("gestern")}) {
        type(screen, "txtDatumbis", wrong);
        click(screen, "cmdSearchDate");
        EXPECT_EQ(markOf(control(screen, "txtDatumbis")), colours::wrongValue);
    }
    EXPECT_THAT(historyScansOf(db, [&] { billsOfDays(services, old.date.date(), old.date.date()); }), ElementsAre());
}

TEST_F(Invoices, AreFoundByNumberAndPrintedAgain)
{
    logIn(sample::anna);
    openFunction("cmdLastBon2");
    EXPECT_TRUE(spooler.jobs.empty());
    const Bill bill = bookBill({soup(1), soup(1), articleLine("Spargel", 0.5, 19)}, {.tableText = "Tisch: 4"});
    SaveEinAusBon(till, {.amount = 50});
    click(screen, "cmdLastBon2");
    EXPECT_TRUE(lastPrintHas("Spargel"));
    EXPECT_FALSE(spooler.last().opensDrawer());

    click(screen, "cmdSearch");
    EXPECT_EQ(markOf(control(screen, "txtBonnr")), colours::wrongValue);
    search(bill.number);
    EXPECT_THAT(rowsOf(screen, "lvSWare"), Contains("Spargel|0,5|9,50"));
    EXPECT_TRUE(textOf(screen, "lblB1").endsWith("Bediener: Anna\nSumme: 21,30\nZahlart: Bar\nTisch: 4"));
    for (const auto& [combine, soupRows] : {std::pair("0", 2), std::pair("1", 1)}) {
        settings.SetINIValue(setting::CombineRechnung, combine);
        click(screen, "cmdPrint");
        EXPECT_EQ(spooler.last().text().count("Flädlesuppe"), soupRows);
        EXPECT_TRUE(spooler.last().opensDrawer());
    }
    click(screen, "cmdBeleg");
    EXPECT_TRUE(lastPrintHas("Bewirtung"));

    click(screen, "cmdRechnungSuche");
    type(screen, "txtBonnr", bill.number);
    control(screen, "lvRechList")->setFocus();
    pressKey(screen, Qt::Key_Return);
    EXPECT_TRUE(isEnabled(screen, "cmdPrint"));

    search("4711");
    EXPECT_EQ(textOf(screen, "lblB1"), "Die Rechnung Nr. 4711\n wurde nicht gefunden.");
    EXPECT_FALSE(isEnabled(screen, "cmdPrint"));
    EXPECT_FALSE(isEnabled(screen, "cmdBonreaktivieren"));
}

TEST_F(Invoices, OfferTheirVoidsOnlyWithTheRight)
{
    logIn(sample::jonas);
    bookBill({soup(1)});
    openFunction("cmdFBonStorno");
    click(screen, "cmdAdminExit");
    clickRow(screen, "lvRechList", 0);
    EXPECT_FALSE(isShown(screen, "cmdBonStorno"));
    click(screen, "cmdBonreaktivieren");
    EXPECT_FALSE(isShown(screen, "pbBonreaktivieren"));
    click(screen, "cmdAdminExit");
    EXPECT_TRUE(isEnabled(screen, "cmdBonreaktivieren"));

    click(screen, "cmdFBonStorno");
    givePassword("3333");
    clickRow(screen, "lvRechList", 0);
    EXPECT_TRUE(isShown(screen, "cmdBonStorno") && isEnabled(screen, "cmdBonStorno"));
    click(screen, "btnPic5");
    EXPECT_FALSE(isShown(screen, "cmdBonStorno"));
}

TEST_F(Invoices, OneApprovalCoversOneVoidAndNamesItsGiver)
{
    logIn(sample::jonas);
    const Bill bill = bookBill({soup(1), articleLine("Spargel", 1, 19)});
    openFunction("cmdFBonStorno");
    givePassword("3333");
    clickRow(screen, "lvRechList", 0);
    clickRow(screen, "lvSWare", 0);
    click(screen, "cmdArtikelStorno");
    confirmVoid("nein");
    EXPECT_EQ(services.audit.actions().filter("| freigegeben von Bediener 183").size(), 1);

    clickRow(screen, "lvSWare", 1);
    click(screen, "cmdArtikelStorno");
    EXPECT_TRUE(isShown(screen, "pbAdminErr")) << "the approval is spent";
    EXPECT_FALSE(isShown(screen, "cmdConformArtStorno"));
    EXPECT_THROW(StornoBill(reg, bill.id, mistake), Failure) << "however the void is reached";
}

TEST_F(Invoices, AnApprovalGivenUpWithWhatItOpenedIsAskedForAgain)
{
    logIn(sample::lena);
    const Bill bill = bookBill({soup(1)});
    const auto press = [&](const char* key) { return [this, key] { click(screen, key); }; };
    const auto reactivate = [&] {
        clickRow(screen, "lvRechList", bill.number);
        click(screen, "cmdBonreaktivieren");
    };
    const auto searchAndReactivate = [&] {
        openFunction("cmdRechnungSuche");
        reactivate();
    };
    struct Case {
        const char* what;
        std::function<void()> ask, giveUp, askAgain;
    };
    const Case cases[] = {
        {"deposit left for the search", press("cmdEingabe"), press("cmdRechnungSuche"), press("cmdEingabe")},
        {"withdrawal left for the menu", press("cmdAusgabe"), press("btnPic5"), press("cmdAusgabe")},
        {"withdrawal left for the tables", press("cmdAusgabe"), press("btnPic1"), [&] { openFunction("cmdAusgabe"); }},
        {"voids left for the search", press("cmdFBonStorno"), press("cmdRechnungSuche"), reactivate},
        {"voids left for the tables", press("cmdFBonStorno"), press("btnPic1"), [&] { openFunction("cmdFBonStorno"); }},
        {"reactivation cancelled", searchAndReactivate, press("cmdRExit"), reactivate},
    };
    for (const Case& step : cases) {
        openFunction("cmdRechnungSuche");
        step.ask();
        givePassword("3333");
        ASSERT_FALSE(isShown(screen, "pbAdminErr")) << step.what;
        step.giveUp();
        step.askAgain();
        EXPECT_TRUE(isShown(screen, "pbAdminErr")) << step.what;
        click(screen, "cmdAdminExit");
    }
    EXPECT_FALSE(findBill(db, bill.id)->voided);
    EXPECT_EQ(expectedCash(db), 590);
}

TEST_F(Invoices, TakeAPasswordFromTheScreenKeyboardWhichIsThenPutAway)
{
    setPassword(services, sample::anna, "@");
    logIn(sample::jonas);
    auto* prompt = control<Overlay>(screen, "pbAdminErr");
    openFunction("cmdFBonStorno");
    click(prompt, "cmdTastatur");
    prompt->cancel();
    click(screen, "cmdFBonStorno");
    EXPECT_FALSE(isShown(prompt, "frameTastatur"));

    click(prompt, "cmdTastatur");
    click(prompt, indexedName("cmdSymbol", 0));
    click(prompt, "cmdEnter");
    EXPECT_TRUE(isShown(screen, "cmdBonStorno"));
}

TEST_F(Invoices, AreVoidedLineByLineOrWhole)
{
    logIn(sample::anna);
    const Bill bill = bookBill({articleLine("Spargel", 0.5, 19), soup(2)},
                               {.method = cardMethod(), .tip = 2, .tableText = "Tisch: 4"});
    openFunction("cmdFBonStorno");
    clickRow(screen, "lvRechList", 0);
    clickRow(screen, "lvSWare", 0);
    click(screen, "cmdArtikelStorno");
    confirmVoid("ja");
    EXPECT_EQ(newestBill().total, -9.5);
    EXPECT_TRUE(lastPrintHas("Stornobeleg Nr. " + newestBill().number));
    EXPECT_TRUE(lastPrintHas("Stornogrund: Reklamation"));
    clickRow(screen, "lvSWare", 0);
    EXPECT_TRUE(isShown(screen, "pbNoStorno"));
    EXPECT_FALSE(isEnabled(screen, "cmdArtikelStorno"));
    snapshot(screen, "invoice_voids");

    click(screen, "cmdBonStorno");
    confirmVoid("nein");
    EXPECT_TRUE(findBill(db, bill.id)->voided);
    EXPECT_EQ(newestBill().total, -11.8);
    EXPECT_EQ(newestBill().paymentMethod, cardMethod());
    EXPECT_EQ(spooler.jobs.size(), 1U);
    EXPECT_EQ(textOf(screen, "lblB1"), "");
    EXPECT_EQ(rowsOf(screen, "lvRechList").size(), 3);
}

TEST_F(Invoices, ThatAreNoStandingSaleCanBeNeitherVoidedNorReactivated)
{
    logIn(sample::anna);
    const Bill voided = bookBill({soup(1)});
    const Bill emptied = bookBill({soup(1)});
    StornoBillLines(till, LoadBillLines(db, emptied.id, VoidedLines::Skip).at(0), mistake);
    const QStringList numbers{voided.number, emptied.number, StornoBill(till, voided.id, mistake).cancellation.number,
                              sellVoucher(20).number, SaveEinAusBon(till, {.amount = 50}).number};
    const QStringList before = contentOf(db);
    for (const QString& number : numbers) {
        SCOPED_TRACE(number.toStdString());
        openFunction("cmdFBonStorno");
        search(number);
        clickRow(screen, "lvSWare", 0);
        for (const char* key : {"cmdBonStorno", "cmdArtikelStorno", "cmdBonreaktivieren"})
            EXPECT_FALSE(isEnabled(screen, key));
        EXPECT_THROW(reactivateBill(till, findBillByNumber(db, number)->id, 5, 0), Failure);
    }
    EXPECT_EQ(contentOf(db), before);
}

TEST_F(Invoices, GiveBackWhatAVoucherPaidOfThemOnce)
{
    logIn(sample::anna);
    const Voucher voucher = redeemedVoucher(50, 10);
    const Bill bill = billPaidInPartBy(voucher);
    expectOpenVoucher(voucher.id, 40);
    openFunction("cmdFBonStorno");
    search(bill.number);
    clickRow(screen, "lvSWare", 1);
    click(screen, "cmdArtikelStorno");
    confirmVoid("nein");
    expectOpenVoucher(voucher.id, 50);
    click(screen, "cmdBonStorno");
    // Each void asks for its own reason.
    EXPECT_EQ(textOf(screen, "ComboGround"), " -- Stornogrund auswählen -- ");
    click(screen, "cmdConformArtStorno");
    EXPECT_EQ(dialogs.last().prompt, "Stornogrund auswählen!");
    confirmVoid("nein");
    expectOpenVoucher(voucher.id, 50);
    EXPECT_EQ(spooler.jobs.size(), 1U);

    // The rest has been spent on another bill since.
    Voucher spent = redeemedVoucher(50, 10);
    const Bill first = billPaidInPartBy(spent);
    spent = findVoucher(db, spent.id).value();
    spent.status = VoucherStatus::Redeemed;
    updateVoucher(db, spent);
    StornoBill(till, first.id, mistake);
    expectOpenVoucher(spent.id, 10);
}

TEST_F(Invoices, RefundWhatWasPaidWhicheverLinesAreVoidedBeforeTheRest)
{
    constexpr int lineCount = 8; // with a discount for each VAT rate, and the tip
    for (int first = 0; first < lineCount; ++first) {
        SCOPED_TRACE(first);
        const Voucher voucher = redeemedVoucher(5, 5);
        const double drawer = GetBarUmsatzSeitZ(db);
        const Bill bill = bookBill({articleLine("Pils", 3, 3.35), articleLine("Pfand", -1, 0.25),
                                    articleLine("Wein", 1, 4.15), articleLine("Spargel", 0.5, 19.99, reducedVat),
                                    voucherLine(voucher, 5, LineKind::VoucherRedeemed)},
                                   {.discountPercent = 15, .tip = 2});
        for (const int place : {first, (first + 3) % lineCount, (first + 6) % lineCount}) {
            if (const SoldLine line = LoadBillLines(db, bill.id, VoidedLines::Keep).at(place); !line.voided)
                StornoBillLines(till, line, mistake);
        }
        StornoBill(till, bill.id, mistake);
        EXPECT_EQ(GetBarUmsatzSeitZ(db), drawer);
        expectOpenVoucher(voucher.id, 5);
    }
}

TEST_F(Invoices, AFailedVoidPrintsAndChangesNothing)
{
    logIn(sample::anna);
    const Bill bill = billPaidInPartBy(redeemedVoucher(50, 10));
    const QStringList before = contentOf(db);
    openFunction("cmdFBonStorno");
    search(bill.number);
    click(screen, "cmdBonStorno");
    choose(screen, "ComboGround", "Bruch");
    failStatementsWith(db, "UPDATE TBL_GS");
    click(screen, "cmdConformArtStorno");
    db.observe({});
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(contentOf(db), before);
    EXPECT_TRUE(spooler.jobs.empty());
    EXPECT_TRUE(isEnabled(screen, "cmdBonStorno"));
}

TEST_F(Invoices, AreReactivatedOnAFreeTable)
{
    logIn(sample::anna);
    const Voucher voucher = redeemedVoucher(50, 10);
    OrderLine dish = soup(2);
    dish.price += 1;
    dish.categoryId = findArticleByPlu(db, "101")->categoryId;
    dish.ingredients = "b1";
    dish.surcharges = "1,00";
    OrderLine freeItem = articleLine("Kuchen", 1, 4, reducedVat);
    freeItem.plu = lineKindCode(LineKind::FreeItem);
    const Bill bill = bookBill({soup(1), dish, freeItem, voucherLine(voucher, 10, LineKind::VoucherRemainder)},
                               {.customerId = 1, .discountPercent = 10, .tip = 2});
    StornoBillLines(till, LoadBillLines(db, bill.id, VoidedLines::Skip).at(0), mistake);
    seatOrder(2, sample::anna);

    click(screen, "btnPic5");
    clickRow(screen, "lvRechList", bill.number);
    snapshot(screen, "invoice_search");
    click(screen, "cmdBonreaktivieren");
    EXPECT_THAT(entriesOf(screen, "ComboTischSplitt"), Not(Contains("Tisch 2")));
    click(screen, "cmdReaktivieren");
    EXPECT_EQ(dialogs.last().prompt, "Tisch auswählen!");
    choose(screen, "ComboTischSplitt", "Tisch 4");
    seatOrder(4, sample::jonas);
    click(screen, "cmdReaktivieren");
    EXPECT_TRUE(dialogs.last().prompt.contains("inzwischen belegt"));
    choose(screen, "ComboTischSplitt", "Tisch 5");
    dialogs.answer("ja");
    click(screen, "cmdReaktivieren");
    expectSoundJournal(db);

    EXPECT_TRUE(findBill(db, bill.id)->voided);
    EXPECT_TRUE(lastPrintHas("Stornogrund: Bon reaktivieren"));
    EXPECT_FALSE(spooler.last().opensDrawer());
    EXPECT_EQ(findArticleByPlu(db, "101")->stock, 99);
    expectOpenVoucher(voucher.id, 40);
    const std::vector<OrderLine> lines = linesOfOrder(db, 5);
    ASSERT_EQ(lines.size(), 3U);
    EXPECT_EQ(lines[0].basePrice, 5.9);
    EXPECT_EQ(lines[1].eatInVat, reducedVat);
    const Row position = db.row("SELECT WARENGR_ID, WARENGR FROM Bonpos WHERE BON_ID = '5' ORDER BY ID").value();
    EXPECT_EQ(position["WARENGR_ID"].integer(), dish.categoryId);
    EXPECT_EQ(position["WARENGR"].text(), "Vorspeisen");
    openTable(5);
    EXPECT_EQ(textOf(screen, "txtTotal"), "6,02"); // 17,80 less 10 % and the voucher

    voidVoucherLine(reg, lines[2]);
    expectOpenVoucher(voucher.id, 50);
    SaveBon(till, paymentOf(5));
}

TEST_F(Invoices, ChargeAnArticleAgainThatHasLeftTheCatalogue)
{
    const Bill bill = bookBill({soup(2), articleLine("Spargel", 0.5, 19, reducedVat)}, {.discountPercent = 10});
    db.execute("DELETE FROM tbl_artikel");
    reactivateBill(till, bill.id, 5, 0);
    EXPECT_EQ(GetBonTotal(db, 5), bill.total);
    EXPECT_EQ(linesOfOrder(db, 5).at(1).kind(), LineKind::FreeItem);
    EXPECT_EQ(linesOfOrder(db, 5).at(1).eatInVat, reducedVat);
}

TEST_F(Invoices, AreReactivatedOnATableOfAFloorPlan)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    logIn(sample::anna);
    bookBill({soup(1)});
    click(screen, "btnPic5");
    clickRow(screen, "lvRechList", 0);
    click(screen, "cmdBonreaktivieren");
    EXPECT_FALSE(isEnabled(screen, "ComboTischSplitt"));
    const Level garden = allLevels(db).at(1);
    const PlacedTable table = tablesOfLevel(db, garden.number).at(0);
    choose(screen, "ComboEbeneSplitt", garden.name);
    choose(screen, "ComboTischSplitt", table.name);
    snapshot(screen, "reactivation");
    dialogs.answer("nein");
    click(screen, "cmdReaktivieren");
    EXPECT_TRUE(IsTischBelegt(db, table.number, garden.number));
    EXPECT_FALSE(isShown(screen, "frameM4"));
}

using BillVoidBookings = EngineTest<InvoiceRig>;
ON_BOTH_ENGINES(BillVoidBookings);

TEST_P(BillVoidBookings, AreAllOrNothing)
{
    const Bill voided = billPaidInPartBy(redeemedVoucher(50, 10));
    expectAllOrNothing(db, [&] { StornoBill(till, voided.id, mistake); });
    const Bill reopened = bookBill({soup(1)});
    expectAllOrNothing(db, [&] { reactivateBill(till, reopened.id, 5, 0); });
    EXPECT_EQ(billsOfDays(services, clock.now().date(), clock.now().date()).size(), 5U);
}

} // namespace
} // namespace morvel
