#include "backoffice/office_screen_rig.h"
#include "backoffice/ui/payment_methods_screen.h"
#include "backoffice/ui/void_reasons_screen.h"
#include "support/core/database_checks.h"
#include "widgets/look/colours.h"

#include <QCheckBox>

namespace morvel {
namespace {

using testing::ElementsAre;

using PaymentMethodEditing = EngineTest<OfficeScreenRig<PaymentMethodsScreen>>;
ON_BOTH_ENGINES(PaymentMethodEditing);

TEST_P(PaymentMethodEditing, ANewMethodNeedsANameOfItsOwn)
{
    open();
    click(screen, "cmdZahlNeu");
    EXPECT_FALSE(isEnabled(screen, "lvZahlung"));
    for (const auto& [name, mark] : {std::pair{" ", colours::missingValue}, {"bar ", colours::wrongValue}}) {
        type(screen, "txtHiddenZahlName", name);
        click(screen, "cmdZahlSave");
        EXPECT_EQ(markOn("txtHiddenZahlName"), mark) << name;
    }
    EXPECT_EQ(allPaymentMethods(db).size(), 2);

    type(screen, "txtHiddenZahlName", "Visa");
    choose(screen, "ComboZTyp", "Kreditkarte");
    type(screen, "txtZahlComment", QString(260, u'x'));
    setChecked(screen, "CheckMessage", true);
    setChecked(screen, "CheckDrawer", false);
    click(screen, "cmdZahlAktiv");
    click(screen, "cmdZahlSave");

    EXPECT_EQ(rowsOf(screen, "lvZahlung").last(), "3|Visa|inaktiv|Kreditkarte|" + QString(255, u'x'));
    const PaymentMethod visa = findPaymentMethod(db, 3).value();
    EXPECT_TRUE(visa.showsMessage && !visa.drawer && !visa.cash);
    EXPECT_EQ(lastAudit(), "Einstellungen - Zahlungsmethode 'Visa' speichern");
    EXPECT_FALSE(isShown(screen, "frameZahlHidden"));
    click(screen, "cmdZahlNeu");
    EXPECT_TRUE(control<QCheckBox>(screen, "CheckDrawer")->isChecked());
    EXPECT_FALSE(control<QCheckBox>(screen, "CheckMessage")->isChecked());
}

TEST_P(PaymentMethodEditing, TheStatusIsWrittenAtOnceAndTheRestOnlyBySaving)
{
    open();
    clickRow(screen, "lvZahlung", "EC-Karte");
    for (const bool active : {false, true, false}) {
        click(screen, "cmdZahlAktiv");
        EXPECT_EQ(findPaymentMethod(db, 2).value().active, active);
        EXPECT_EQ(textOf(screen, "cmdZahlAktiv"), active ? "deaktivieren" : "aktivieren");
    }
    type(screen, "txtHiddenZahlName", "verworfen");
    click(screen, "cmdZahlClose");

    clickRow(screen, "lvZahlung", "EC-Karte");
    type(screen, "txtZahlComment", "Terminal 2");
    click(screen, "cmdZahlSave");
    EXPECT_THAT(rowsOf(screen, "lvZahlung"), ElementsAre("1|Bar|aktiv|Bar|", "2|EC-Karte|inaktiv|ECKarte|Terminal 2"));
}

using VoidReasonEditing = EngineTest<OfficeScreenRig<VoidReasonsScreen>>;
ON_BOTH_ENGINES(VoidReasonEditing);

TEST_P(VoidReasonEditing, ReasonsAreRenamedAndDeletedButTheFirstStays)
{
    open();
    EXPECT_FALSE(isShown(screen, "txtNewDescr"));
    clickRow(screen, "lvStorno", 0);
    EXPECT_FALSE(isEnabled(screen, "cmdStornoDelete"));
    type(screen, "txtNewDescr", "  ");
    click(screen, "cmdStornoSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Überprüfen Sie bitte die Stornogrund-Bezeichnung!"));
    type(screen, "txtNewDescr", "Bon reaktivieren");
    click(screen, "cmdStornoSave");
    EXPECT_EQ(GetStornoGrundID(db, "Bon reaktivieren"), 1);

    clickRow(screen, "lvStorno", "Bruch");
    for (const auto& [answer, left] : {std::pair{"Abbrechen", 5}, {"OK", 4}}) {
        dialogs.answer(answer);
        click(screen, "cmdStornoDelete");
        EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
        EXPECT_EQ(rowsOf(screen, "lvStorno").size(), left);
    }
    EXPECT_EQ(lastAudit(), "Löschen Stornogrund: 'Bruch'");
}

TEST_P(VoidReasonEditing, SavingOneThatWasDeletedMeanwhileSaysSo)
{
    open();
    clickRow(screen, "lvStorno", "Bruch");
    db.execute("DELETE FROM TBL_STORNOGROUND WHERE Bezeichnung = 'Bruch'");
    click(screen, "cmdStornoSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Der Stornogrund wurde inzwischen gelöscht."));
    EXPECT_EQ(lastAudit(), "");
}

TEST_P(VoidReasonEditing, AFailedSaveIsShownKeepsTheInputAndWritesNoAuditRow)
{
    db.execute("DELETE FROM TBL_STORNOGROUND");
    open();
    type(screen, "txtNewDescr", "Gast's Wunsch");
    failStatementsWith(db, "INSERT");
    click(screen, "cmdStornoSave");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(lastAudit(), "");

    db.observe({});
    click(screen, "cmdStornoSave");
    EXPECT_THAT(rowsOf(screen, "lvStorno"), ElementsAre("Gast's Wunsch"));
}

} // namespace
} // namespace morvel
