#include "core/setting_keys.h"
#include "register/order_entry/ui/functions/function_panel.h"
#include "support/core/database_checks.h"
#include "support/register/order_screen_rig.h"
#include "widgets/controls.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/keys/touch_button.h"

namespace morvel {
namespace {

using namespace std::chrono_literals;
using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

class OrderScreenTest : public RigTest<OrderScreenRig> {
protected:
    OrderScreenTest()
    {
        const auto note = [this](auto signal, const char* name) {
            QObject::connect(screen, signal, [this, name] { sent << name; });
        };
        note(&OrderScreen::loggedOff, "log-off");
        note(&OrderScreen::restartRequired, "restart");
        note(&OrderScreen::exitRequested, "exit");
        note(&OrderScreen::openOrdersAtExitRequested, "open orders");
        note(&OrderScreen::checkoutRequested, "checkout");
        note(&OrderScreen::moveDialogRequested, "move");
        note(&OrderScreen::startMoneyRequested, "start money");
        QObject::connect(screen, &OrderScreen::voucherDialogRequested, [this](const QString& code) { sent << code; });
    }

    QStringList takeSent() { return std::exchange(sent, {}); }

    QStringList sent;
};

TEST(FrameGeometry, FollowsTheScreenMode)
{
    struct Case {
        QSize window;
        int mode;
        QRect frame;
        QSize workingArea;
        double scale;
    };
    for (const Case& expected : {Case{{1280, 1024}, 0, {0, 0, 1280, 1024}, {1181, 952}, 1.25},
                                 Case{{1920, 1080}, 0, {0, 0, 1920, 1080}, {1819, 1008}, 1.875},
                                 Case{{1920, 1080}, 1, {560, 240, 800, 600}, {705, 538}, 1},
                                 Case{{1920, 1080}, 2, {448, 156, 1024, 768}, {929, 705}, 1},
                                 Case{{1024, 768}, 7, {112, 84, 800, 600}, {707, 537}, 1}}) {
        const FrameGeometry geometry = frameGeometryFor(expected.window, expected.mode);
        EXPECT_EQ(geometry.pbMain, expected.frame);
        EXPECT_EQ(geometry.pbHinterGrund.size(), expected.workingArea);
        EXPECT_EQ(geometry.dblLayoutScale, expected.scale);
    }
}

TEST_F(OrderScreenTest, PanelsLieWhereTheFramePutsThem)
{
    settings.SetINIValue(setting::SitzVisible, "0");
    seatOrder(2, anna);
    logIn(anna);
    showScreen(screen, {1280, 1024}); // everything grows by a quarter
    const auto placeOf = [this](const char* name) {
        const QWidget* panel = control(screen, name);
        return QRect(panel->mapTo(screen, QPoint()), panel->size());
    };
    const QRect view(98, 66, 1161, 932);
    EXPECT_EQ(placeOf("frameM1"), view);
    EXPECT_EQ(placeOf("pbAktTische"), view.adjusted(0, 0, -116, -3));
    EXPECT_EQ(placeOf("pbTischMenu"), QRect(1149, 76, 100, 912));

    openTable(2);
    settle();
    EXPECT_EQ(placeOf("Picture2"), QRect(98, 860, 428, 138));
    EXPECT_NEAR(placeOf("cmdGang").width(), placeOf("cmdMenge").width(), 2);
    EXPECT_EQ(placeOf("cmdGutschein2").right(), placeOf("cmdArtDelete").right());
    click(screen, "cmdArtikelEdit");
    EXPECT_EQ(control<Overlay>(screen, "frmArtikelDetails")->card()->size(), view.size());
}

TEST_F(OrderScreenTest, OffersWhatOperatorAndSettingsAllow)
{
    logIn(anna);
    EXPECT_EQ(textOf(screen, "lblBediener"), "Bediener: Anna");
    EXPECT_FALSE(isShown(screen, "btnOffice"));
    click(screen, "btnPic5");
    EXPECT_FALSE(isShown(screen, "cmdXAb"));
    EXPECT_TRUE(isShown(screen, "cmdGutschein"));

    settings.SetINIValues({{setting::Operationstatus, "1"},
                           {setting::Operationlogin, "0"},
                           {setting::XUmsatzKellner, "1"},
                           {setting::MonatsUmsatzKellner, "1"},
                           {setting::Farbschema, "0"},
                           {setting::Background, "3158064"}});
    logIn(anna);
    snapshot(screen, "table-grid-dark");
    EXPECT_TRUE(isShown(screen, "btnOffice"));
    EXPECT_FALSE(isShown(screen, "btnLogoff"));
    click(screen, "btnPic5");
    click(screen, "cmdTischUebergeben");
    EXPECT_FALSE(isShown(screen, "pbF6"));
    click(screen, "cmdTischReservieren");
    snapshot(screen, "function-panel-dark");
    EXPECT_TRUE(screen->functionPanel().rect().contains(control(screen, "cmdGutschein")->geometry()));
}

TEST_F(OrderScreenTest, StartViewFollowsProgramStart)
{
    settings.SetINIValue(setting::ProgramStart, "2");
    logIn(anna);
    EXPECT_EQ(order.lngBonID, 121);
    addDish();

    settings.SetINIValue(setting::ProgramStart, "3");
    screen->runCommand(ScreenCommand::Tisch);
    EXPECT_EQ(order.lngBonID, 131);
    EXPECT_EQ(textOf(screen, "lblVParkingTheke"), "1");
    screen->runCommand(ScreenCommand::Tisch);
    EXPECT_EQ(order.lngBonID, 131) << "the empty one was released first";

    screen->runCommand(ScreenCommand::Reset);
    EXPECT_TRUE(isShown(screen, "frameM1"));
    EXPECT_EQ(allOpenTables(db).size(), 1u);
}

TEST_F(OrderScreenTest, StartMoneyIsAskedOnceAndNotAfterEachLogOff)
{
    settings.SetINIValue(setting::StartWG, "1");
    logIn(anna);
    click(screen, "btnLogoff");
    logIn(jonas);
    EXPECT_THAT(takeSent(), ElementsAre("start money", "log-off"));
}

TEST_F(OrderScreenTest, BillAndMoveNeedAnOrderWithLinesAndTheRight)
{
    std::function<void()> waiting;
    QObject::connect(screen, &OrderScreen::rightsPromptRequested,
                     [&](Right, const std::function<void()>& action) { waiting = action; });
    seatOrder(2, lena);
    logIn(lena);
    for (const char* key : {"btnPic2", "btnPic3", "btnPic6"})
        click(screen, key);
    openTable(1);
    click(screen, "btnPic6");
    EXPECT_THAT(takeSent(), IsEmpty());

    click(screen, "btnPic1");
    openTable(2);
    snapshot(screen, "order-screen");
    click(screen, "btnPic6");
    click(screen, "cmdTischUmbuchen");
    EXPECT_THAT(takeSent(), ElementsAre("checkout"));
    waiting();
    EXPECT_THAT(takeSent(), ElementsAre("move"));
}

TEST_F(OrderScreenTest, EveryLogOffLeavesNothingToTheNextOperator)
{
    seatOrder(2, anna);
    db.execute("UPDATE tbl_tische SET KundenNr = 1, KundenRabatt = 10");
    auto* prompt = new Overlay("prompt", screen);
    const std::function<void()> logOffs[] = {[&] { click(screen, "btnLogoff"); }, [&] { typeKeys(screen, "2533\n"); },
                                             [&] {
                                                 prompt->open();
                                                 screen->runCommand(ScreenCommand::Logoff);
                                             },
                                             [&] {
                                                 failStatementsWith(db, "DELETE");
                                                 dialogs.expectError();
                                                 click(screen, "btnLogoff");
                                             }};
    for (const auto& logOff : logOffs) {
        session.intKellnerSchlossMode = WaiterLockMode::LoginPassword;
        session.strPersonalPass = "2533";
        logIn(anna);
        openTable(2);
        logOff();
        EXPECT_THAT(takeSent(), ElementsAre("log-off"));
        EXPECT_FALSE(order.isOpen());
        EXPECT_EQ(order.strKundenText, "");
        EXPECT_EQ(session.strPersonalPass, "");
        EXPECT_THAT(rowsOf(screen, "LvWare"), IsEmpty());
        EXPECT_TRUE(prompt->isHidden());
    }
}

TEST_F(OrderScreenTest, RefreshLimitEndsInTheRestart)
{
    logIn(anna);
    session.intRefreshCount = Session::refreshLimit - 1;
    click(screen, "btnLogoff");
    session.intRefreshCount = Session::refreshLimit;
    click(screen, "btnPic1");
    click(screen, "btnLogoff");
    EXPECT_THAT(takeSent(), ElementsAre("log-off", "restart", "restart"));
}

TEST_F(OrderScreenTest, ExitGoesByWayOfTheOpenOrders)
{
    logIn(anna);
    dialogs.answer("nein");
    click(screen, "btnPicExit");
    seatOrder(2, jonas, "2");
    clock.advance(2s);
    EXPECT_EQ(textOf(screen, tableKey(2)), " Tisch 2\n Kasse: 2") << "the map is still refreshed";

    dialogs.answer("ja");
    click(screen, "btnPicExit");
    seatOrder(3, jonas);
    dialogs.answer("ja");
    click(screen, "btnPicExit");
    EXPECT_THAT(takeSent(), ElementsAre("exit", "open orders"));
}

TEST_F(OrderScreenTest, AnEmptiedOrderDoesNotHoldUpTheExit)
{
    logIn(anna);
    openTable(2);
    deleteOrderLine(db, addDish());
    dialogs.answer("ja");
    click(screen, "btnPicExit");
    EXPECT_THAT(takeSent(), ElementsAre("exit"));
}

TEST_F(OrderScreenTest, LockKeysLogOffOnlyOutsideTextBoxes)
{
    using enum WaiterLockMode;
    settings.SetINIValue(setting::KSOUT, "raus");
    logIn(anna);
    const std::tuple<WaiterLockMode, const char*, bool> cases[] = {{LoginPassword, "geheim\n", true},
                                                                   {LoginPassword, "GEHEIM\n", false},
                                                                   {LoginPassword, "O", false},
                                                                   {FixedKey, "RAUS\n", true},
                                                                   {FixedKey, "O", true},
                                                                   {FixedKey, "o\n", false},
                                                                   {Off, "geheim\n", false},
                                                                   {Off, "raus\nO", false}};
    for (const auto& [mode, typed, logsOff] : cases) {
        session.intKellnerSchlossMode = mode;
        session.strPersonalPass = "geheim";
        typeKeys(screen, typed);
        clock.advance(500ms);
        EXPECT_EQ(takeSent().size(), logsOff ? 1 : 0) << typed;
    }

    session.intKellnerSchlossMode = FixedKey;
    click(screen, "btnPic5");
    click(screen, "cmdTischReservieren");
    type(screen, "txtReservName", "Otto raus\n");
    EXPECT_EQ(textOf(screen, "txtReservName"), "Otto raus");
    click(screen, "btnPic1");
    auto* dialog = new Overlay("dialog", screen);
    dialog->open();
    typeKeys(screen, "O");
    EXPECT_THAT(takeSent(), IsEmpty());
}

TEST_F(OrderScreenTest, ScannedCodeSurvivesASlowScannerAndSetsNoSeat)
{
    seatOrder(2, anna);
    logIn(anna);
    typeKeys(screen, "2500001010007\n");
    EXPECT_THAT(takeSent(), IsEmpty()) << "no order is open";

    openTable(2);
    typeKeys(screen, "99");
    clock.advance(500ms);
    for (const QChar digit : QString("2500001010007\n")) {
        typeKeys(screen, digit);
        clock.advance(400ms);
    }
    EXPECT_THAT(takeSent(), ElementsAre("2500001010007"));
    EXPECT_EQ(linesOfOrder(db, 2).front().seat, "");

    typeKeys(screen, "4");
    clock.advance(500ms);
    EXPECT_EQ(linesOfOrder(db, 2).front().seat, "4");

    session.strPersonalPass = "3333";
    typeKeys(screen, "5");
    clock.advance(500ms);
    session.strPersonalPass.clear();
    click(screen, "btnPic5");
    typeKeys(screen, "6");
    clock.advance(500ms);
    EXPECT_EQ(linesOfOrder(db, 2).front().seat, "4");
}

} // namespace
} // namespace morvel
