#include "app/ui/office_window.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "widgets/office/office_screen.h"

#include <QDir>
#include <QPointer>

namespace morvel {
namespace {

class CountingScreen : public OfficeScreen {
public:
    explicit CountingScreen(QWidget* parent) : OfficeScreen("of_frmTest", "Personal", parent) {}

protected:
    void load() override { setStatus("Personalverwaltung", "5 Bediener"); }
};

class Office : public RigTest<AppRig> {
protected:
    Office() { loadSample(); }

    QStringList backups() { return QDir(home.filePath("backup")).entryList({"*.zip"}); }
};

TEST_F(Office, MenusFollowTheOperatorsRights)
{
    db().execute("UPDATE tbl_personal SET Status = 1 WHERE PersonalID = 3");
    login("3333");
    EXPECT_FALSE(isEnabled(window(), "mnuArtikel"));
    EXPECT_FALSE(isEnabled(window(), "mnuEinstellungen"));
    EXPECT_TRUE(isEnabled(window(), "mnuKunden"));

    chooseMenu("mnuAbmelden");
    login("2222");
    EXPECT_TRUE(isEnabled(window(), "mnuArtikel"));
    EXPECT_TRUE(isEnabled(window(), "mnuEinstellungen"));
    snapshot(window(), "office");
}

TEST_F(Office, OneChildScreenIsOpenAtATimeAndWritesTheStatusBar)
{
    login("2222");
    QPointer<OfficeScreen> staff;
    const auto makeStaff = [&](QWidget* parent) { return staff = new CountingScreen(parent); };
    const auto makeBroken = [](QWidget*) -> OfficeScreen* { throw Failure("Die Liste kann nicht gelesen werden."); };
    auto* office = new OfficeWindow(app->cashRegister(),
                                    {{OfficeMenu::Settings, "mnuOne", "Eins", OfficeFormID::Staff, makeStaff},
                                     {OfficeMenu::Reports, "mnuTwo", "Zwei", OfficeFormID::ClosingJournal, makeBroken}},
                                    window());
    app->window().present(office);

    chooseMenu("mnuOne");
    EXPECT_TRUE(staff->isVisible());
    EXPECT_EQ(office->intOfficeFormID(), OfficeFormID::Staff);
    EXPECT_EQ(textOf(office, "StatusPanel1"), "Personalverwaltung");
    EXPECT_EQ(textOf(office, "StatusPanel2"), "5 Bediener");

    chooseMenu("mnuTwo");
    EXPECT_EQ(dialogs.last().prompt, "Die Liste kann nicht gelesen werden.");
    EXPECT_TRUE(staff.isNull());
    EXPECT_EQ(office->intOfficeFormID(), OfficeFormID::None);
    EXPECT_EQ(textOf(office, "StatusPanel1"), "");
}

TEST_F(Office, TheResetForFirstOperationIsTheMastersAndComesAfterQuestionAndBackup)
{
    db().execute("UPDATE tbl_personal SET Status = 1, UserSetting5 = 1 WHERE PersonalID = 3");
    db().insert("TBL_GS", {{"GS_NAME", "1"}});
    login("3333");
    chooseMenu("mnuDatenbank");
    EXPECT_FALSE(isShown(window(), "cmdDBErstbetrieb"));
    click(window(), "cmdClose");
    EXPECT_FALSE(finished);

    chooseMenu("mnuAbmelden");
    login("2222");
    chooseMenu("mnuDatenbank");
    snapshot(window(), "database-settings");
    dialogs.answer("nein");
    click(window(), "cmdDBErstbetrieb");
    EXPECT_TRUE(db().exists("SELECT 1 FROM TBL_GS"));
    dialogs.answer("ja");
    click(window(), "cmdDBErstbetrieb");
    EXPECT_FALSE(db().exists("SELECT 1 FROM TBL_GS"));
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(currentScreen(), "Login");
}

TEST_F(Office, TheProgramEndsOnlyOnceTheBackupHasSucceeded)
{
    login("2222");
    chooseMenu("mnuBeenden");
    snapshot(window(), "exit");
    replaceFile(home.filePath("blocked"), "a file where the folder should be");
    type(window(), "txtBackupFolder", "blocked");
    click(window(), "cmdBackup");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_FALSE(finished);

    dialogs.answerPath(home.filePath("backup"));
    click(window(), "cmdBrowse");
    click(window(), "cmdBackup");
    EXPECT_TRUE(finished);
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(Office, EndingAtTheLoginOffersTheBackupWhereTheSettingsAskForIt)
{
    start();
    dialogs.answer("nein");
    click(window(), "cmdExit");
    EXPECT_FALSE(finished);

    settings().SetINIValue(setting::DBsave, "1");
    dialogs.answer("ja");
    click(window(), "cmdExit");
    click(window(), "cmdCancel");
    EXPECT_FALSE(finished);

    settings().SetINIValue(setting::DBsave, "0");
    dialogs.answer("ja");
    click(window(), "cmdExit");
    EXPECT_TRUE(finished);
    EXPECT_TRUE(backups().isEmpty());
}

} // namespace
} // namespace morvel
