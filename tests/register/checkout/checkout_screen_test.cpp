#include "core/records/customers.h"
#include "core/records/open_tables.h"
#include "core/records/payment_methods.h"
#include "core/setting_keys.h"
#include "register/checkout/ui/checkout_dialog.h"
#include "register/order_entry/bill_printing.h"
#include "support/core/database_checks.h"
#include "support/register/register_rig.h"
#include "support/widgets/ui.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QTableView>
#include <QTest>

namespace morvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Id table = 5;
constexpr const char* grid = "MSFlexDefault";
enum Column { Mark, Seat, Course, Article, Quantity, ToPay };

class CheckoutScreen : public RigTest<RegisterRig> {
protected:
    CheckoutScreen()
    {
        order = {.lngBonID = table, .intTischNr = table, .caption = "Tisch 5\nTerrasse"};
        registerOpenOrder(reg);
        dialogs.attachTo(&host);
        QObject::connect(screen, &CheckoutDialog::finished, [this](ScreenCommand asked) { command = asked; });
    }

    OrderLine add(const QString& name, double quantity, double price, const QString& seat = {})
    {
        OrderLine line = articleLine(name, quantity, price);
        line.seat = seat;
        line.takeAwayVat = reducedVat;
        return addLine(table, line);
    }

    Voucher redeem(double value)
    {
        Voucher voucher = sellVoucher(value);
        voucher.status = VoucherStatus::Redeemed;
        updateVoucher(db, voucher);
        addLine(table, voucherLine(voucher, value));
        return voucher;
    }

    /// On the table's row only, as another register would.
    void storeCustomer(Id customer, double percent)
    {
        OpenTable row = findOpenOrder(db, table).value();
        row.customerId = customer;
        row.discountPercent = percent;
        updateOpenTable(db, row);
    }

    void open()
    {
        showScreen(&host);
        screen->Load();
        settle();
    }

    void tap(const QString& name) { click(screen, name); }
    void tapCell(int row, Column column) { clickRow(screen, grid, row, column); }

    void keys(const QString& typed)
    {
        for (const QChar key : typed)
            tap(indexedName("cmd1all", int(QString("7894561230,").indexOf(key))));
    }

    QString shown(const QString& name) { return textOf(screen, name); }
    QString marks() { return columnOf(screen, grid, Mark).join(u' '); }
    Bill lastBill() { return findBill(db, GetLastBestellungID(services)).value(); }

    void changeMethod(const QString& name, const std::function<void(PaymentMethod&)>& change)
    {
        PaymentMethod method = findPaymentMethodByName(db, name).value();
        change(method);
        updatePaymentMethod(services, method);
    }

    /// Pays with the key and expects the receipt, its copies too, to be what a reprint of the stored bill gives.
    void payAsReprinted(const QString& key)
    {
        spooler.take();
        const QStringList statements = statementsOf(db, [&] { tap(key); });
        const std::vector<CapturedJob> printed = spooler.take();
        ASSERT_FALSE(printed.empty());
        printStoredBill(reg, lastBill().id, {ReceiptLayout::Customer, Drawer::Opens, Copies::AsConfigured});
        const std::vector<CapturedJob> reprinted = spooler.take();
        ASSERT_EQ(printed.size(), reprinted.size());
        for (std::size_t job = 0; job < printed.size(); ++job)
            EXPECT_EQ(printed[job].bytes, reprinted[job].bytes) << printed[job].text().toStdString();

        const QStringList afterCommit = statements.mid(statements.indexOf("COMMIT") + 1);
        for (const char* table : {"tbl_bestellungen", "tbl_vwaren", "tbl_personal"})
            EXPECT_FALSE(afterCommit.join(u'\n').contains(table)) << table;
    }

    QWidget host;
    CheckoutDialog* screen = new CheckoutDialog(reg, &host);
    std::optional<ScreenCommand> command;
};

TEST_F(CheckoutScreen, ListsTheOrderWithExtrasAndDiscountAndTotalsWhatIsMarked)
{
    OrderLine schnitzel = articleLine("Wiener Schnitzel vom Kalb", 2, 3.5);
    schnitzel.sideDishes = "Pommes##Salat";
    addLine(table, schnitzel);
    add("Pils", 1, 4);
    insertOrderLine(db, {.orderNumber = table, .plu = "FRTEXT", .name = "ohne Eis", .booked = clock.now()});
    redeem(5);
    storeCustomer(1, 10);
    open();

    EXPECT_THAT(rowsOf(screen, grid),
                ElementsAre("þ|||Wiener Schnitzel vom Kalb|2|2", "|||BL: Pommes||", "|||BL: Salat||", "þ|||Pils|1|1",
                            "þ|||ohne Eis||", testing::_, "|||K-Rabatt 10%|1|"));
    EXPECT_EQ(shown("lblTotal"), "4,90");
    tapCell(1, Mark);
    tapCell(3, Mark);
    EXPECT_EQ(shown("lblTotal"), "1,30");
    tap("txtBar");
    keys("20");
    snapshot(screen, "checkout");
    // The lines grow with a wide screen as the keys beside them do.
    const QSize before = screen->window()->size();
    std::vector<double> points;
    for (const QSize size : {QSize(800, 600), QSize(1920, 1080), before}) {
        screen->window()->resize(size);
        settle();
        points.push_back(control(screen, grid)->font().pointSizeF());
    }
    EXPECT_GT(points[1], points[0]);

    tapCell(5, Article);
    pressKey(screen, Qt::Key_Space);
    EXPECT_EQ(shown("lblTotal"), "6,30");
    tap("cmdAllSelect");
    EXPECT_EQ(shown("lblTotal"), "0,00");
    tapCell(4, Mark);
    tap("cmdBonPrint");
    EXPECT_THAT(spooler.jobs, IsEmpty()) << "a text alone makes no bill";

    tap("cmdExit");
    EXPECT_EQ(command, ScreenCommand::StartMenu);
    settings.SetINIValues({{setting::RModusZTBL, "0"},
                           {setting::SitzVisible, "0"},
                           {setting::GangVisible, "0"},
                           {setting::AktImHaus, "0"},
                           {setting::SaldoTalon, "1"},
                           {setting::Farbschema, "0"}});
    applyAppearance(appearanceOf(settings));
    open();
    EXPECT_EQ(rowsOf(screen, grid).at(1), "þ|Pils|1|1");
    EXPECT_EQ(shown("txtBar"), "");
    EXPECT_FALSE(isShown(screen, "chbImHaus") || isShown(screen, "cmdGetrenntPrint"));
    snapshot(screen, "checkout_dark");
    applyAppearance({});
}

TEST_F(CheckoutScreen, ChangeFollowsCashTipAndTotal)
{
    installDisplay(services);
    add("Menü", 3, 15);
    open();
    EXPECT_TRUE(ports.last().text().contains("Gesamt:        45,00"));

    keys("50,,");
    tap("Label3");
    tap("cmdZahlungsmethode(0)");
    typeKeys(screen, "3");
    EXPECT_EQ(shown("txtBar") + '|' + shown("lblRest"), "50,|2,00");
    EXPECT_TRUE(ports.last().text().contains("Gegeben:       50,00"));
    EXPECT_TRUE(ports.last().text().contains("ck:         2,00"));

    tapCell(0, ToPay);
    keys("2");
    EXPECT_EQ(shown("lblTotal") + '|' + shown("lblRest"), "30,00|17,00");
    keys("5");
    EXPECT_EQ(shown("lblTotal"), "45,00") << "25 is cut back to the line's quantity";
    tap("cmd1allClear");
    EXPECT_EQ(shown("txtBar") + '|' + shown("txtTrinkgeld") + '|' + shown("lblRest"), "|3|");
}

TEST_F(CheckoutScreen, SplitsBySeatAndFreesTheTableWithTheLastBill)
{
    add("Steak", 1, 20, "1");
    add("Pils", 3, 4, "2");
    const OrderLine soup = add("Suppe", 1, 6, "3");
    changeMethod(cardMethod(), [](PaymentMethod& method) { method.showsMessage = false; });
    open();
    tap("chLieferAdress");
    typeKeys(screen, "Hofweg 3");
    tap("cmdTastatur");
    snapshot(screen, "checkout_address");
    tap("cmdAdresseSave");

    tapCell(2, Seat);
    keys("2");
    EXPECT_EQ(findOrderLine(db, soup.id)->seat, "2");
    tap("cmdSitzNr");
    keys("2");
    EXPECT_EQ(marks() + '|' + shown("lblTotal"), "q þ þ|18,00");
    tapCell(1, ToPay);
    keys("2");
    tap("txtTrinkgeld");
    keys("1,5");
    tap("cmdZahlungsmethode(1)");
    // The chosen method is the one that stands out.
    const auto* cash = control<TouchButton>(screen, "cmdZahlungsmethode(0)");
    const auto* card = control<TouchButton>(screen, "cmdZahlungsmethode(1)");
    EXPECT_EQ(cash->face(), cash->palette().color(QPalette::Button));
    EXPECT_EQ(card->face(), card->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(shown("lbl2"), cardMethod()); // the amount box names what is given
    snapshot(screen, "checkout_card");
    tap("chbAusserHaus");
    tap("cmdBonPrint");

    Bill bill = lastBill();
    EXPECT_EQ(std::tuple(bill.total, bill.tip, bill.paymentMethod, bill.eatIn, bill.tableText),
              std::tuple(14.0, 1.5, cardMethod(), false, "Tisch 5, Terrasse"));
    EXPECT_EQ(LoadBillLines(db, bill.id, VoidedLines::Skip).front().vat, reducedVat);
    EXPECT_THAT(rowsOf(screen, grid), ElementsAre("þ|1||Steak|1|1", "þ|2||Pils|1|1"));
    EXPECT_EQ(shown("lblTotal") + '|' + shown("txtTrinkgeld"), "24,00|");
    EXPECT_FALSE(command);

    tap("txtBar");
    keys("30");
    tap("cmdBBonPrint");
    bill = lastBill();
    EXPECT_EQ(std::tuple(bill.total, bill.given, bill.paymentMethod, bill.text),
              std::tuple(24.0, 30.0, "Bar", "Hofweg 3"));
    EXPECT_TRUE(spooler.last().text().contains(bill.number));
    EXPECT_EQ(command, ScreenCommand::Reset);
    EXPECT_FALSE(screen->isVisible() || findOpenOrder(db, table));
    expectSoundJournal(db);
}

TEST_F(CheckoutScreen, TypingCashKeepsTheMarksChangedAfterASeatSelection)
{
    add("Steak", 1, 20, "1");
    add("Pils", 1, 4, "2");
    open();
    tap("cmdSitzNr");
    keys("2");
    tapCell(0, Mark);
    tap("txtBar");
    keys("30");
    EXPECT_EQ(marks() + '|' + shown("lblRest"), "þ þ|6,00");
}

TEST_F(CheckoutScreen, AfterAMarkTapTheKeypadEditsThatLineInTheModeChosenLast)
{
    add("Steak", 1, 20, "1");
    const OrderLine pils = add("Pils", 2, 4, "2");
    open();
    // At opening the grid is in seat mode: unticking a line points the keypad at that line's seat, not the cash.
    tapCell(1, Mark);
    keys("10");
    EXPECT_EQ(marks() + '|' + shown("txtBar"), "þ q|");
    EXPECT_EQ(rowsOf(screen, grid).at(1), "q|10||Pils|2|2");
    EXPECT_EQ(findOrderLine(db, pils.id)->seat, "10");
    snapshot(screen, "checkout_seat_after_untick");
    // The clear key works on the cash given in grid mode too, and leaves the seat alone.
    tap("txtBar");
    keys("5");
    tapCell(1, Mark);
    tap("cmd1allClear");
    EXPECT_EQ(shown("txtBar") + '|' + findOrderLine(db, pils.id)->seat, "|10");

    // Once the quantity to pay was chosen, a mark tap lets the digits set that line's quantity and tick it again.
    tapCell(0, ToPay);
    tapCell(1, Mark);
    keys("1");
    EXPECT_EQ(marks() + '|' + shown("lblTotal"), "þ þ|24,00");
    EXPECT_EQ(rowsOf(screen, grid).at(1), "þ|10||Pils|2|1");
    EXPECT_EQ(findOrderLine(db, pils.id)->seat, "10");
}

TEST_F(CheckoutScreen, SortsByHeadingAndStillPaysFractionsAndLinesThatCancelOut)
{
    add("Wein", 0.5, 9);
    add("Pfand", -1, 2);
    add("Cola", 1, 3);
    open();
    tapCell(0, Mark);
    const auto heading = [&] {
        return control<QTableView>(screen, grid)->model()->headerData(Article, Qt::Horizontal).toString();
    };
    clickHeader(screen, grid, Article);
    EXPECT_EQ(heading() + '|' + marks(), "> Artikel|þ þ q");
    clickHeader(screen, grid, Article);
    EXPECT_EQ(heading() + '|' + marks(), "< Artikel|q þ þ");

    tap("cmdBonPrint");
    EXPECT_EQ(lastBill().total, 1);
    tap("cmdBonPrint");
    EXPECT_EQ(lastBill().total, 4.5);
}

TEST_F(CheckoutScreen, BooksNothingUntilCashTerminalAndLinkAgree)
{
    changeMethod(cardMethod(), [](PaymentMethod& method) { method.showsMessage = method.drawer = true; });
    add("Menü", 1, 23.5);
    open();
    const QStringList before = contentOf(db);

    for (const char* cash : {"20", "2x"}) {
        type(screen, "txtBar", cash);
        tap("cmdBonPrint");
        EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Korrigieren Sie Ihren BAR-Betrag!"));
    }
    tap("cmd1allClear");
    tap("cmdZahlungsmethode(1)");
    dialogs.answer("abbrechen");
    tap("cmdBonPrint");
    session.blnHauptkasse = false;
    tap("cmdBonPrint");
    EXPECT_EQ(dialogs.last().title, "WARNUNG!");
    EXPECT_EQ(contentOf(db), before);

    session.blnHauptkasse = true;
    type(screen, "txtTrinkgeld", "viel");
    dialogs.answer("weiter...");
    tap("cmdBonPrint");
    EXPECT_EQ(std::pair(lastBill().paid, lastBill().tip), std::pair(false, 0.0));
}

TEST_F(CheckoutScreen, AsksForTheGuestsPrintsTheCopyAndLogsOff)
{
    settings.SetINIValues(
        {{setting::Gastprotokoll, "1"}, {setting::LogoffAfterBon, "1"}, {setting::CopyRechnungPrint, "3"}});
    changeMethod("Bar", [](PaymentMethod& method) { method.showsMessage = true; });
    add("Steak", 1, 20);
    add("Pils", 1, 4);
    open();
    tapCell(1, Mark);
    tap("cmdBonPrint");
    snapshot(screen, "checkout_guests");
    tap("cmd2allClear");
    tap("cmdSaveGast");
    EXPECT_EQ(markOf(findControl(screen, "txtGast")), colours::missingValue);
    tap("cmd2all(3)");
    tap("cmdSaveGast");

    EXPECT_EQ(lastBill().guests, 4);
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Vorgang abgeschlossen!"));
    EXPECT_EQ(command, ScreenCommand::Logoff);
    EXPECT_TRUE(findOpenOrder(db, table));
    clock.advance(1s);
    ASSERT_THAT(spooler.devices(), ElementsAre("Bon", "Theke"));
    EXPECT_TRUE(spooler.jobs[0].opensDrawer() && !spooler.jobs[1].opensDrawer());
}

TEST_F(CheckoutScreen, LeavesTheRemainderOnTheLargestVoucher)
{
    add("Menü", 1, 40);
    const Voucher large = redeem(50);
    const Voucher small = redeem(10);
    open();
    keys("5");
    dialogs.answer("ja");
    tap("cmdBonPrint");

    EXPECT_EQ(shown("lblTotal") + '|' + shown("lblRest"), "0,00|5,00");
    EXPECT_EQ(lastBill().total, 0);
    const Voucher rest = findVoucher(db, large.id).value();
    EXPECT_EQ(std::tuple(rest.status, rest.value, rest.remainderMark),
              std::tuple(VoucherStatus::Open, 20.0, "Restgutschein"));
    EXPECT_EQ(findVoucher(db, small.id)->status, VoucherStatus::Redeemed);
    EXPECT_TRUE(dialogs.last().prompt.startsWith("Restgutschein mit Wert von 20,00 "));
    ASSERT_EQ(spooler.jobs.size(), 2U);
    EXPECT_TRUE(spooler.jobs[0].text().contains("Gutschein -30,00"));
    EXPECT_TRUE(spooler.jobs[1].text().contains("20,00"));
    expectSoundJournal(db);
}

TEST_F(CheckoutScreen, ARemainderNeverExceedsItsVoucherAndCanBeDeclined)
{
    add("Pils", 1, 10);
    const Voucher large = redeem(50);
    redeem(40);
    open();
    dialogs.answer("ja");
    tap("cmdBonPrint");
    EXPECT_EQ(std::pair(findVoucher(db, large.id)->value, lastBill().total), std::pair(50.0, -30.0));

    add("Pils", 1, 10);
    const Voucher declined = redeem(15);
    open();
    dialogs.answer("nein");
    tap("cmdBonPrint");
    EXPECT_EQ(lastBill().total, -5);
    EXPECT_EQ(findVoucher(db, declined.id)->status, VoucherStatus::Redeemed);
}

TEST_F(CheckoutScreen, WhatALowerBillNoLongerNeedsIsAddedToAnEarlierRemainder)
{
    // The remainder waits for this bill, or is open already because the bill was reactivated.
    for (const auto& [kind, status] : {std::pair(LineKind::VoucherRemainder, VoucherStatus::RemainderPending),
                                       std::pair(LineKind::VoucherRedeemed, VoucherStatus::Open)}) {
        Voucher voucher = sellVoucher(50);
        voucher.value = 20;
        voucher.status = status;
        updateVoucher(db, voucher);
        registerOpenOrder(reg);
        add("Menü", 1, 30);
        addLine(table, voucherLine(voucher, 30, kind));
        storeCustomer(1, 10);
        open();
        dialogs.answer("ja");
        tap("cmdBonPrint");

        EXPECT_EQ(lastBill().total, 0);
        voucher = findVoucher(db, voucher.id).value();
        EXPECT_EQ(std::tuple(voucher.status, voucher.value, voucher.fullValue),
                  std::tuple(VoucherStatus::Open, 23.0, 23.0));
        EXPECT_TRUE(dialogs.last().prompt.startsWith("Restgutschein mit Wert von 23,00 "));
        EXPECT_TRUE(spooler.last().text().contains("23,00"));
    }
    expectSoundJournal(db);
}

TEST_F(CheckoutScreen, ADiscountChangedElsewhereIsShownBeforeItIsBooked)
{
    add("Menü", 2, 50);
    open();
    for (const auto& [customer, percent, total] : {std::tuple(1, 10, "90,00"), std::tuple(0, 0, "100,00")}) {
        storeCustomer(customer, percent);
        tap("cmdBonPrint");
        EXPECT_TRUE(dialogs.takePrompts().value(0).contains("inzwischen geändert"));
        EXPECT_EQ(shown("lblTotal"), total);
        EXPECT_THAT(spooler.jobs, IsEmpty());
    }
    tap("cmdBonPrint");
    EXPECT_EQ(lastBill().total, 100);
}

TEST_F(CheckoutScreen, RefusedPrintsAreReportedAndTheBillStands)
{
    OrderLine beer = articleLine("Pils", 1, 4);
    beer.group = PrinterGroup::Counter;
    addLine(table, beer);
    spooler.refuse("Bon");
    spooler.refuse("Theke");
    open();
    tap("cmdGetrenntPrint");
    tap("cmdBonPrint");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Der Drucker \"Theke\" hat den Ausdruck nicht angenommen.",
                                                   "Der Drucker \"Bon\" hat den Ausdruck nicht angenommen."));
    EXPECT_EQ(lastBill().total, 4);
    EXPECT_EQ(command, ScreenCommand::Reset);
}

TEST_F(CheckoutScreen, AFailedBookingPrintsNothingAndKeepsOrderVoucherAndInput)
{
    add("Menü", 1, 30);
    redeem(50);
    open();
    tap("txtTrinkgeld");
    keys("2");
    const QStringList before = contentOf(db);

    failStatementsWith(db, "COMMIT");
    dialogs.answer("ja");
    tap("cmdBonPrint");
    db.observe({});

    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(contentOf(db), before);
    EXPECT_THAT(spooler.jobs, IsEmpty());
    EXPECT_EQ(shown("lblTotal") + '|' + shown("txtTrinkgeld"), "-20,00|2");
    EXPECT_FALSE(command);
}

TEST_F(CheckoutScreen, ADoubleTapDoesNotPayTheNextGuestsLines)
{
    add("Steak", 1, 20);
    add("Pils", 1, 4);
    open();
    tapCell(1, Mark);
    tap("cmdBonPrint");
    QTest::mouseDClick(findControl(screen, "cmdBonPrint"), Qt::LeftButton);
    QTest::mouseRelease(findControl(screen, "cmdBonPrint"), Qt::LeftButton);
    EXPECT_EQ(spooler.jobs.size(), 1U);
}

TEST_F(CheckoutScreen, ALinePaidElsewhereIsNotChargedAgain)
{
    const OrderLine steak = add("Steak", 1, 20);
    add("Pils", 1, 4);
    open();
    SaveBon(till, {.orderNumber = table, .lines = paidInFull({steak})});

    tap("cmdBonPrint");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_THAT(spooler.jobs, IsEmpty());
    EXPECT_EQ(shown("lblTotal"), "4,00");
}

TEST_F(CheckoutScreen, BooksTheCustomerLinkedLast)
{
    const Id customer = insertCustomer(services, {.number = "77", .name = "Berg", .birthday = {1980, 7, 3}});
    add("Menü", 2, 50);
    open();
    for (const double percent : {5, 10}) {
        storeCustomer(customer, percent);
        screen->customerLinked("Hofweg 3");
    }
    EXPECT_EQ(shown("lblTotal"), "90,00");
    tapCell(0, ToPay);
    keys("1");
    tap("cmdBonPrint");
    EXPECT_EQ(std::tuple(lastBill().total, lastBill().customerId, lastBill().text),
              std::tuple(45.0, customer, "Hofweg 3"));

    tap("cmdExit3");
    open();
    EXPECT_FALSE(isEnabled(screen, "cmdKunden"));
    EXPECT_EQ(shown("lblKundenDetails"),
              "KundenNr.: 77\nGeburtstag: 03.07.1980\nGesamt Besuche: 1\nLetzter Besuch: 11.03.2026\nGesamt: 45,00");
}

TEST_F(CheckoutScreen, TalonKeysPrintTheirGroupAndMarkItSent)
{
    OrderLine beer = articleLine("Pils", 2, 4);
    beer.group = PrinterGroup::Counter;
    beer.sideDishes = "Brezel";
    beer = addLine(table, beer);
    open();
    tap("cmdGetrenntPrint1");
    tap("cmdGetrenntPrint");
    EXPECT_THAT(spooler.devices(), ElementsAre("Theke"));
    EXPECT_EQ(findOrderLine(db, beer.id)->sentQuantity, 2);
}

TEST_F(CheckoutScreen, PrintsTheReceiptFromWhatItBookedAsAReprintWouldShowIt)
{
    settings.SetINIValue(setting::CopyRechnungPrint, "1");
    OrderLine steak = articleLine("Steak", 1, 20);
    steak.sideDishes = "Pommes##Salat";
    addLine(table, steak);
    add("Pils", 2, 4);
    addLine(table, articleLine("Wasser", 1, 2.5));
    add("Pils", 1, 4);
    add("Suppe", 1, 6);
    open();

    // Two rates, a side dish, lines combined, a tip, a card and the operator's login.
    tapCell(4, Mark);
    tap("txtTrinkgeld");
    keys("1,5");
    tap("cmdZahlungsmethode(1)");
    payAsReprinted("cmdBonPrint");

    // One rate, line by line, with an address, the cash given and the operator's number.
    settings.SetINIValues({{setting::CombineRechnung, "0"}, {setting::BedienerName, "0"}});
    tap("chLieferAdress");
    typeKeys(screen, "Hofweg 3");
    tap("cmdAdresseSave");
    tap("txtBar");
    keys("10");
    payAsReprinted("cmdBonPrint");
    EXPECT_EQ(lastBill().text, "Hofweg 3");
    EXPECT_EQ(command, ScreenCommand::Reset);
}

TEST_F(CheckoutScreen, PayingCommitsOnceAndReadsNoWholeHistoryTable)
{
    add("Steak", 1, 20);
    add("Pils", 1, 4);
    open();
    tapCell(0, Mark);
    EXPECT_THAT(historyScansOf(db, [&] { tap("cmdBonPrint"); }), IsEmpty());
    const QStringList statements = statementsOf(db, [&] { tap("cmdBonPrint"); });
    EXPECT_EQ(statements.count("COMMIT"), 1);
    // whether the order keeps lines is known from the payment's own reading
    EXPECT_THAT(statements.filter(QRegularExpression("^SELECT 1 FROM tbl_temp")), IsEmpty());
}

} // namespace
} // namespace morvel
