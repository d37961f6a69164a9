#include "register/order_handling/item_move.h"

#include "core/failure.h"
#include "core/records/floor_plans.h"
#include "core/records/order_total.h"
#include "core/records/staff.h"
#include "fiscal/journal/order_journal.h"
#include "register/order_entry/marked_rows.h"
#include "register/order_entry/order_opening.h"
#include "sending_rig.h"
#include "widgets/look/marks.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ItemMove : public EngineTest<SendingRig> {
protected:
    void openDialog() { click(screen, "cmdTischUmbuchen"); }

    void moveRows(std::initializer_list<int> rows, const QString& table)
    {
        for (const int row : rows)
            clickRow(screen, "MSFlexDefault", row);
        choose(screen, "ComboTischSplitt", table);
        click(screen, "cmdTischSplitt");
    }
};
ON_BOTH_ENGINES(ItemMove);

TEST_P(ItemMove, UnitsTakeAllTheirDataAndTheirShareOfThePrintCounters)
{
    startAtTable(3);
    OrderLine steak = dish("Steak", 3, 20);
    steak.sentQuantity = 2;
    steak.talonQuantity = 1;
    steak.ingredients = "a1";
    steak.talonText = "medium";
    steak.seat = "2";
    steak = book(steak);
    grantDiscount(10);
    openDialog();
    EXPECT_THAT(columnOf(screen, "MSFlexDefault", 3), ElementsAre("Steak", "ohne Zwiebeln", "Steak", "ohne Zwiebeln",
                                                                  "Steak", "ohne Zwiebeln", "K-Rabatt 10%"));
    clickRow(screen, "MSFlexDefault", 0);
    snapshot(screen, "move_items");
    moveRows({2}, "Tisch 5");

    EXPECT_THAT(countersOf(3), ElementsAre("Steak|1|0|0"));
    ASSERT_THAT(countersOf(5), ElementsAre("Steak|1|1|1", "Steak|1|1|0"));
    const OrderLine moved = linesOfOrder(db, 5).front();
    steak.id = steak.terminalLineId = moved.id;
    steak.orderNumber = 5;
    steak.quantity = steak.sentQuantity = 1;
    EXPECT_EQ(moved, steak);
    const OpenTable target = findOpenOrder(db, 5).value();
    EXPECT_EQ(std::tuple(target.holder, target.customerId, target.discountPercent, target.active),
              std::tuple(OperatorCode(183), order.lngKundenID, 10.0, true));

    click(screen, "cmdExit");
    EXPECT_EQ(textOf(screen, "txtTotal"), "18,00");
    expectSoundJournal(db);
}

TEST_P(ItemMove, OddLinesMoveWholeAndTheLastFreesTheTable)
{
    startAtTable(3);
    for (const double quantity : {0.5, 1.5, -1.0, 0.0})
        book(dish("Hendl", quantity, 12));
    bookText("Geburtstag");
    const QStringList before = countersOf(3);
    openDialog();
    moveRows({0, 1, 2, 3}, "Tisch 5");
    EXPECT_TRUE(findOpenOrder(db, 3));
    click(screen, "cmdAllSelect");
    click(screen, "cmdTischSplitt");

    EXPECT_EQ(countersOf(5), before);
    EXPECT_FALSE(findOpenOrder(db, 3));
    EXPECT_EQ(orderJournalStart(db, 3), "");
    EXPECT_FALSE(isShown(screen, "frmOrderSplitt"));
    EXPECT_FALSE(order.isOpen());
    SaveBon(till, paymentOf(5));
    expectSoundJournal(db);
}

TEST_P(ItemMove, NeedsATableThatNobodyElseHoldsAndAMark)
{
    seatOrder(4, sample::jonas);
    seatOrder(6, sample::anna);
    startAtTable(3);
    book(drink("Pils", 2, 4));
    openDialog();
    EXPECT_THAT(entriesOf(screen, "ComboTischSplitt"), Not(Contains("Tisch 4")));
    EXPECT_THAT(entriesOf(screen, "ComboTischSplitt"), Not(Contains("Tisch 3")));

    click(screen, "cmdTischSplitt");
    EXPECT_EQ(markOf(control(screen, "ComboTischSplitt")), QColor(128, 0, 0));
    moveRows({}, "Tisch 5");
    EXPECT_EQ(dialogs.last().prompt, "Markieren Sie zuerst, was auf den anderen Tisch soll.");
    EXPECT_FALSE(markOf(control(screen, "ComboTischSplitt")).isValid());
    EXPECT_FALSE(findOpenOrder(db, 5));

    // The select-all key follows the rows shown, also after they were read anew.
    click(screen, "cmdAllSelect");
    failStatementsWith(db, "UPDATE tbl_temp");
    click(screen, "cmdTischSplitt");
    db.observe({});
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    click(screen, "cmdAllSelect");
    EXPECT_THAT(columnOf(screen, "MSFlexDefault", 0), ElementsAre("þ", "þ"));

    moveRows({0}, "Tisch 6");
    EXPECT_EQ(GetBonTotal(db, 6), 24);
}

TEST_P(ItemMove, AnApprovalCoversTheDialogItOpenedOnly)
{
    int asked = 0;
    QObject::connect(screen, &OrderScreen::rightsPromptRequested, [&] { ++asked; });
    startAtTable(3, sample::lena);
    book(drink("Pils", 2, 4));
    ASSERT_TRUE(approveByPass(services, "3333", Right::MoveItems)); // as the rights prompt does
    openDialog();
    EXPECT_EQ(asked, 0);
    click(screen, "cmdExit");

    openDialog();
    EXPECT_EQ(asked, 1) << "the dialog was left without a move";
    EXPECT_FALSE(isShown(screen, "frmOrderSplitt"));
    EXPECT_THROW(MoveMarkedItems(reg, {}, {5, 0}), Failure);
}

TEST_P(ItemMove, OnAFloorPlanTheTableKeepsItsLevel)
{
    settings.SetINIValue(setting::TischFunktion, "1");
    logIn(sample::anna);
    const std::vector<Level> levels = allLevels(db);
    const PlacedTable inGarden = tablesOfLevel(db, levels[1].number).front();
    openPlacedTable(reg, levels[0], 3, "3");
    book(drink("Pils", 2, 4));
    click(screen, "btnPic3");
    openDialog();
    EXPECT_FALSE(isEnabled(screen, "ComboTischSplitt"));
    snapshot(screen, "move_items_floor_plan");

    choose(screen, "ComboEbeneSplitt", "Biergarten");
    choose(screen, "ComboEbeneSplitt", "Ebene auswählen");
    moveRows({0}, inGarden.name);
    EXPECT_TRUE(IsTischBelegt(db, inGarden.number, levels[1].number));
}

TEST_P(ItemMove, MovesAllOrNothing)
{
    startAtTable(3);
    book(dish("Steak", 1, 20));
    const OrderLine pils = book(drink("Pils", 2, 4));
    openDialog();
    db.execute("UPDATE tbl_temp SET tpProdVol = 1 WHERE ID = ?", {pils.id});
    moveRows({0, 1, 2}, "Tisch 5");
    EXPECT_EQ(dialogs.takePrompts().size(), 1);
    EXPECT_FALSE(findOpenOrder(db, 5));
    EXPECT_THAT(columnOf(screen, "MSFlexDefault", 3), ElementsAre("Steak", "Pils"));

    MarkedRows grid;
    LoadUmbuchenGrid(reg, grid);
    expectAllOrNothing(db, [&] { MoveMarkedItems(reg, grid.rows(), {5, 0}); });
    EXPECT_THAT(countersOf(3), IsEmpty());
}

} // namespace
} // namespace morvel
