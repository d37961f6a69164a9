#include "core/db/transaction.h"
#include "core/records/articles.h"
#include "core/records/customers.h"
#include "core/records/order_total.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/period.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"
#include "support/fiscal/till_rig.h"

namespace morvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class Paying : public EngineTest<TillRig> {
protected:
    static constexpr Id table = 1;

    void TearDown() override { expectSoundJournal(db); }

    Bill pay(const Payment& payment) { return findBill(db, SaveBon(till, payment).billId).value(); }

    QStringList soldLines(const Bill& bill)
    {
        return rowsAsText(
            db, "SELECT PLU, ProdName, ProdVol, ProdPrice, ProdTaxID FROM tbl_vwaren WHERE BonNr = ? ORDER BY ID",
            {bill.id});
    }
};
ON_BOTH_ENGINES(Paying);

TEST_P(Paying, ABillWithDiscountAndTipIsBookedSignedAndJournalled)
{
    Customer customer;
    customer.name = "Erika Muster";
    Article article;
    article.stock = 10;
    OrderLine schnitzel = articleLine("Schnitzel", 2, 12.5, reducedVat);
    schnitzel.articleNumber = insertArticle(services, article);
    const double stockBefore = findArticle(db, schnitzel.articleNumber)->stock;
    addLine(table, schnitzel);
    addLine(table, articleLine("Pils", 1, 4.2));
    clock.advance(45min);

    Payment payment = paymentOf(table);
    payment.method = cardMethod();
    payment.customerId = insertCustomer(services, customer);
    payment.discountPercent = 10;
    payment.tip = 1.72;
    const Bill bill = pay(payment);

    EXPECT_EQ(bill.number, "00001");
    EXPECT_EQ(settings.GetINIValue(setting::StartBonNummer), "00001");
    EXPECT_EQ(std::tuple(bill.total, bill.tip, bill.cash, bill.personalId), std::tuple(26.28, 1.72, false, 2));
    EXPECT_EQ(bill.started + u' ' + bill.ended, "2026-03-11T12:00:00 2026-03-11T12:45:00");
    EXPECT_THAT(soldLines(bill), ElementsAre("100|Schnitzel|2|12.5|2", "100|Pils|1|4.2|1", "KRT|K-Rabatt 10%|1|-0.42|1",
                                             "KRT|K-Rabatt 10%|1|-2.5|2", "TRG|Trinkgeld|1|1.72|5"));
    EXPECT_EQ(tse->signedData.last(), "Beleg^3.78_22.50_0.00_0.00_1.72^28.00:Unbar");
    EXPECT_THAT(rowsAsText(db, "SELECT BON_ID, GV_TYP, POS_BRUTTO, POS_UST FROM Bonpos ORDER BY ID"),
                ElementsAre("0000000001|Umsatz|25|1.63551", "0000000001|Umsatz|4.2|0.67059",
                            "0000000001|Rabatt|-0.42|-0.06706", "0000000001|Rabatt|-2.5|-0.16355",
                            "0000000001|TrinkgeldAN|1.72|0"));
    EXPECT_THAT(rowsAsText(db, "SELECT BON_ID, BON_TYP, KUNDE_NAME FROM Bonkopf ORDER BY ID"),
                ElementsAre("0000000002|AVBestellung|", "0000000001|Beleg|Erika Muster"));
    EXPECT_THAT(rowsAsText(db, "SELECT ABRECHNUNGSKREIS FROM Bonkopf_AbrKreis"), ElementsAre("Tisch 1"));
    EXPECT_FALSE(orderHasLines(db, table));
    EXPECT_EQ(findArticle(db, schnitzel.articleNumber)->stock, stockBefore - 2);
}

TEST_P(Paying, EndsTheOrdersJournalExactlyWhenItsLastLineGoes)
{
    struct Case {
        const char* what;
        std::function<Payment(Id order)> pay;
    };
    const Case cases[] = {
        {"all lines", [&](Id order) { return paymentOf(order); }},
        {"one of two lines",
         [&](Id order) {
             addLine(order, articleLine("Wasser", 1, 2));
             Payment payment = paymentOf(order);
             payment.lines.pop_back();
             return payment;
         }},
        {"half of the line",
         [&](Id order) {
             Payment payment = paymentOf(order);
             payment.lines.front().quantity = 1;
             return payment;
         }},
        {"a line with a row that hangs on it",
         [&](Id order) {
             Payment payment = paymentOf(order);
             OrderLine extra = articleLine("Extra Soße", 1, 0.5);
             extra.parentId = payment.lines.front().line.id;
             addLine(order, extra);
             return payment;
         }},
    };
    Id order = 10;
    for (const auto& [what, pay] : cases) {
        addLine(++order, articleLine("Pils", 2, 4.2));
        SaveBon(till, pay(order));
        const QString head =
            db.value("SELECT BON_ID FROM Bonkopf WHERE BON_NR = ? AND BON_TYP = 'AVBestellung'", {order}).text();
        EXPECT_EQ(head == QString::number(order), orderHasLines(db, order)) << what;
    }
    EXPECT_EQ(orderHasLines(db, 11) + orderHasLines(db, 12) + orderHasLines(db, 13) + orderHasLines(db, 14), 2);
}

TEST_P(Paying, TheDiscountLinesAddUpToTheDiscountThatTheOrderShows)
{
    const std::array<double, 3> cases[] = {
        {0.05, 0.05, 10}, {0.25, 0.25, 10}, {3.33, 6.67, 7.5}, {10, -10, 15}, {4, 9, 100}};
    for (const auto& [general, reduced, percent] : cases) {
        const std::vector lines{articleLine("A", 1, general), articleLine("B", 1, reduced, reducedVat)};
        Payment terms;
        terms.discountPercent = percent;
        EXPECT_EQ(toCents(bookBill(lines, terms).total), OrderTotal(lines, percent).totalCents()) << general;
    }
}

TEST_P(Paying, APriceWithFractionsOfACentIsBookedAsTheOrderShowsIt)
{
    addLine(table, articleLine("Wein", 10, 2.555));
    const double shown = GetBonTotal(db, table);
    EXPECT_EQ(pay(paymentOf(table)).total, shown);
}

TEST_P(Paying, TheVatFollowsWhereTheGuestEatsAndAMissingKeyIsLookedUp)
{
    struct Case {
        bool eatIn;
        Vat takeAway;
        const char* signedData;
    };
    const Case cases[] = {
        {true, reducedVat, "Beleg^5.00_0.00_0.00_0.00_0.00^5.00:Bar"},
        {false, reducedVat, "Beleg^0.00_5.00_0.00_0.00_0.00^5.00:Bar"},
        {false, {0, 10.7}, "Beleg^0.00_0.00_5.00_0.00_0.00^5.00:Bar"},
        {false, {22, 5}, "Beleg^0.00_5.00_0.00_0.00_0.00^5.00:Bar"},
        {false, {0, 0}, "Beleg^0.00_0.00_0.00_0.00_5.00^5.00:Bar"},
    };
    for (const Case& test : cases) {
        OrderLine line = articleLine("Suppe", 1, 5);
        line.takeAwayVat = test.takeAway;
        Payment terms;
        terms.eatIn = test.eatIn;
        bookBill({line}, terms);
        EXPECT_EQ(tse->signedData.last(), test.signedData);
    }
}

TEST_P(Paying, APartPaymentLeavesTheRestWithItsUnsentUnits)
{
    OrderLine beer = articleLine("Pils", 3, 4.2);
    beer.sentQuantity = 2;
    beer.talonQuantity = 3;
    addLine(table, beer);
    addLine(table, articleLine("Brezn", 1, 2));
    OrderLine wine = articleLine("Wein", 2, 5);
    wine.sentQuantity = 2;
    addLine(table, wine);

    Payment part = paymentOf(table);
    part.lines[0].quantity = 1;
    part.lines[1].quantity = 0;
    part.lines[2].quantity = 1;
    QStringList sold;
    const QStringList statements = statementsOf(db, [&] { sold = soldLines(pay(part)); });
    EXPECT_THAT(sold, ElementsAre("100|Pils|1|4.2|1", "100|Wein|1|5|1"));
    EXPECT_THAT(rowsAsText(db, "SELECT tpProdVol, tpBestellPrint, tpBestellTalonPrint FROM tbl_temp ORDER BY ID"),
                ElementsAre("2|1|2", "1|0|0", "1|1|0"));
    EXPECT_THAT(statements.filter(QRegularExpression("^UPDATE tbl_temp")), testing::SizeIs(1));
    expectSoundJournal(db);

    EXPECT_EQ(pay(paymentOf(table)).total, 15.4);
    EXPECT_THAT(rowsAsText(db, "SELECT BON_ID, MENGE FROM Bonpos ORDER BY BON_ID, ID"),
                ElementsAre("0000000001|1", "0000000001|1", "0000000002|2", "0000000002|1", "0000000002|1"));
}

TEST_P(Paying, EveryLineWithAQuantityGetsAPositionWhateverItsPast)
{
    addLine(table, articleLine("Vor dem Abschluss", 0.5, 3.99));
    closePeriod();
    OrderLine moved = articleLine("Umgesetzt", -1, 2);
    moved.orderNumber = table;
    insertOrderLine(db, moved);
    OrderLine text = articleLine("ohne Eile", 0, 0, {});
    text.plu = lineKindCode(LineKind::FreeText);
    addLine(table, text);

    Payment payment = paymentOf(table);
    OrderLine sideDish;
    sideDish.plu = lineKindCode(LineKind::SideDish);
    sideDish.name = "BL: Pommes";
    payment.lines.push_back({sideDish});
    EXPECT_EQ(soldLines(pay(payment)).size(), 4);
    EXPECT_THAT(rowsAsText(db, "SELECT Z_NR, ARTIKELTEXT, POS_BRUTTO FROM Bonpos ORDER BY Z_NR, ARTIKELTEXT"),
                ElementsAre("1|Vor dem Abschluss|0", "2|Umgesetzt|-2", "2|Vor dem Abschluss|2"));
    EXPECT_FALSE(orderHasLines(db, table));
}

TEST_P(Paying, TheOrdersPositionsThatNoReceiptTakesOverEndWithItsJournal)
{
    struct Case {
        const char* what;
        std::function<Payment(Id order)> pay;
        QStringList left; ///< positions under the order's final id, or under its number while it goes on
        bool ends = true;
    };
    Customer guest;
    guest.name = "Stammgast";
    const Id customer = insertCustomer(services, guest);
    const Case cases[] = {
        {"all lines", [&](Id order) { return paymentOf(order); }, {}},
        {"a discount",
         [&](Id order) {
             journalOrderCustomer(till, order, customer, 10);
             Payment payment = paymentOf(order);
             payment.customerId = customer;
             payment.discountPercent = 10;
             return payment;
         },
         {"K-Rabatt 10%"}},
        {"a line moved away",
         [&](Id order) {
             OrderLine line = addLine(order, articleLine("Brezn", 1, 2));
             line.orderNumber = 99;
             updateOrderLine(db, line);
             return paymentOf(order);
         },
         {"Brezn"}},
        {"a line moved in, a text and a line voided",
         [&](Id order) {
             OrderLine line = addLine(98, articleLine("Brezn", 1, 2));
             line.orderNumber = order;
             updateOrderLine(db, line);
             OrderLine text = articleLine("ohne Eile", 0, 0, {});
             text.plu = lineKindCode(LineKind::FreeText);
             addLine(order, text);
             deleteOrderLines(db, order, {addLine(order, articleLine("Kaffee", 1, 3)).id});
             return paymentOf(order);
         },
         {"Kaffee"}},
        {"the rest of a line paid in part",
         [&](Id order) {
             Payment part = paymentOf(order);
             part.lines.front().quantity = 1;
             SaveBon(till, part);
             return paymentOf(order);
         },
         {}},
        {"half of the line",
         [&](Id order) {
             Payment payment = paymentOf(order);
             payment.lines.front().quantity = 1;
             return payment;
         },
         {"Pils"},
         false},
    };
    Id order = 10;
    for (const Case& test : cases) {
        addLine(++order, articleLine("Pils", 2, 4.2));
        const Payment payment = test.pay(order);
        const QStringList statements = statementsOf(db, [&] { SaveBon(till, payment); });

        const QString bareId = QString::number(order);
        const QString journalId =
            db.value("SELECT BON_ID FROM Bonkopf WHERE BON_NR = ? AND BON_TYP = 'AVBestellung'", {order}).text();
        EXPECT_EQ(journalId != bareId, test.ends) << test.what;
        EXPECT_EQ(rowsAsText(db, "SELECT ARTIKELTEXT FROM Bonpos WHERE BON_ID = ? ORDER BY ID", {journalId}), test.left)
            << test.what;
        for (const char* table : {"Bonkopf", "Bonpos", "TSE_Transaktionen"}) {
            const QString query = QString("SELECT COUNT(*) FROM %1 WHERE BON_ID = ?").arg(table);
            EXPECT_EQ(db.value(query, {bareId}).integer() == 0, test.ends) << test.what << ' ' << table;
        }
        EXPECT_EQ(statements.filter("UPDATE Bonpos").size(), test.ends && !test.left.empty() ? 1 : 0) << test.what;
    }
}

TEST_P(Paying, ARemainderVoucherPaysLikeAnyOtherAndOpensAgain)
{
    Voucher voucher = sellVoucher(50);
    voucher.status = VoucherStatus::RemainderPending;
    voucher.value = 23;
    updateVoucher(db, voucher);

    Payment terms;
    terms.discountPercent = 10;
    const Bill bill =
        bookBill({articleLine("Menü", 1, 30), voucherLine(voucher, 27, LineKind::VoucherRemainder)}, terms);

    EXPECT_EQ(bill.total, 0);
    EXPECT_THAT(soldLines(bill),
                ElementsAre("100|Menü|1|30|1", "GSA|Gutschein 27,00|1|-27|6", "KRT|K-Rabatt 10%|1|-3|1"));
    EXPECT_EQ(tse->signedData.last(), "Beleg^27.00_0.00_0.00_0.00_-27.00^");
    EXPECT_THAT(rowsAsText(db, "SELECT GV_TYP, GUTSCHEIN_NR FROM Bonpos WHERE ART_NR = 'GSA'"),
                ElementsAre("MehrzweckgutscheinEinloesung|" + voucher.code));
    EXPECT_THAT(rowsAsText(db, "SELECT GS_STATUS, GS_PRICE, GS_WERT FROM TBL_GS"), ElementsAre("1|23|23"));
    EXPECT_EQ(GetBarUmsatzSeitZ(db), 50);
}

TEST_P(Paying, WhatAnotherRegisterHasChangedIsNotPaid)
{
    TillRig other(*this, 2);
    const std::function<void(OrderLine)> changes[] = {
        [&](const OrderLine& line) { SaveBon(other.till, other.paymentOf(line.orderNumber)); },
        [&](OrderLine line) { line.quantity = 1, updateOrderLine(other.db, line); },
        [&](OrderLine line) { line.price = 3, updateOrderLine(other.db, line); },
        [&](OrderLine line) { line.orderNumber = 99, updateOrderLine(other.db, line); },
    };
    Id order = 0;
    for (const auto& change : changes) {
        const OrderLine line = addLine(++order, articleLine("Pils", 2, 4.2));
        const Payment seen = paymentOf(order);
        change(line);
        const QStringList before = contentOf(db);
        EXPECT_THROW(SaveBon(till, seen), StaleBooking) << order;
        EXPECT_EQ(contentOf(db), before);
    }
    EXPECT_EQ(tse->signedData.size(), order) << "only the order lines were signed";
}

TEST_P(Paying, NonsenseIsRefused)
{
    addLine(table, articleLine("Pils", 2, 4.2));
    const std::function<void(Payment&)> spoilers[] = {
        [](Payment& payment) { payment.method = "Muscheln"; },
        [](Payment& payment) { payment.lines.clear(); },
        [](Payment& payment) { payment.lines.push_back(payment.lines[0]); },
        [](Payment& payment) { payment.lines[0].quantity = -1; },
    };
    const QStringList before = contentOf(db);
    for (const auto& spoil : spoilers) {
        Payment payment = paymentOf(table);
        spoil(payment);
        EXPECT_THROW(SaveBon(till, payment), Failure);
    }
    EXPECT_EQ(contentOf(db), before);
}

TEST_P(Paying, AFailureAnywhereLeavesNoTraceAndNoRevenueInTheTse)
{
    addLine(table, articleLine("Pils", 2, 4));
    Payment payment = paymentOf(table);
    payment.discountPercent = 50;
    payment.tip = 1;
    tse->signedData.clear();
    expectAllOrNothing(db, [&] {
        Transaction wider(db);
        SaveBon(till, payment);
        db.execute("DELETE FROM tbl_tische");
        wider.commit();
    });

    const qsizetype aborted = tse->signedData.count("AVBelegabbruch^0.00_0.00_0.00_0.00_0.00^");
    const qsizetype booked = tse->signedData.count("Beleg^4.00_0.00_0.00_0.00_1.00^5.00:Bar");
    const qsizetype reversed = tse->signedData.count("Beleg^-4.00_0.00_0.00_0.00_-1.00^-5.00:Bar");
    EXPECT_GT(aborted, 0);
    EXPECT_GT(reversed, 0);
    EXPECT_EQ(booked - reversed, 1);
    EXPECT_EQ(aborted + booked + reversed, tse->signedData.size());
    EXPECT_EQ(tse->openCount, 0);
}

TEST_P(Paying, CostsTheReadAndTheCommitOnAServer)
{
    bookBill({articleLine("Wasser", 1, 2)}); // the receipt counter has its row now
    for (int index = 0; index < 10; ++index)
        addLine(table, articleLine("Artikel " + QString::number(index), 1, 2.5 + index));
    const Payment payment = paymentOf(table);
    const Traffic before = db.traffic();
    SaveBon(till, payment);
    EXPECT_EQ((db.traffic() - before).roundTrips, server ? 2 : 19);
}

using PayingCost = RigTest<TillRig>;

TEST_F(PayingCost, OrderingAndPayingCommitOnceSignOnceAndReadNoHistory)
{
    const Voucher voucher = sellVoucher(5);
    tse->signedData.clear();
    const auto trade = [&] {
        addLine(1, articleLine("Pils", 2, 4.2));
        addLine(1, voucherLine(voucher, 5, LineKind::VoucherRemainder));
        SaveBon(till, paymentOf(1));
    };
    EXPECT_EQ(statementsOf(db, trade).count("COMMIT"), 3);
    EXPECT_EQ(tse->signedData.size(), 2);
    EXPECT_THAT(historyScansOf(db, trade), IsEmpty());
}

TEST_F(PayingCost, ThirtyLinesAtTwoRatesAskNoMoreOfTheDatabaseThanThreeAtOne)
{
    const auto roundTripsToPay = [&](int count) {
        for (int index = 0; index < count; ++index) {
            const Vat vat = count > 3 && index % 2 == 1 ? reducedVat : generalVat;
            OrderLine line = articleLine("Artikel " + QString::number(index), 1, 2.5 + index, vat);
            line.articleNumber = index + 1;
            line.categoryId = index % 3 + 1;
            addLine(1, line);
        }
        const Traffic before = db.traffic();
        SaveBon(till, paymentOf(1));
        return (db.traffic() - before).roundTrips;
    };
    const qint64 few = roundTripsToPay(3);
    EXPECT_EQ(roundTripsToPay(30), few);
}

TEST_F(PayingCost, ReadsTheOrderWithWhatStaysPutWhileItHoldsTheLockInOneStatement)
{
    bookBill({articleLine("Wasser", 1, 2)}); // the receipt counter has its row now
    for (const Id category : {1, 2, 1}) {
        OrderLine line = articleLine("Artikel", 1, 2.5);
        line.categoryId = category;
        addLine(1, line);
    }
    const Payment payment = paymentOf(1);
    const QStringList reads = statementsOf(db, [&] {
                                  EXPECT_EQ(SaveBon(till, payment).number, "00002");
                              }).filter(QRegularExpression("^SELECT"));
    ASSERT_EQ(reads.size(), 1) << reads.join(u'\n').toStdString();
    for (const char* table : {"tbl_temp", "tbl_kategorien", "TBL_ZAHLUNG", "FROM tbl_BonNr"})
        EXPECT_TRUE(reads[0].contains(table)) << table;
}

} // namespace
} // namespace morvel
