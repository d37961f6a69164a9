#include "core/records/staff.h"
#include "sending_rig.h"

namespace morvel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Lena holds table 7 at register 2, and Jonas, who may look at it, taps it.
class ForeignTable : public RigTest<SendingRig> {
protected:
    void view(bool mayTakeOver)
    {
        Operator jonas = findOperator(db, sample::jonas).value();
        if (mayTakeOver)
            jonas.rights.insert(Right::ServeAllTables);
        updateOperator(services, jonas);
        seatOrder(7, sample::lena, "2");
        startAtTable(7, sample::jonas);
    }

    OperatorCode holder() { return findOpenOrder(db, 7)->holder; }
};

TEST_F(ForeignTable, IsShownWithoutBeingOpened)
{
    view(false);
    EXPECT_THAT(rowsOf(screen, "LvWare"), ElementsAre("||Tagesteller|1|20,00"));
    EXPECT_FALSE(isShown(screen, "cmdAllSelect"));
    EXPECT_FALSE(order.isOpen());
    click(screen, "cmdExit");
    EXPECT_FALSE(isShown(screen, "frmOrderDetails"));
}

TEST_F(ForeignTable, IsTakenOverOnlyFromASilentTerminalAndOnlyWhole)
{
    view(true);
    snapshot(screen, "foreign_table");
    db.insert("TBL_TERMINALE", {{"T_NR", 7}, {"UP_DATUM", clock.now().addSecs(-119)}});
    click(screen, "cmdAllSelect");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Tisch wird von anderen Bediener bedient."));

    clock.advance(1s);
    dialogs.answer("nein");
    click(screen, "cmdAllSelect");
    dialogs.answer("ja", [this] { failStatementsWith(db, "UPDATE tbl_temp"); });
    click(screen, "cmdAllSelect");
    db.observe({});
    EXPECT_EQ(dialogs.takePrompts().size(), 3);
    EXPECT_EQ(holder(), 285);

    // The right is asked at the takeover, not when the dialog showed its key.
    db.execute("UPDATE tbl_personal SET tischFree = 0 WHERE PersonalID = ?", {sample::jonas});
    dialogs.answer("ja");
    click(screen, "cmdAllSelect");
    EXPECT_EQ(dialogs.last().prompt, "Dafür fehlt Ihnen die Berechtigung.");
    EXPECT_EQ(holder(), 285);

    db.execute("UPDATE tbl_personal SET tischFree = 1 WHERE PersonalID = ?", {sample::jonas});
    dialogs.answer("ja");
    click(screen, "cmdAllSelect");
    EXPECT_EQ(holder(), 184);
    EXPECT_EQ(linesOfOrder(db, 7).front().waiter, 184);
    openTable(7);
    EXPECT_EQ(order.lngBonID, 7);
}

TEST_F(ForeignTable, IsNotTakenOverWhenItChangedWhileTheQuestionWasOpen)
{
    view(true);
    const std::vector<ChangeWhileAsked> cases = changesWhileAsked(7, sample::lena);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.answer("ja", c.meanwhile);
        click(screen, "cmdAllSelect");
        EXPECT_THAT(dialogs.takePrompts(), ElementsAre(testing::_, c.says));
        EXPECT_TRUE(isShown(screen, "frmOrderDetails"));
        EXPECT_THAT(
            db.list("SELECT PersonalID FROM tbl_tische", {}, [](const Row& row) { return row.at(0).integer(); }),
            testing::Each(285));
        EXPECT_THAT(db.list("SELECT tpKellnerID FROM tbl_temp", {}, [](const Row& row) { return row.at(0).integer(); }),
                    testing::Each(285));
    }
    // The dialog shows the new order now, and that one may be taken over.
    EXPECT_THAT(rowsOf(screen, "LvWare"), ElementsAre("||Tagesteller|1|20,00"));
    dialogs.answer("ja");
    click(screen, "cmdAllSelect");
    EXPECT_EQ(holder(), 184);
    EXPECT_FALSE(isShown(screen, "frmOrderDetails"));
}

} // namespace
} // namespace morvel
