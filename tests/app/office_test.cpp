#include "app/office_entries.h"
#include "app/ui/office_window.h"
#include "core/backup.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/setting_keys.h"
#include "core/strict_checks.h"
#include "printing/printer_profiles.h"
#include "support/app/app_rig.h"
#include "widgets/controls.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"
#include "widgets/office/screen_stack.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>

namespace morvel {
namespace {

class CountingScreen : public OfficeScreen {
public:
    explicit CountingScreen(QWidget* parent) : OfficeScreen("of_frmTest", "Personal", parent) {}

protected:
    void load() override { setStatus("Personalverwaltung", "5 Bediener"); }
};

/// A screen with a save key and a box, which can be kept from being left.
class SavingScreen : public OfficeScreen {
public:
    explicit SavingScreen(QWidget* parent) : OfficeScreen("of_frmSaving", "Einstellungen", parent)
    {
        cmdSave = addSaveKey("cmdSave", [this] { ++saves; });
        body()->addWidget(makeEntryBox("txtValue"));
        body()->addStretch();
    }

    bool mayLeave() override { return leaves; }

    TouchButton* cmdSave;
    int saves = 0;
    bool leaves = true;
};

/// One that writes the live register's settings: it knows, and in training opens locked.
class LiveFilesScreen : public SavingScreen {
public:
    static constexpr bool writesLiveFiles = true;
    using SavingScreen::SavingScreen;
};

class Office : public RigTest<AppRig> {
protected:
    Office() { loadSample(); }

    QStringList backups() { return QDir(home.filePath("backup")).entryList({"*.zip"}); }

    OfficeWindow* showOffice(const std::vector<OfficeEntry>& entries)
    {
        auto* office = new OfficeWindow(services(), entries, window());
        app->window().present(office);
        return office;
    }

    QAction* entry(const QString& name) { return findControl(window(), "of_mdiMain")->findChild<QAction*>(name); }
    bool entryEnabled(const QString& name) { return entry(name)->isEnabled(); }

    static OfficeScreen* topScreen(OfficeWindow* office) { return office->findChild<ScreenStack*>()->top(); }

    template <typename Screen>
    static std::function<OfficeScreen*(QWidget*)> opens()
    {
        return [](QWidget* parent) { return new Screen(parent); };
    }
};

TEST_F(Office, MenusFollowTheOperatorsRights)
{
    db().execute("UPDATE tbl_personal SET Status = 1, UserSetting7 = 1 WHERE PersonalID = 3");
    login("3333");
    EXPECT_FALSE(isEnabled(window(), "mnuArtikel"));
    EXPECT_FALSE(isEnabled(window(), "mnuEinstellungen"));
    EXPECT_TRUE(isEnabled(window(), "mnuBerichte"));

    chooseMenu("mnuAbmelden");
    login("2222");
    EXPECT_TRUE(isEnabled(window(), "mnuArtikel"));
    EXPECT_TRUE(isEnabled(window(), "mnuEinstellungen"));
    snapshot(window(), "office");
}

TEST_F(Office, EachEntryHasItsOwnRightOrItsMenusAndIsCheckedAgainWhenItOpens)
{
    // Anna may edit articles but not settings, and has no right to vouchers.
    db().execute(
        "UPDATE tbl_personal SET Status = 1, UserSetting4 = 1, UserSetting5 = 0, UserSetting7 = 1, UserSetting9 = 0 "
        "WHERE PersonalID = 3");
    login("3333");
    EXPECT_TRUE(entryEnabled("mnuArtikelverwaltung"));
    EXPECT_TRUE(entryEnabled("mnuZJournal"));
    EXPECT_FALSE(entryEnabled("mnuPersonal"));
    EXPECT_FALSE(isEnabled(window(), "mnuEinstellungen"));

    bool tablesOn = false;
    bool enabledAsked = false;
    OfficeWindow* office = showOffice({
        {OfficeMenu::Customers, "mnuCards", "Karten", OfficeFormID::Staff, opens<SavingScreen>()},
        OfficeEntry{OfficeMenu::Customers, "mnuPayOut", "Auszahlen", OfficeFormID::Staff, opens<SavingScreen>()}
            .needing(Right::Vouchers),
        OfficeEntry{OfficeMenu::Settings, "mnuOpen", "Für alle", OfficeFormID::Staff, opens<SavingScreen>()}.needing(
            std::nullopt),
        OfficeEntry{OfficeMenu::Reports, "mnuLevels", "Ebenen", OfficeFormID::ClosingJournal, opens<SavingScreen>()}
            .shownWhen([&] { return tablesOn; })
            .enabledWhen([&] { return enabledAsked = true; }),
    });
    EXPECT_TRUE(entryEnabled("mnuCards"));
    EXPECT_FALSE(entryEnabled("mnuPayOut"));
    // A menu is open while any of its entries is; the database entry counts among them.
    EXPECT_TRUE(isEnabled(office, "mnuEinstellungen"));
    EXPECT_TRUE(entryEnabled("mnuOpen"));
    EXPECT_FALSE(entryEnabled("mnuDatenbank"));
    EXPECT_FALSE(office->findChild<QMenu*>("mnuBerichte")->menuAction()->isVisible());

    // The tests are asked when the menu opens, not when the office is built.
    tablesOn = true;
    emit office->findChild<QMenu*>("mnuBerichte")->aboutToShow();
    EXPECT_TRUE(entry("mnuLevels")->isVisible());
    EXPECT_TRUE(enabledAsked);

    // Whatever calls the entry, the right is tested again.
    office->openScreen(
        OfficeEntry{OfficeMenu::Customers, "mnuPayOut", "Auszahlen", OfficeFormID::Staff, opens<SavingScreen>()}
            .needing(Right::Vouchers));
    EXPECT_EQ(dialogs.last().prompt, "Dafür fehlt Ihnen die Berechtigung.");
    EXPECT_EQ(topScreen(office), nullptr);
    chooseMenu("mnuOpen");
    EXPECT_NE(topScreen(office), nullptr);
}

TEST_F(Office, TheRightsAreAskedWhenAnEntryOrTheDatabaseSettingsActNotWhenTheOfficeOpened)
{
    const auto setAnna = [&](const char* columns) {
        db().execute(QString("UPDATE tbl_personal SET %1 WHERE PersonalID = 3").arg(columns));
    };
    const auto refused = [&] {
        const std::vector<Message> shown = dialogs.takeMessages();
        return !shown.empty() && shown.back().prompt == "Dafür fehlt Ihnen die Berechtigung.";
    };
    setAnna("Status = 1, UserSetting5 = 1, UserSetting7 = 1");
    login("3333");
    ASSERT_EQ(currentScreen(), "of_mdiMain");

    chooseMenu("mnuDatenbank");
    ASSERT_TRUE(isShown(window(), "frmDBSettings"));
    setAnna("UserSetting5 = 0");
    for (const char* key : {"cmdDBSave", "cmdDBTest", "cmdBackupPassword"}) {
        click(window(), key);
        EXPECT_TRUE(refused()) << key;
    }
    EXPECT_FALSE(isShown(window(), "frmBackupPassword"));
    click(window(), "cmdClose");

    // The entries as they were enabled when the menu last opened.
    entry("mnuDatenbank")->trigger();
    EXPECT_TRUE(refused());
    EXPECT_FALSE(isShown(window(), "frmDBSettings"));
    setAnna("UserSetting5 = 1, aktiv = 0");
    entry("mnuDatenbank")->trigger();
    EXPECT_TRUE(refused()) << "an operator switched off";
    setAnna("UserSetting7 = 0, aktiv = 1");
    entry("mnuZJournal")->trigger();
    EXPECT_TRUE(refused()) << "the reports rely on the office's right";
    EXPECT_EQ(topScreen(control<OfficeWindow>(window(), "of_mdiMain")), nullptr);
}

TEST_F(Office, TheAdministratorSwitchedOffHasNoOfficeEither)
{
    login("2222");
    ASSERT_TRUE(mayOpenOffice(services()));
    db().execute("UPDATE tbl_personal SET aktiv = 0 WHERE PersonalID = 2");
    EXPECT_FALSE(mayOpenOffice(services()));
    EXPECT_FALSE(mayChooseBackupFolder(services()));
    entry("mnuZJournal")->trigger();
    EXPECT_EQ(dialogs.last().prompt, "Dafür fehlt Ihnen die Berechtigung.");
}

TEST_F(Office, AScreenOpenedOnAnotherShowsItAgainAsItWasWhenItCloses)
{
    login("2222");
    chooseMenu("mnuPersonal");
    QWidget* office = findControl(window(), "of_mdiMain");
    clickRow(window(), "LvPersonal", "Anna Berger");
    type(window(), "txtPersonalName", "Anna B.");
    OfficeScreen* staff = topScreen(static_cast<OfficeWindow*>(office));

    QPointer<SavingScreen> second = new SavingScreen(nullptr);
    staff->openOnTop(second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(staff->isVisible());
    type(window(), "txtValue", "1");

    // A screen that may not be left stays, for the stack as for the menu.
    second->leaves = false;
    second->closeScreen();
    chooseMenu("mnuZahlungen");
    EXPECT_TRUE(second->isVisible());

    second->leaves = true;
    second->closeScreen();
    settle();
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(staff->isVisible());
    EXPECT_EQ(textOf(window(), "txtPersonalName"), "Anna B.");
    const int row = control<TouchList>(window(), "LvPersonal")->selectedRow();
    EXPECT_TRUE(rowsOf(window(), "LvPersonal").value(row).contains("Anna Berger"));
    EXPECT_EQ(textOf(window(), "StatusPanel1"), "Personalverwaltung");

    // The menu leaves the whole stack, once the input typed below is dropped.
    staff->openOnTop(second = new SavingScreen(nullptr));
    dialogs.answer("verwerfen");
    chooseMenu("mnuZahlungen");
    settle();
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(window()->findChild<QWidget*>("of_frmPersonal"));
}

TEST_F(Office, InTrainingEveryScreenGetsLiveFilesThatRefuseToBeWrittenAndOneThatWritesThemOpensReadOnly)
{
    login("2222");
    session().blnTrainingMode = true;
    OfficeWindow* office =
        showOffice({{OfficeMenu::Settings, "mnuSettings", "Einstellungen", OfficeFormID::Staff,
                     ScreenMaker::of<LiveFilesScreen>()},
                    {OfficeMenu::Settings, "mnuStaff", "Personal", OfficeFormID::Staff, opens<SavingScreen>()}});
    chooseMenu("mnuSettings");
    auto* screen = static_cast<SavingScreen*>(topScreen(office));
    EXPECT_TRUE(isShown(office, "lblNurLesen"));
    EXPECT_TRUE(textOf(office, "lblNurLesen").contains("Trainingsmodus"));
    EXPECT_FALSE(screen->cmdSave->isEnabled());
    screen->cmdSave->setEnabled(true); // as a screen does once its input is complete
    EXPECT_FALSE(screen->cmdSave->isEnabled());
    screen->cmdSave->click();
    EXPECT_EQ(screen->saves, 0);
    snapshot(window(), "office-training-read-only");

    // A screen that should have known better cannot write them either: the tests hear of it, an operator reads why.
    chooseMenu("mnuStaff");
    EXPECT_FALSE(office->findChild<QWidget*>("lblNurLesen")) << "it writes only the training database";
    const QString printers = services().folder.path("data/printers.ini");
    const QByteArray before = readFile(printers);
    EXPECT_THROW(settings().SetINIValue(setting::Bonnummer, "99"), ProgramError);
    EXPECT_THROW(printerProfiles(services().folder).save("Neu", {{"Paper", "58"}}), ProgramError);
    EXPECT_EQ(readFile(printers), before);
    setStrictChecks(false);
    try {
        settings().SetINIValue(setting::Bonnummer, "99");
        ADD_FAILURE() << "the setting was written";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.message().startsWith("Trainingsmodus:"));
    }
    setStrictChecks(true);
    EXPECT_NE(settings().GetINIValue(setting::Bonnummer), "99");

    session().blnTrainingMode = false;
    chooseMenu("mnuSettings");
    EXPECT_FALSE(office->findChild<QWidget*>("lblNurLesen"));
    EXPECT_TRUE(isEnabled(office, "cmdSave"));
    settings().SetINIValue(setting::Bonnummer, "99");
    EXPECT_EQ(settings().GetINIValue(setting::Bonnummer), "99");
}

TEST_F(Office, AGuardMayOpenItsScreenLaterOrNever)
{
    login("2222");
    OpenScreen later;
    OfficeWindow* office = showOffice({OfficeEntry{OfficeMenu::Reports, "mnuGuarded", "Geschützt",
                                                   OfficeFormID::ClosingJournal, opens<SavingScreen>()}
                                           .guardedBy([&](QWidget*, OpenScreen open) {
                                               later = std::move(open);
                                               return false;
                                           })});
    chooseMenu("mnuGuarded");
    EXPECT_EQ(topScreen(office), nullptr);
    later();
    EXPECT_NE(topScreen(office), nullptr);
    EXPECT_EQ(office->intOfficeFormID(), OfficeFormID::ClosingJournal);
}

TEST_F(Office, AllSevenMenusWithEveryEntryToComeFitOnTheSmallestScreen)
{
    // Every screen of the office exists; a stand-in takes the place of one more entry, so that there is room to spare.
    const std::pair<OfficeMenu, QStringList> future[] = {{OfficeMenu::Settings, {"&Kassenrolle"}}};
    std::vector<OfficeEntry> entries = officeEntries(*app);
    int number = 0;
    for (const auto& [menu, captions] : future) {
        for (const QString& caption : captions)
            entries.push_back(
                {menu, QString("mnuFuture%1").arg(++number), caption, OfficeFormID::None, opens<SavingScreen>()});
    }
    login("2222");
    app->window().resize(800, 600);
    OfficeWindow* office = showOffice(entries);
    settle();

    QMenuBar* bar = office->menuBar();
    const QList<QAction*> titles = bar->actions();
    int shown = 0;
    for (QAction* title : titles) {
        if (!title->isVisible())
            continue;
        ++shown;
        EXPECT_LE(bar->actionGeometry(title).right(), bar->cornerWidget()->geometry().left())
            << title->text().toStdString();
        if (QMenu* menu = title->menu()) {
            menu->ensurePolished();
            EXPECT_LE(menu->sizeHint().height(), 600 - bar->height()) << title->text().toStdString();
        }
    }
    EXPECT_EQ(shown, 7);
    if (const QString folder = qEnvironmentVariable("MORVEL_SCREENSHOTS"); !folder.isEmpty()) {
        for (const char* menu : {"mnuBerichte", "mnuEinstellungen"}) {
            auto* popup = office->findChild<QMenu*>(menu);
            popup->popup(bar->mapToGlobal(bar->actionGeometry(popup->menuAction()).bottomLeft()));
            settle();
            popup->grab().save(QDir(folder).filePath(QString("office-menu-%1.png").arg(menu)));
            popup->hide();
        }
    }
    snapshot(window(), "office-seven-menus");
}

TEST_F(Office, OneChildScreenIsOpenAtATimeAndWritesTheStatusBar)
{
    login("2222");
    QPointer<OfficeScreen> staff;
    const auto makeStaff = [&](QWidget* parent) { return staff = new CountingScreen(parent); };
    const auto makeBroken = [](QWidget*) -> OfficeScreen* { throw Failure("Die Liste kann nicht gelesen werden."); };
    OfficeWindow* office =
        showOffice({{OfficeMenu::Settings, "mnuOne", "Eins", OfficeFormID::Staff, makeStaff},
                    {OfficeMenu::Reports, "mnuTwo", "Zwei", OfficeFormID::ClosingJournal, makeBroken}});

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
    db().execute("UPDATE tbl_personal SET Status = 1, UserSetting5 = 1, UserSetting7 = 1 WHERE PersonalID = 3");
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
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_TRUE(db().exists("SELECT 1 FROM TBL_GS"));
    dialogs.answer("ja");
    click(window(), "cmdDBErstbetrieb");
    EXPECT_FALSE(db().exists("SELECT 1 FROM TBL_GS"));
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(currentScreen(), "Login");

    // Once a period is sealed, its bills and closings are kept for the tax audit.
    db().insert("TBL_GS", {{"GS_NAME", "1"}});
    db().insert("tbl_zabschlag", {{"Nr", 1}});
    login("2222");
    chooseMenu("mnuDatenbank");
    dialogs.answer("ja");
    click(window(), "cmdDBErstbetrieb");
    EXPECT_THAT(dialogs.last().prompt.toStdString(), testing::HasSubstr("schon einen Z-Abschlag"));
    EXPECT_TRUE(db().exists("SELECT 1 FROM TBL_GS"));
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(Office, TheProgramEndsOnlyOnceTheBackupHasSucceeded)
{
    login("2222");
    chooseMenu("mnuBeenden");
    snapshot(window(), "exit");
    type(window(), "txtBackupFolder", "");
    click(window(), "cmdBackup");
    EXPECT_EQ(textOf(window(), "lblWhyWrong"), "Geben Sie den Ordner für die Sicherung ein.");
    EXPECT_FALSE(finished);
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
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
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

TEST_F(Office, TheBackupPasswordIsSetTwiceTypedAndTheExitDialogSaysWhatABackupLacksWithoutIt)
{
    login("2222");
    chooseMenu("mnuBeenden");
    EXPECT_TRUE(isShown(window(), "lblBackupIncomplete"));
    EXPECT_THAT(textOf(window(), "lblBackupIncomplete").toStdString(), testing::HasSubstr("nimmt keine PIN an"))
        << "a restored register without its key refuses every PIN, it does not let them pass";
    snapshot(window(), "exit-backup-without-key");
    click(window(), "cmdCancel");

    chooseMenu("mnuDatenbank");
    click(window(), "cmdBackupPassword");
    type(window(), "txtBackupPass", "Linde-2026");
    type(window(), "txtBackupPass2", "Linde-2025");
    click(window(), "cmdSave");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_FALSE(hasBackupPassword(settings()));
    snapshot(window(), "backup-password");
    type(window(), "txtBackupPass2", "Linde-2026");
    click(window(), "cmdSave");
    EXPECT_TRUE(hasBackupPassword(settings()));

    chooseMenu("mnuBeenden");
    EXPECT_FALSE(isShown(window(), "lblBackupIncomplete"));
}

TEST_F(Office, ABackupFromTheLoginGoesIntoTheStoredFolderOnly)
{
    settings().SetINIValue(setting::DBsave, "1");
    start();
    dialogs.answer("ja");
    click(window(), "cmdExit");
    EXPECT_FALSE(isShown(window(), "txtBackupFolder"));
    EXPECT_FALSE(isShown(window(), "cmdBrowse"));
    snapshot(window(), "exit-without-folder");
    EXPECT_THROW(backUpAtExit(services(), home.filePath("stick")), Failure);
    EXPECT_FALSE(QFileInfo::exists(home.filePath("stick")));
    EXPECT_EQ(settings().GetINIValue(setting::BackupFolder), "backup");

    const QString name = "backup/Sicherung_" + clock.now().toString("yyyy-MM-dd_HH-mm-ss") + ".zip";
    ensureFolder(home.filePath("backup"));
    QFile::link(home.filePath("elsewhere"), home.filePath(name));
    click(window(), "cmdBackup");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(QFileInfo::exists(home.filePath("elsewhere"))) << "a link in the backup folder is never followed";
    ASSERT_EQ(backups().size(), 1);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFile::permissions(home.filePath("backup/" + backups().front())) & others);
}

} // namespace
} // namespace morvel

namespace morvel {
namespace {

bool tappable(const QWidget* widget)
{
    // The inner parts of a spin box or combo box are measured with their box.
    const QWidget* parent = widget->parentWidget();
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent))
        return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QTabBar*>(widget);
}

TEST_F(Office, OnAWideScreenEveryControlOfEveryScreenIsFingerHigh)
{
    login("2222");
    app->window().resize(1920, 1080);
    const std::vector<OfficeEntry> entries = officeEntries(*app);
    OfficeWindow* office = showOffice(entries);
    for (const OfficeEntry& entry : entries) {
        office->openScreen(entry);
        settle();
        OfficeScreen* screen = topScreen(office);
        if (!screen)
            continue; // behind a question
        for (const QWidget* widget : screen->findChildren<QWidget*>()) {
            if (widget->isVisibleTo(screen) && tappable(widget)) {
                EXPECT_GE(widget->height(), 40)
                    << entry.name.toStdString() << " " << widget->objectName().toStdString();
            }
        }
        ASSERT_TRUE(office->findChild<ScreenStack*>()->clear());
    }
}

} // namespace
} // namespace morvel
