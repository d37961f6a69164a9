#include "register/order_handling/saldo.h"

#include "sending_rig.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace morvel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class Saldo : public EngineTest<SendingRig> {
protected:
    void orderFoodAndDrink()
    {
        startAtTable(3);
        book(dish("Schnitzel", 1, 15));
        book(drink("Pils", 2, 4));
    }

    /// Each job as its printer and the numbers in its titles.
    QStringList takeTitles()
    {
        static const QRegularExpression title(R"(^\D.* (\d+(-\d+)?)$)");
        QStringList jobs;
        for (const CapturedJob& job : spooler.take()) {
            QString text = job.device;
            for (const QString& line : job.lines()) {
                if (const auto match = title.match(line); match.hasMatch() && !line.startsWith("Tisch"))
                    text += ' ' + match.captured(1);
            }
            jobs << text;
        }
        return jobs;
    }
};
ON_BOTH_ENGINES(Saldo);

TEST_P(Saldo, SendsEachUnitAndEachTextOnceAndClosesTheOrder)
{
    orderFoodAndDrink();
    bookText("bitte zusammen");
    grantDiscount(10);
    click(screen, "cmdSaldo");

    ASSERT_THAT(spooler.devices(), ElementsAre("Küche", "Theke"));
    EXPECT_THAT(spooler.jobs[0].lines(), IsSupersetOf({"Tisch: 3", "1 x Schnitzel", "bitte zusammen"}));
    EXPECT_THAT(spooler.jobs[1].lines(), Contains("2 x Pils"));
    EXPECT_THAT(takeTitles(), ElementsAre("Küche 1", "Theke 2"));
    EXPECT_THAT(countersOf(3), ElementsAre("Schnitzel|1|1|0", "Pils|2|2|0", "bitte zusammen|0|1|0"));
    EXPECT_FALSE(order.isOpen());
    EXPECT_EQ(order.dblKRabatt, 0);

    openTable(3);
    clickRow(screen, "LvWare", "Pils");
    click(screen, "cmdMengePlus");
    click(screen, "cmdSaldo");
    EXPECT_THAT(spooler.last().lines(), Contains("1 x Pils"));
    EXPECT_THAT(takeTitles(), ElementsAre("Theke 3"));
    expectSoundJournal(db);
}

TEST_P(Saldo, ARefusedSlipLeavesItsLinesForTheNextTry)
{
    orderFoodAndDrink();
    spooler.refuse("Küche");
    click(screen, "cmdSaldo");
    const QStringList prompts = dialogs.takePrompts();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0].contains("\"Küche\""));
    EXPECT_THAT(countersOf(3), ElementsAre("Schnitzel|1|0|0", "Pils|2|2|0"));

    spooler.accept("Küche");
    spooler.take();
    openTable(3);
    click(screen, "cmdSaldo");
    EXPECT_THAT(takeTitles(), ElementsAre("Küche 3"));

    settings.SetINIValue(setting::KuechenPrint, "0");
    openTable(4);
    book(dish("Suppe", 1, 5));
    click(screen, "cmdSaldo");
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    EXPECT_THAT(countersOf(4), ElementsAre("Suppe|1|1|0"));
}

TEST_P(Saldo, CopiesAndTalonsCarryTheSlipsNumber)
{
    settings.SetINIValue(setting::SaldoTalon, "1");
    settings.SetINIValue(setting::CopyKuechenPrint, "4");
    orderFoodAndDrink();
    bookText("ohne Talon");
    click(screen, "cmdSaldo");
    clock.advance(5s);
    EXPECT_THAT(takeTitles(),
                ElementsAre("Küche 1", "Theke 2", "Küche 1-1", "Theke 2-1 2-2", "Küche 2 1", "Küche 2 1-1"));

    settings.SetINIValue(setting::SaldoBon, "0");
    openTable(4);
    book(drink("Cola", 1, 3));
    click(screen, "cmdSaldo");
    EXPECT_THAT(takeTitles(), ElementsAre("Theke 3-1"));
    EXPECT_THAT(countersOf(4), ElementsAre("Cola|1|1|1"));
}

TEST_P(Saldo, WhatIsBookedWhileTheSlipPrintsStaysUnsent)
{
    orderFoodAndDrink();
    bool raised = false;
    db.observe([&](const QString&, const Values&) {
        if (!spooler.jobs.empty() && !std::exchange(raised, true))
            db.execute("UPDATE tbl_temp SET tpProdVol = 5 WHERE tpProdName = 'Pils'");
    });
    EXPECT_THAT(ProcessSaldo(reg), IsEmpty());
    db.observe({});
    EXPECT_THAT(countersOf(3), ElementsAre("Schnitzel|1|1|0", "Pils|5|2|0"));
}

using LeavingTheOrder = RigTest<SendingRig>;

TEST_F(LeavingTheOrder, FollowsTheSettingsAndNeedsLines)
{
    QSignalSpy loggedOff(screen, &OrderScreen::loggedOff);
    for (const auto& [key, logOff] :
         {std::pair("cmdSaldo", setting::LogoffAfterOrder), std::pair("cmdZwRechnung", setting::LogoffAfterVorbon)}) {
        SCOPED_TRACE(key);
        settings.SetINIValues({{logOff, "1"}, {setting::Operationlogin, "0"}, {setting::ProgramStart, "2"}});
        logIn(sample::anna);
        const Id first = order.lngBonID;
        click(screen, key);
        EXPECT_THAT(spooler.take(), IsEmpty());

        book(drink("Pils", 1, 4));
        click(screen, key);
        EXPECT_THAT(loggedOff, IsEmpty());
        EXPECT_EQ(order.intOrderMode, OrderKind::Counter);
        EXPECT_GT(order.lngBonID, first);

        settings.SetINIValue(setting::Operationlogin, "1");
        book(drink("Pils", 1, 4));
        click(screen, key);
        EXPECT_EQ(loggedOff.size(), 1);
        EXPECT_FALSE(order.isOpen());
        loggedOff.clear();
        spooler.take();
    }
}

using InterimBilling = RigTest<SendingRig>;

TEST_F(InterimBilling, ShowsWhatTheCheckoutWillChargeAndChangesNothing)
{
    const Voucher voucher = sellVoucher(5);
    startAtTable(3);
    OrderLine seated = drink("Pils", 1, 4);
    book(seated);
    seated.seat = "2";
    book(seated);
    book(voucherLine(voucher, 5));
    grantDiscount(10);
    const QStringList before = contentOf(db);
    const auto printed = [&](const char* combined) {
        settings.SetINIValue(setting::CombineZwischenrechnung, combined);
        click(screen, "cmdZwRechnung");
        EXPECT_FALSE(order.isOpen());
        openTable(3);
        const CapturedJob bill = spooler.last();
        EXPECT_EQ(bill.device, "Bon");
        EXPECT_TRUE(bill.text().contains("-0,80") && bill.text().contains(" 2,20")) << bill.text().toStdString();
        return bill.lines();
    };

    EXPECT_THAT(printed("1"), Contains("2 x Pils"));
    EXPECT_THAT(printed("0"), IsSupersetOf({"1 x Pils", "2 1 x Pils"}));
    EXPECT_EQ(contentOf(db), before);
}

} // namespace
} // namespace morvel
