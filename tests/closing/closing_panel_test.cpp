#include "closing/ui/closing_panel.h"

#include "closing/cash_count.h"
#include "closing_rig.h"
#include "core/records/closings.h"
#include "core/setting_keys.h"
#include "support/core/database_checks.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QLineEdit>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The panel over a drawer that should hold 100,00.
class Panel : public RigTest<ClosingRig> {
public:
    void open(ClosingPlace place)
    {
        bookBill({articleLine("Menü", 1, 100)});
        panel = new ClosingPanel(till, devices, place, &window);
        QObject::connect(panel, &ClosingPanel::periodClosed, [this] { ++closings; });
        panel->prepare();
        show(panel);
    }

    void tap(const QStringList& controls)
    {
        for (const QString& name : controls)
            click(&window, name);
    }

    QString text(const QString& name) { return textOf(&window, name); }
    QLineEdit* box(const QString& name) { return control<QLineEdit>(&window, name); }
    QStringList balance() { return rowsOf(&window, "lvZabschlag"); }

    ClosingPanel* panel = nullptr;
    int closings = 0;
};

TEST_F(Panel, WithdrawalAndChangeAddUpToTheTarget)
{
    open(ClosingPlace::Register);
    EXPECT_EQ(text("txtZWGeld"), "100,00");
    tap({"cmdZ3", "cmdZ0"});
    EXPECT_EQ(text("txtZWGeld"), "70,00");
    tap({"cmdZ0"});
    EXPECT_EQ(text("txtZEntnahme") + '|' + text("txtZWGeld"), "100,00|0");
    tap({"txtZWGeld", "cmdZ2", "cmdZKomma", "cmdZ5"});
    EXPECT_EQ(text("txtZEntnahme"), "97,50");

    tap({"cmdZEntnahme"});
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Die BAR-Geld Entnahme wurde erfolgreich gebucht."));
    EXPECT_THAT(spooler.last().text().toStdString(), HasSubstr("-97,50"));
    EXPECT_THAT(balance(), Contains("Kassenendbestand (Soll):|2,50 EUR"));
    tap({"cmdZEntnahme"}); // the box is back at 0
    EXPECT_EQ(markOf(box("txtZEntnahme")), colours::wrongValue);
    EXPECT_THAT(balance(), Contains("Entnahmen gesamt:|97,50 EUR"));
}

TEST_F(Panel, TheRegisterBooksNoWithdrawalWithoutTheRight)
{
    open(ClosingPlace::Register);
    db.execute("UPDATE tbl_personal SET UserSetting6 = 0");
    int refusals = 0;
    QObject::connect(panel, &ClosingPanel::withdrawalRefused, [&] { ++refusals; });
    tap({"cmdZ5", "cmdZEntnahme"});
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(readCashBalance(services).dblZSoll.cents(), 10000);
}

TEST_F(Panel, TheOfficeWithdrawsNoMoreThanThereIs)
{
    open(ClosingPlace::Office);
    for (const auto& [typed, wrong] : {std::pair{"100,01", true}, {"-5", true}, {"x", true}, {"0", false}}) {
        box("txtZEntnahme")->setText(typed);
        tap({"cmdZEntnahme"});
        EXPECT_EQ(markOf(box("txtZEntnahme")).isValid(), wrong) << typed;
    }
    EXPECT_THAT(spooler.jobs, IsEmpty());

    box("txtZEntnahme")->setText("100");
    tap({"cmdZEntnahme"});
    EXPECT_THAT(balance(), Contains("Kassenendbestand (Soll):|0,00 EUR"));
    EXPECT_TRUE(spooler.last().opensDrawer());
    EXPECT_THAT(dialogs.shown(), IsEmpty());
}

TEST_F(Panel, AWithdrawalBoxThatHoldsNoAmountKeepsTheClosingWaiting)
{
    open(ClosingPlace::Register);
    box("txtZEntnahme")->setText("40 €");
    tap({"cmdStart"});
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(markOf(box("txtZEntnahme")), colours::wrongValue);
    EXPECT_EQ(textOf(panel->window(), "lblWhyWrong"), "Geben Sie die Entnahme als Betrag ein, etwa 40,00, oder 0.");
    EXPECT_THAT(dialogs.shown(), IsEmpty());
}

/// An answer to the question about a withdrawal typed but not booked, with what the closing then does.
struct TypedWithdrawalCase {
    const char* answer;
    int closingsMade;
    const char* balanceAfter;
};

class TypedWithdrawal : public Panel, public testing::WithParamInterface<TypedWithdrawalCase> {};

TEST_P(TypedWithdrawal, IsAskedForBeforeTheClosing)
{
    const auto& [answer, closingsMade, balanceAfter] = GetParam();
    open(ClosingPlace::Register);
    box("txtZEntnahme")->setText("40");
    dialogs.answer(answer);
    tap({"cmdStart"});
    EXPECT_THAT(dialogs.takePrompts().value(0).toStdString(),
                HasSubstr("Die Entnahme von 40,00 EUR im Feld Entnahme ist noch nicht gebucht."));
    EXPECT_EQ(closings, closingsMade);
    EXPECT_THAT(balance(), Contains(balanceAfter));
    if (!closingsMade) {
        EXPECT_EQ(text("txtZEntnahme"), "40");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, TypedWithdrawal,
                         testing::Values(TypedWithdrawalCase{"Entnahme buchen", 1, "Anfangsbestand:|60,00 EUR"},
                                         TypedWithdrawalCase{"nicht buchen", 1, "Anfangsbestand:|100,00 EUR"},
                                         TypedWithdrawalCase{"abbrechen", 0, "Kassenendbestand (Soll):|100,00 EUR"}));

TEST_F(Panel, TheCountIsTypedOnItsKeypadAndStoredAsTheWholeNumbersItShows)
{
    open(ClosingPlace::Register);
    tap({"cmdZprotokoll"});
    EXPECT_TRUE(spooler.last().opensDrawer());
    EXPECT_EQ(text("lblBestand"), "Kassenbestand: 100,00 EUR");
    tap({"cmd3", "Label8", "cmd2", "cmd1", "cmdBack", "txt001", "cmd00", "cmd7", "txt50", "cmd9", "cmdClear", "txt10",
         "txt2"});
    EXPECT_EQ(text("txt10") + '|' + text("txt2") + '|' + text("txt001"), "0||007");
    typeKeys(&window, "2,5");
    EXPECT_EQ(text("txtKIst"), "1.544,07");
    snapshot(&window, "cash_count");

    box("txt100")->setText("2147483648");
    tap({"cmdOK"});
    EXPECT_TRUE(box("txt100")->hasFocus());
    tap({"cmdClear"});
    failStatementsWith(db, "INSERT INTO TBL_ZPROTOKOLL");
    tap({"cmdOK"});
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    db.observe({});
    tap({"cmdOK"});

    EXPECT_THAT(pendingCashCount(db)->pieces, ElementsAre(3, 0, 0, 0, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 7));
    EXPECT_THAT(balance(), Contains("Kassendifferenz:|1.444,07 EUR"));
}

TEST_F(Panel, ADifferenceStopsTheRegisterAlsoAfterAnAbandonedRecountOrALateBill)
{
    settings.SetINIValue(setting::ZProtokol, "1");
    open(ClosingPlace::Register);
    const QStringList countAHundred = {"cmdZprotokoll", "txt100", "cmd1", "cmdOK"};
    tap(countAHundred);
    tap({"cmdZprotokoll", "cmdClose", "cmdStart"});
    EXPECT_EQ(text("lblZConform1"), "Bargeld-Differenz beträgt -100,00 EUR");
    tap({"cmdZabKorrektur"});
    tap(countAHundred);
    bookBill({articleLine("Tüte", 1, 0.01)});
    tap({"cmdStart"});
    EXPECT_EQ(text("lblZConform1"), "Bargeld-Differenz beträgt -0,01 EUR");
    EXPECT_EQ(closings, 0);

    tap({"cmdZabDone"});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(isEnabled(&window, "cmdStart"));
    EXPECT_THAT(balance(),
                testing::IsSupersetOf({"Anfangsbestand:|100,01 EUR", "Kassenbestand (Zählprotokoll):|0,00 EUR"}));
}

TEST_F(Panel, AFailedClosingKeepsTheCountAndAFailedPrintKeepsTheClosing)
{
    settings.SetINIValue(setting::ZProtokol, "1"); // which the office does not heed
    open(ClosingPlace::Office);
    tap({"cmdZprotokoll", "cmd1", "cmdOK"});
    spooler.take();
    failStatementsWith(db, "Z_Zahlart");
    tap({"cmdStart"});
    db.observe({});
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.takePrompts().size(), 1);
    EXPECT_THAT(spooler.jobs, IsEmpty());
    EXPECT_EQ(closings, 0);

    spooler.refuse("Bon");
    tap({"cmdStart"});
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Der Drucker \"Bon\" hat den Ausdruck nicht angenommen.",
                                                   "Z-Abschlag wurde erfolgreich ausgeführt!"));
    EXPECT_EQ(cashCountOf(db, 1)->total(), 50000);
    EXPECT_EQ(closings, 1);
}

TEST_F(Panel, LeavingTheOfficePanelDropsTheCount)
{
    open(ClosingPlace::Office);
    tap({"cmdZprotokoll", "cmd1", "cmdOK", "cmdZAbExit"});
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(pendingCashCount(db));
    EXPECT_FALSE(findClosing(db, 1));
}

} // namespace
} // namespace morvel
