#include "backoffice/ui/staff_screen.h"

#include "backoffice/office_screen_rig.h"
#include "core/failure.h"
#include "core/setting_keys.h"
#include "support/core/database_checks.h"
#include "widgets/look/colours.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StaffEditing : public EngineTest<OfficeScreenRig<StaffScreen>> {
protected:
    Id addWaiter(const QString& login, const QString& password)
    {
        saveOperator(services, {.login = login, .name = login}, password);
        return findOperatorByPassword(services, password).value().id;
    }
};
ON_BOTH_ENGINES(StaffEditing);

TEST_P(StaffEditing, ANewWaiterNeedsLoginNameAndPasswordAndCanThenLogIn)
{
    open();
    for (const auto& [box, text] : {std::pair{"txtPersonalLogin", "ein Login von 24 Zeichen"},
                                    {"txtPersonalName", "Jörg O'Neill"},
                                    {"txtPersonalPass", "4711"}}) {
        click(screen, "cmdPersonalSave");
        EXPECT_EQ(markOn(box), colours::missingValue) << box;
        type(screen, box, text);
    }
    choose(screen, "cmbPersonal9", "ja");
    choose(screen, "cmbPersonal10", "ja");
    setChecked(screen, "CheckOtherUserView", true);
    dialogs.answerColour(QColor(255, 0, 0));
    click(screen, "cmdTischColor");
    click(screen, "cmdPersonalSave");

    const Operator waiter = findOperatorByPassword(services, "4711").value();
    EXPECT_EQ(waiter.rights, (std::set{Right::Vouchers, Right::VoidAtOnce, Right::ViewAllTables}));
    EXPECT_EQ(waiter.tableColor, 255);
    EXPECT_FALSE(waiter.training);
    EXPECT_EQ(rowsOf(screen, "LvPersonal").last(), "3|Jörg O'Neill|ein Login von 24 Zeichen|-|-|-|X|-|-|-|-|-|X|-|-");
    EXPECT_EQ(textOf(screen, "txtPersonalName"), "");
    EXPECT_EQ(lastAudit(), "Personalverwaltung - neuer Bediener speichern");
    EXPECT_TRUE(dialogs.takePrompts().isEmpty());
}

TEST_P(StaffEditing, AnEmptyBoxKeepsThePasswordAndAnotherActiveOperatorsIsRefused)
{
    const Id anna = addWaiter("Anna", "1");
    const Id ben = addWaiter("Ben", "2");
    open();
    clickRow(screen, "LvPersonal", "Anna");
    type(screen, "txtPersonalName", "Anna Adler");
    click(screen, "cmdPersonalSave");
    EXPECT_EQ(findOperatorByPassword(services, "1").value().name, "Anna Adler");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Änderungen wurden erfolgreich gespeichert!"));

    clickRow(screen, "LvPersonal", "Anna");
    type(screen, "txtPersonalPass", "2");
    click(screen, "cmdPersonalSave");
    EXPECT_EQ(markOn("txtPersonalPass"), colours::wrongValue);
    EXPECT_EQ(findOperatorByPassword(services, "2").value().id, ben);
    EXPECT_EQ(lastAudit(), "Personal: Passwort abgelehnt, es ist schon vergeben");
    dialogs.takePrompts();

    // Each such answer costs what a wrong PIN costs at the login: from the third on, the next waits.
    for (int attempt = 0; attempt < 2; ++attempt) {
        type(screen, "txtPersonalPass", "2");
        click(screen, "cmdPersonalSave");
    }
    type(screen, "txtPersonalPass", "7");
    click(screen, "cmdPersonalSave");
    EXPECT_EQ(dialogs.takePrompts().last(), "Bitte warten Sie noch 1 Sekunde.");
    EXPECT_FALSE(findOperatorByPassword(services, "7")) << "not even a free one is looked at";
    clock.advance(std::chrono::seconds(1));
    click(screen, "cmdPersonalSave");
    EXPECT_EQ(findOperatorByPassword(services, "7").value().id, anna);

    deleteOperator(services, ben);
    clickRow(screen, "LvPersonal", "Anna");
    type(screen, "txtPersonalPass", "2");
    click(screen, "cmdPersonalSave");
    EXPECT_EQ(findOperatorByPassword(services, "2").value().id, anna);
}

TEST_P(StaffEditing, WhatLiesInsideTheOfficeGoesWithTheOfficeRight)
{
    saveOperator(services,
                 {.login = "Chef",
                  .name = "Chefin",
                  .rights = {Right::Office, Right::Articles, Right::Settings, Right::Customers},
                  .startsInOffice = true},
                 "9");
    open();
    clickRow(screen, "LvPersonal", "Chef");
    choose(screen, "cmbPersonal7", "nein");
    for (const char* locked : {"cmbPersonal4", "cmbPersonal5", "chbOfficeStart"})
        EXPECT_FALSE(isEnabled(screen, locked)) << locked;
    click(screen, "cmdPersonalSave");

    const Operator saved = findOperatorByPassword(services, "9").value();
    EXPECT_EQ(saved.rights, std::set{Right::Customers});
    EXPECT_FALSE(saved.startsInOffice);
}

TEST_P(StaffEditing, OperatorOneKeepsLoginAndRightsButNotTheRest)
{
    open();
    clickRow(screen, "LvPersonal", 0);
    EXPECT_FALSE(isEnabled(screen, "cmdPersonalDelete"));
    type(screen, "txtPersonalName", "Azubi");
    type(screen, "txtPersonalLogin", "anders");
    choose(screen, "cmbPersonal2", "nein");
    setChecked(screen, "CheckOtherUser", false);
    click(screen, "cmdPersonalSave");

    const Operator first = findOperator(db, trainingOperatorId).value();
    EXPECT_EQ(first.name + "/" + first.login, "Azubi/Training");
    EXPECT_TRUE(first.has(Right::DayClosing) && first.training);
    EXPECT_FALSE(first.has(Right::ServeAllTables));
    EXPECT_THAT(dialogs.takePrompts().value(0).toStdString(), HasSubstr("Vollzugriff"));
}

TEST_P(StaffEditing, ADeletedOperatorKeepsTheNameButNobodyCanBeLockedOut)
{
    const Id anna = addWaiter("Anna", "1");
    open();
    clickRow(screen, "LvPersonal", "Anna");
    dialogs.answer("OK");
    click(screen, "cmdPersonalDelete");
    EXPECT_EQ(rowsOf(screen, "LvPersonal").size(), 2);
    EXPECT_FALSE(findOperatorByPassword(services, "1"));
    EXPECT_EQ(GetPersonalName(db, anna, NameForm::UserName), "Anna");

    const QStringList before = contentOf(db);
    dialogs.answer("OK");
    click(screen, "cmdPersonalDelete"); // with an empty editor
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    clickRow(screen, "LvPersonal", "Admin");
    click(screen, "cmdPersonalDelete");
    EXPECT_EQ(dialogs.last().prompt, "Administrator kann nicht gelöscht werden?");
    EXPECT_THROW(deleteOperator(services, administratorId), Failure);
    choose(screen, "cmbPersonal5", "nein");
    click(screen, "cmdPersonalSave");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(contentOf(db), before);
    EXPECT_EQ(lastAudit(), "Personalverwaltung - Bediener 3 entfernen");
}

TEST_P(StaffEditing, OneOperatorOperationStaysOnTheAdministrator)
{
    settings.SetINIValue(setting::Operationstatus, "1");
    open();
    for (const char* name : {"Wirt", "Wirtin"}) {
        type(screen, "txtPersonalName", name);
        click(screen, "cmdPersonalSave");
    }
    EXPECT_EQ(allOperators(db).size(), 2);
    EXPECT_EQ(GetPersonalName(db, administratorId, NameForm::UserName), "Wirtin");
    for (const char* locked : {"LvPersonal", "cmdPersonalNew", "cmdPersonalDelete"})
        EXPECT_FALSE(isEnabled(screen, locked)) << locked;
}

TEST_P(StaffEditing, AnOperatorAddedInTrainingIsATraineeAndIsStoredWholeOrNotAtAll)
{
    session.blnTrainingMode = true;
    expectAllOrNothing(db, [&] { saveOperator(services, {.login = "Azubi", .name = "Azubi"}, "7"); });
    EXPECT_TRUE(findOperatorByPassword(services, "7").value().training);
}

} // namespace
} // namespace morvel
