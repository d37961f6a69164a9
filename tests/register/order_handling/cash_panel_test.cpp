#include "core/setting_keys.h"
#include "fiscal/bookings/cash_movement.h"
#include "register/order_handling/start_money.h"
#include "support/core/database_checks.h"
#include "till_functions_rig.h"
#include "widgets/controls.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

namespace morvel {
namespace {

using testing::ElementsAre;

using CashFunctions = RigTest<TillFunctionsRig>;

TEST_F(CashFunctions, ADepositIsTappedInBookedAndPrinted)
{
    logIn(sample::anna);
    openFunction("cmdEingabe");
    click(screen, "imgEA(11)");
    EXPECT_EQ(textOf(screen, "txtEinAusSum"), "0,");
    click(screen, "imgEAClear");
    for (const int key : {0, 10, 11, 4, 8})
        click(screen, indexedName("imgEA", key));
    click(screen, "imgEABack");
    choose(screen, "comboTax", "5,5");
    click(screen, "cmdTastatur");
    typeKeys(screen, "Wechselgel");
    clickText(control(screen, "frameTastatur"), "d");
    snapshot(screen, "cash_keyboard");
    click(screen, "cmdTastatur");
    snapshot(screen, "cash_panel");
    click(screen, "cmdEinAusSave");

    // The pad lies as every other pad of the register: 7 8 9 on top, 1 2 3 below them.
    const auto place = [&](int key) { return control(screen, indexedName("imgEA", key))->geometry().topLeft(); };
    EXPECT_LT(place(6).y(), place(0).y());
    EXPECT_EQ(place(6).x(), place(0).x());
    EXPECT_LT(place(6).x(), place(8).x());

    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Die Einlage wurde erfolgreich gebucht."));
    EXPECT_EQ(expectedCash(db), 10050);
    EXPECT_EQ(db.value("SELECT ProdTax FROM tbl_vwaren").number(), 5.5);
    EXPECT_TRUE(lastPrintHas("Wechselgeld"));
    EXPECT_EQ(textOf(screen, "txtEinAusSum"), "");
}

TEST_F(CashFunctions, AWithdrawalNeedsTheRightAndAnAmountAboveZero)
{
    logIn(sample::jonas);
    openFunction("cmdAusgabe");
    EXPECT_FALSE(isShown(screen, "pbF3"));
    givePassword("3333");
    for (const auto& [typed, shown] : {std::pair("abc50", "50"), {"-5", "5"}, {"1,,5", "1,5"}, {"0,004", "0,00"}})
        EXPECT_EQ((type(screen, "txtEinAusSum", typed), textOf(screen, "txtEinAusSum")), shown) << typed;
    for (const char* amount : {"", "0", "0,00"}) {
        type(screen, "txtEinAusSum", amount);
        click(screen, "cmdEinAusSave");
        EXPECT_EQ(markOf(control(screen, "txtEinAusSum")), colours::wrongValue) << amount;
        EXPECT_EQ(textOf(screen, "lblWhyWrong"), "Geben Sie einen Betrag über 0 ein.");
    }
    snapshot(screen, "cash_refused");

    SaveEinAusBon(till, {CashDirection::Deposit, 25});
    type(screen, "txtEinAusSum", "25,01");
    click(screen, "cmdEinAusSave");
    EXPECT_EQ(dialogs.last().prompt,
              "Die Entnahme ist größer als das Bargeld in der Kasse. In der Kasse sollten 25,00 EUR sein.");
    EXPECT_TRUE(spooler.jobs.empty());
    EXPECT_EQ(expectedCash(db), 2500);

    type(screen, "txtEinAusSum", "20");
    failStatementsWith(db, "COMMIT");
    click(screen, "cmdEinAusSave");
    db.observe({});
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_TRUE(spooler.jobs.empty());

    click(screen, "cmdEinAusSave");
    EXPECT_EQ(dialogs.last().prompt, "Die Entnahme wurde erfolgreich gebucht.");
    EXPECT_EQ(expectedCash(db), 500);
}

TEST_F(CashFunctions, TheStartMoneyBooksWhatTheCountDiffersBy)
{
    settings.SetINIValue(setting::StartWG, "1");
    bookBill({articleLine("Tüte", 1, 0.1)});
    bookBill({articleLine("Tüte", 1, 0.2)});
    const std::tuple<QString, QString, QString> cases[] = {
        {"0,30", "0,30", ""}, {"0,30", "150", "149,70"}, {"150,00", "100", "50,00"}};
    for (const auto& [shown, counted, booked] : cases) {
        logIn(sample::anna);
        EXPECT_EQ(textOf(screen, "txtStartSgeld"), shown);
        snapshot(screen, "start_money");
        click(screen, "cmdStartgeldedit");
        type(screen, "txtStartSgeld", "-1");
        EXPECT_EQ(textOf(screen, "txtStartSgeld"), "1");
        type(screen, "txtStartSgeld", "");
        click(screen, "cmdStartgeldedit");
        EXPECT_EQ(markOf(control(screen, "txtStartSgeld")), colours::wrongValue);
        EXPECT_EQ(textOf(screen, "lblWhyWrong"), "Geben Sie den gezählten Betrag ein.");
        type(screen, "txtStartSgeld", counted);
        snapshot(screen, "start_money_typing");
        click(screen, "cmdStartgeldedit");

        EXPECT_FALSE(isShown(screen, "pbStartgeld"));
        EXPECT_EQ(expectedCash(db), toCents(*parseAmount(counted)));
        EXPECT_TRUE(lastPrintHas(booked));
        EXPECT_EQ(dialogs.takePrompts().isEmpty(), booked.isEmpty());
        EXPECT_EQ(spooler.take().empty(), booked.isEmpty());
    }
}

} // namespace
} // namespace morvel
