#include "register/order_handling/line_voids.h"

#include "core/records/monitoring.h"
#include "core/records/open_tables.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "support/core/database_checks.h"
#include "till_functions_rig.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr Id table = 3;

class LineVoidsRig : public TillFunctionsRig {
public:
    using TillFunctionsRig::TillFunctionsRig;

    /// Stores the lines on a table of that waiter, and opens it.
    void openWith(int waiter, std::vector<OrderLine> lines)
    {
        logIn(waiter);
        InsertTisch(services, {table, table});
        markOrderActive(db, table);
        for (const OrderLine& line : lines)
            addLine(table, line);
        openTable(table);
    }

    OrderLine sentSoup(double quantity, double sent)
    {
        OrderLine line = soup(quantity);
        line.sentQuantity = line.talonQuantity = sent;
        return line;
    }

    std::vector<LoggedVoid> logged(MonitoringMode mode)
    {
        return loggedVoids(db, clock.now().addDays(-1), clock.now().addDays(1), mode);
    }

    QString lastSigned()
    {
        return db.value("SELECT TSE_VORGANGSDATEN FROM TSE_Transaktionen ORDER BY ID DESC LIMIT 1").text();
    }
};

using LineVoids = RigTest<LineVoidsRig>;

TEST_F(LineVoids, UnsentLinesGoAtOnceAndTheLastFreesTheTable)
{
    openWith(sample::jonas, {soup(2), articleLine("Pfand \"Krug\"", -2, 1.5)});
    click(screen, "cmdArtDelete");
    EXPECT_EQ(lastSigned(), "2;\"Pfand \"\"Krug\"\"\";1.50");
    EXPECT_EQ(textOf(screen, "txtTotal"), "11,80");
    EXPECT_TRUE(findOpenOrder(db, table));
    expectSoundJournal(db);

    click(screen, "cmdArtDelete");
    EXPECT_EQ(lastSigned(), "-2;\"Flädlesuppe\";5.90");
    EXPECT_EQ(textOf(screen, "txtTotal"), "0,00");
    EXPECT_FALSE(findOpenOrder(db, table));
    EXPECT_EQ(orderJournalStart(db, table), "");
    EXPECT_EQ(logged(MonitoringMode::AtOnce).size(), 2U);
    EXPECT_THAT(services.audit.actions(),
                Contains("Sofort Storno Artikel: Flädlesuppe | PLU: 101 | Preis: 5,9| Bestellung Tisch: 3"));
    EXPECT_TRUE(spooler.jobs.empty());
}

TEST_F(LineVoids, ASentLineNeedsItsOwnRightAndAReason)
{
    openWith(sample::jonas, {sentSoup(2, 1)});
    click(screen, "cmdArtDelete");
    for (const QString password : {"", "0815", "4444"}) {
        givePassword(password);
        EXPECT_EQ(textOf(screen, "Label6"), "Passwort ist falsch!");
        EXPECT_EQ(markOf(control(screen, "txtAdminPass")), colours::missingValue);
    }
    snapshot(screen, "rights_prompt");
    for (int digit = 0; digit < 4; ++digit)
        click(screen, "cmdAdmin3");
    pressKey(screen, Qt::Key_Return);

    click(screen, "cmdConformArtStorno");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Stornogrund auswählen!"));
    EXPECT_TRUE(orderHasLines(db, table));
    snapshot(screen, "void_reason");

    confirmVoid("ja");
    EXPECT_FALSE(findOpenOrder(db, table));
    EXPECT_THAT(spooler.devices(), ElementsAre("Küche"));
    EXPECT_TRUE(lastPrintHas("Flädlesuppe"));
    const LoggedVoid entry = logged(MonitoringMode::AfterSaldo).at(0);
    EXPECT_EQ(entry.reason.text, "Reklamation");
    EXPECT_EQ(entry.quantity, 2);
}

TEST_F(LineVoids, APasswordDoesNotCoverALineSentMeanwhileOrOutlastTheOperator)
{
    openWith(sample::lena, {soup(1)});
    click(screen, "cmdArtDelete");
    db.execute("UPDATE tbl_temp SET tpBestellPrint = 1");
    givePassword("4444");
    EXPECT_TRUE(dialogs.last().prompt.contains("inzwischen abgeschickt"));
    EXPECT_TRUE(orderHasLines(db, table));

    click(screen, "cmdArtDelete");
    type(screen, "txtAdminPass", "3333");
    screen->btnLogoff_Click();
    EXPECT_FALSE(isShown(screen, "pbAdminErr"));
    EXPECT_EQ(textOf(screen, "txtAdminPass"), "");
}

TEST_F(LineVoids, TheMinusKeyVoidsOneSentUnit)
{
    openWith(sample::anna, {sentSoup(4, 4)});
    for (const auto& [talons, left, talonsLeft] : {std::tuple("1", 3, 3), std::tuple("0", 2, 2)}) {
        settings.SetINIValue(setting::SaldoTalon, talons);
        click(screen, "cmdMengeMinus");
        confirmVoid("nein");
        const OrderLine line = linesOfOrder(db, table).at(0);
        EXPECT_EQ(line.quantity, left);
        EXPECT_EQ(line.sentQuantity, left);
        EXPECT_EQ(line.talonQuantity, talonsLeft);
    }
    EXPECT_EQ(textOf(screen, "txtTotal"), "11,80");
    EXPECT_EQ(logged(MonitoringMode::AfterSaldo).at(1).quantity, 1);
    EXPECT_THAT(services.audit.actions(),
                Contains(QString("- Menge von Artikel : %1| Bon: 3").arg(linesOfOrder(db, table).at(0).id)));
    EXPECT_TRUE(spooler.jobs.empty());

    db.execute("UPDATE tbl_temp SET tpKellnerID = ?", {operatorCode("1", sample::jonas)});
    screen->runCommand(ScreenCommand::Rechnung);
    click(screen, "cmdMengeMinus");
    EXPECT_FALSE(isShown(screen, "pbStornoGR"));
    EXPECT_THROW(voidSentUnit(reg, linesOfOrder(db, table).at(0), {2, "Fehlbuchung"}), Failure);
}

TEST_F(LineVoids, ATalonTextRowLosesOnlyItsText)
{
    OrderLine line = soup(1);
    line.talonText = "ohne Salz";
    openWith(sample::anna, {line});
    for (const auto& [answer, text] : {std::pair("nein", "ohne Salz"), std::pair("ja", "")}) {
        clickRow(screen, "LvWare", 1);
        dialogs.answer(answer);
        click(screen, "cmdArtDelete");
        EXPECT_EQ(linesOfOrder(db, table).at(0).talonText, text);
    }
    EXPECT_EQ(rowsOf(screen, "LvWare").size(), 1);
}

TEST_F(LineVoids, VoucherLinesGiveTheirVoucherBackAlsoAfterThePrompt)
{
    const Voucher whole = redeemedVoucher(10, 10);
    const Voucher part = redeemedVoucher(50, 1.8);
    openWith(sample::lena, {soup(2), voucherLine(whole, 10), voucherLine(part, 1.8, LineKind::VoucherRemainder)});
    for (const auto& [id, value] : {std::pair(part.id, 50), std::pair(whole.id, 10)}) {
        click(screen, "cmdArtDelete");
        dialogs.answer("ja");
        givePassword("4444");
        expectOpenVoucher(id, value);
        EXPECT_EQ(spooler.take().size(), 1U);
    }
    EXPECT_EQ(textOf(screen, "txtTotal"), "11,80");
}

TEST_F(LineVoids, AVoidGivenUpAfterThePasswordAsksForItAgain)
{
    OrderLine withText = soup(1);
    withText.talonText = "ohne Salz";
    openWith(sample::lena, {sentSoup(2, 2), withText});
    const auto giveUp = [&](int row, const char* key, const std::function<void()>& how) {
        clickRow(screen, "LvWare", row);
        click(screen, key);
        givePassword("3333");
        how();
        clickRow(screen, "LvWare", row);
        click(screen, "cmdArtDelete");
        EXPECT_TRUE(isShown(screen, "pbAdminErr")) << key << " on row " << row;
        click(screen, "cmdAdminExit");
    };
    giveUp(0, "cmdArtDelete", [&] { click(screen, "cmdStornoAbbrechen"); });
    dialogs.answer("nein");
    giveUp(2, "cmdArtDelete", [] {});
    // A unit of another waiter's line is not taken back, whoever gave the password.
    db.execute("UPDATE tbl_temp SET tpKellnerID = ?", {operatorCode("1", sample::jonas)});
    screen->runCommand(ScreenCommand::Rechnung);
    giveUp(0, "cmdMengeMinus", [] {});
    EXPECT_EQ(linesOfOrder(db, table).size(), 2U);
    EXPECT_EQ(linesOfOrder(db, table).at(0).quantity, 2);
    EXPECT_EQ(linesOfOrder(db, table).at(1).talonText, "ohne Salz");
}

TEST_F(LineVoids, AnApprovedDeletionOfATextNamesItsApproverAndNoLaterRowDoes)
{
    OrderLine withText = soup(1);
    withText.talonText = "ohne Salz";
    const Voucher voucher = redeemedVoucher(10, 10);
    openWith(sample::lena, {withText, voucherLine(voucher, 10)});
    clickRow(screen, "LvWare", 1);
    click(screen, "cmdArtDelete");
    dialogs.answer("ja");
    givePassword("4444");
    EXPECT_EQ(linesOfOrder(db, table).at(0).talonText, "");
    const Id textLine = linesOfOrder(db, table).at(0).id;
    clickRow(screen, "LvWare", 1);
    click(screen, "cmdArtDelete");
    dialogs.answer("ja");
    givePassword("4444");
    expectOpenVoucher(voucher.id, 10);

    clickRow(screen, "LvWare", 0);
    click(screen, "cmdMengePlus");
    EXPECT_EQ(services.audit.actions().filter("+ Menge").size(), 1);
    EXPECT_THAT(services.audit.actions().filter("freigegeben"),
                testing::ElementsAre(QString("Artikeltext löschen: Artikel %1| Bon: %2 | freigegeben von Bediener 184")
                                         .arg(textLine)
                                         .arg(table)));
}

using LineVoidBookings = EngineTest<LineVoidsRig>;
ON_BOTH_ENGINES(LineVoidBookings);

TEST_P(LineVoidBookings, AreAllOrNothing)
{
    const VoidReason reason{2, "Fehlbuchung"};
    openWith(sample::anna, {soup(1), sentSoup(3, 3), voucherLine(redeemedVoucher(10, 10), 10)});
    const std::vector<OrderLine> lines = linesOfOrder(db, table);
    expectAllOrNothing(db, [&] { voidVoucherLine(reg, lines[2]); });
    expectAllOrNothing(db, [&] { voidAtOnce(reg, lines[0]); });
    expectAllOrNothing(db, [&] { voidSentUnit(reg, lines[1], reason); });
    expectAllOrNothing(db, [&] { voidSentLine(reg, lines[1], reason); });
    EXPECT_FALSE(findOpenOrder(db, table));
    EXPECT_THROW(voidVoucherLine(reg, lines[2]), Failure);
}

} // namespace
} // namespace morvel
