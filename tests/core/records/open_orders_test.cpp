#include "core/failure.h"
#include "core/records/line_extras.h"
#include "core/records/monitoring.h"
#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/records/terminals.h"
#include "core/setting_keys.h"
#include "support/core/core_rig.h"

namespace morvel {
namespace {

using testing::ElementsAre;

using OpenOrders = EngineTest<CoreRig>;
ON_BOTH_ENGINES(OpenOrders);

TEST_P(OpenOrders, ALineComesBackAsItWasStoredUntilItIsGone)
{
    const OrderLine line = insertOrderLine(db, {0,
                                                5,
                                                "101",
                                                7,
                                                "Käsespätzle",
                                                12.5,
                                                11,
                                                2,
                                                {2, 7},
                                                {1, 19},
                                                clock.now(),
                                                183,
                                                4,
                                                true,
                                                PrinterGroup::Kitchen,
                                                OrderKind::TakeAway,
                                                1,
                                                0.5,
                                                "b3",
                                                "1,50",
                                                "Salat",
                                                "2",
                                                "1",
                                                0,
                                                9,
                                                "1",
                                                0,
                                                "00042",
                                                "scharf"});
    EXPECT_EQ(line.terminalLineId, line.id);
    EXPECT_EQ(findOrderLine(db, line.id), line);

    insertOrderLine(db, {.orderNumber = 5, .plu = "ZT", .parentId = line.id});
    const OrderLine other = insertOrderLine(db, {.orderNumber = 5});
    deleteOrderLine(db, line);
    EXPECT_THAT(linesOfOrder(db, 5), ElementsAre(other));
    EXPECT_THROW(updateOrderLine(db, line), Failure);
}

TEST_P(OpenOrders, TheDiscountLeavesVouchersOutAndIsRoundedOnce)
{
    OpenTable order = InsertTisch(services, {5, 5});
    order.discountPercent = 10;
    updateOpenTable(db, order);
    for (const auto& [plu, price] : {std::pair{"1", 3.35}, {"2", 3.35}, {"FREE", 3.35}, {"GSA", -2}, {"GSR", -1}})
        insertOrderLine(db, {.orderNumber = 5, .plu = plu, .price = price, .quantity = 1});
    insertOrderLine(db, {.orderNumber = 6, .price = 99, .quantity = 1});

    const OrderTotal total(linesOfOrder(db, 5), 10);
    EXPECT_EQ(total.linesCents(), 705);
    EXPECT_EQ(total.discountCents(), 100) << "1,005 goes to the even cent; line by line it would be 1,02";
    EXPECT_EQ(GetBonTotal(db, 5), 6.05);
    EXPECT_EQ(GetBonTotal(db, 7), 0);
}

TEST_P(OpenOrders, AParkedOrderNeverGetsTheNumberOfATableOrAnotherOrder)
{
    settings.SetINIValue(setting::TischMenge, "121");
    db.insert("TBL_EBENE_DETAILS", {{"ED_OID", 123}});
    std::vector<std::pair<Id, int>> opened;
    for (int i = 0; i < 2; ++i) {
        const Id number = GetFreeBonNrWithPrefix(services, "12");
        opened.emplace_back(number, InsertTisch(services, {number, number, 0, OrderKind::Counter}).alias);
    }
    EXPECT_THAT(opened, ElementsAre(std::pair(122, 1), std::pair(124, 2)));
    EXPECT_EQ(GetFreeTischAlias(db, OrderKind::TakeAway), 1);
    EXPECT_THROW(InsertTisch(services, {122, 122}), DatabaseFailure);
}

TEST_P(OpenOrders, TheCleanUpKeepsOrdersWithLinesComingReservationsAndOtherRegisters)
{
    const QDateTime now = clock.now();
    InsertTisch(services, {1, 1});
    InsertTisch(services, {2, 2});
    insertOrderLine(db, {.orderNumber = 2});
    insertOpenTable(db, {.orderNumber = 3, .table = 3, .registerId = "2"});
    insertOpenTable(db, {.table = 4, .registerId = "1", .reservedFrom = now.addSecs(-1)});
    insertOpenTable(db, {.table = 5, .registerId = "1", .reservedFrom = now.addSecs(60)});

    DeleteExpiredReservations(services);

    std::vector<Id> tables;
    for (const OpenTable& row : allOpenTables(db))
        tables.push_back(row.table);
    EXPECT_THAT(tables, ElementsAre(2, 3, 5));
    EXPECT_FALSE(IsTischBelegt(db, 5, 0)) << "a reservation holds no table";
    deleteOrderIfEmpty(db, 0);
    deleteOrderIfEmpty(db, 2);
    EXPECT_EQ(allOpenTables(db).size(), 3U) << "neither a reservation nor an order with lines is deleted";
    EXPECT_EQ(CountOpenTische(services), 0);
    markOrderActive(db, 2);
    markOrderActive(db, 3);
    EXPECT_EQ(CountOpenTische(services), 1);
}

TEST_P(OpenOrders, ATerminalHoldsItsTableForTwoMinutes)
{
    db.insert("TBL_TERMINALE", {{"T_NR", 1}, {"UP_DATUM", clock.now().addSecs(-119)}});
    db.insert("TBL_TERMINALE", {{"T_NR", 2}, {"UP_DATUM", clock.now().addSecs(-120)}});
    EXPECT_FALSE(IsTerminalOnline(services, 1));
    EXPECT_TRUE(IsTerminalOnline(services, 2));
    EXPECT_TRUE(IsTerminalOnline(services, 3));
}

TEST_P(OpenOrders, VoidsAreCountedByKindInAHalfOpenPeriod)
{
    const QDateTime start = clock.now();
    WriteMonitoring(services, {.unitPrice = 0.1, .quantity = 3});
    WriteMonitoring(services, {.mode = MonitoringMode::AfterSaldo, .unitPrice = 5, .quantity = 1});
    clock.set(start.addSecs(60));
    WriteMonitoring(services, {.unitPrice = 9, .quantity = 1});

    const auto modesOf = [](const std::vector<LoggedVoid>& voids) {
        std::vector<MonitoringMode> modes;
        for (const LoggedVoid& entry : voids)
            modes.push_back(entry.mode);
        return modes;
    };
    EXPECT_THAT(modesOf(loggedVoids(db, start, clock.now())),
                testing::ElementsAre(MonitoringMode::AtOnce, MonitoringMode::AfterSaldo));
    const std::vector<LoggedVoid> atOnce = loggedVoids(db, start, clock.now(), MonitoringMode::AtOnce);
    ASSERT_EQ(atOnce.size(), 1);
    EXPECT_EQ(atOnce.front().unitPrice * atOnce.front().quantity, 0.1 * 3);
}

TEST(LineExtras, CodesKeepTheirOrderAndTheSurchargeAtTheirPosition)
{
    using enum IngredientUse;
    const IngredientChoices choices{{Without, 12, 0}, {Extra, 3, 1234.5}, {Extra, 3, 0.7}, {Plain, 4, -1}};
    EXPECT_EQ(ingredientCodes(choices), "a12, b3, b3, c4");
    EXPECT_EQ(ingredientSurcharges(choices), "0,00#1.234,50#0,70#-1,00");
    EXPECT_EQ(readIngredientChoices(ingredientCodes(choices), ingredientSurcharges(choices)), choices);
    EXPECT_EQ(surchargeTotal(choices), 1234.2);

    EXPECT_EQ(readIngredientChoices("x1,a, 12b ,c5", "9#9#0.50"), (IngredientChoices{{Extra, 12, 0.5}, {Plain, 5, 0}}));
    EXPECT_TRUE(readIngredientChoices("", "").empty());
    EXPECT_TRUE(readSideDishes("").isEmpty());
}

} // namespace
} // namespace morvel
