#include "app/database_choice.h"
#include "core/db/connection.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace morvel {
namespace {

using Start = RigTest<AppRig>;

QString failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return {};
}

TEST_F(Start, TheFirstStartAsksForThePasswordTwiceAndOpensTheOffice)
{
    start();
    snapshot(window(), "first-password");
    typeKeys(window(), "4711\n4712\n");
    EXPECT_EQ(textOf(window(), "lblMessage"), "Die Passwörter stimmen nicht überein.");
    EXPECT_FALSE(findOperator(db(), administratorId)->hasPassword);

    for (const char* key : {"cmd8", "cmd1", "cmd5", "cmdOK", "cmd8", "cmd1", "cmd5", "cmdOK"})
        click(window(), key);
    EXPECT_EQ(currentScreen(), "of_mdiMain");
    EXPECT_EQ(session().strPersonalID, "182");

    restart();
    login("815");
    EXPECT_EQ(currentScreen(), "of_mdiMain");
}

TEST_F(Start, APasswordSetMeanwhileAtAnotherRegisterIsNotReplaced)
{
    AppRig second(*this, 2);
    start();
    second.start();
    typeKeys(second.window(), "22\n22\n");
    EXPECT_EQ(second.session().strPersonalID, "282");

    typeKeys(window(), "11\n11\n");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_FALSE(findOperatorByPassword(services(), "11"));
    EXPECT_EQ(session().strPersonalID, "");
}

TEST_F(Start, WithoutATseTheUserGoesOnOrEnds)
{
    loadSample();
    start();
    EXPECT_TRUE(app->till().tse.blnTSEAktiv());
    EXPECT_EQ(settings().GetINIValue(setting::TSE_SERIAL).size(), 64);

    settings().SetINIValue(setting::Folder, "");
    dialogs.answer("Programm beenden");
    restart();
    EXPECT_TRUE(finished);

    dialogs.answer("ohne TSE weiter");
    restart();
    EXPECT_EQ(currentScreen(), "Login");
    EXPECT_FALSE(app->till().tse.blnTSEAktiv());
    // What it means and where it is set up, in words; never a device's code.
    const QString question = dialogs.last().prompt;
    EXPECT_TRUE(question.startsWith("Es ist noch keine TSE eingerichtet. Richten Sie eine im Office unter „Programm - "
                                    "Darstellung“, Reiter „TSE“"))
        << question.toStdString();
    EXPECT_FALSE(question.contains("WORM")) << question.toStdString();
    EXPECT_EQ(settings().GetINIValue(setting::TSE_SERIAL), "");
}

TEST_F(Start, ADeletedTseFolderIsNoticedAndTheNewTseConfirmedAtTheOfficeLogin)
{
    loadSample();
    start();
    // As if this register had signed with it.
    db().execute("INSERT INTO TSE_Transaktionen (Z_KASSE_ID, Z_NR, TSE_ID, TSE_TA_SIGZ, TSE_TA_SIG) "
                 "SELECT '1', Z_NR, TSE_ID, 1, 'signed' FROM Stamm_TSE");
    QDir(home.filePath("tse")).removeRecursively();
    dialogs.answer("ohne TSE weiter");
    restart();
    EXPECT_FALSE(app->till().tse.blnTSEAktiv());
    dialogs.answer("ja");
    login("2222");
    EXPECT_TRUE(app->till().tse.blnTSEAktiv());
    EXPECT_EQ(services().audit.actions().filter("Neue TSE bestätigt").size(), 1);
}

TEST_F(Start, AMissingAuditLogIsSaidInTheNewOneAndToTheAdministrator)
{
    loadSample();
    start();
    const QString log = home.filePath("data/protokol.posdb");
    const std::vector<std::pair<const char*, std::function<void()>>> losses = {
        {"deleted", [&] { QFile::remove(log); }},
        {"emptied", [&] { replaceFile(log, ""); }},
        {"without its table",
         [&] {
             Database other;
             other.open(DatabaseSource::file(log));
             other.execute("DROP TABLE TBL_AUSWERTUNG");
             other.execute("CREATE TABLE notes (ID INTEGER)");
         }},
    };
    for (const auto& [how, lose] : losses) {
        app.reset();
        lose();
        launch();
        EXPECT_THAT(services().audit.actions(), testing::ElementsAre(testing::Truly([](const QString& row) {
                        return row.startsWith("Das Protokoll fehlte beim Start");
                    })))
            << how;
        EXPECT_NE(settings().GetINIValue(setting::AuditLogMissing), "") << how;
    }
    const auto told = [&] {
        return std::ranges::count_if(dialogs.shown(),
                                     [](const auto& message) { return message.prompt.contains("fehlte"); });
    };
    login("3333");
    EXPECT_EQ(told(), 0) << "the administrator is told";
    app->showLogin();
    login("2222");
    EXPECT_EQ(told(), 1);
    EXPECT_EQ(settings().GetINIValue(setting::AuditLogMissing), "");
}

TEST_F(Start, ASecondInstanceOnTheFolderIsRefused)
{
    EXPECT_EQ(failureOf([&] { Application(home.path(), surroundings()); }), "Das Programm ist bereits gestartet.");
    EXPECT_EQ(failureOf([&] { launch(); }), "");
}

TEST_F(Start, ADamagedSettingsFileIsReportedAndKept)
{
    const QString path = home.filePath("data/config.ini");
    const QByteArray damaged = readFile(path) + "\x01\x02 no setting\n";
    replaceFile(path, damaged);
    EXPECT_TRUE(failureOf([&] { launch(); }).contains("config.ini\" ist beschädigt"));
    EXPECT_EQ(readFile(path), damaged);
}

TEST_F(Start, AFileThatIsNoDatabaseLeadsToTheSettingsAndIsKept)
{
    loadSample();
    const QByteArray letter(4096, 'x');
    replaceFile(home.filePath("data/letter.txt"), letter);
    settings().SetINIValue(setting::DBPath, "data\\letter.txt");
    start();
    EXPECT_FALSE(textOf(window(), "lblProblem").isEmpty());
    EXPECT_FALSE(isShown(window(), "cmdDBErstbetrieb"));
    snapshot(window(), "database-problem");

    for (const char* key : {"cmdDBTest", "cmdDBSave"}) {
        dialogs.takeMessages();
        click(window(), key);
        EXPECT_EQ(dialogs.last().icon, MessageIcon::Error) << key;
    }
    EXPECT_EQ(readFile(home.filePath("data/letter.txt")), letter);

    type(window(), "txtDBPath", "data\\db_source.posdb");
    click(window(), "cmdDBTest");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Information);
    click(window(), "cmdDBSave");
    EXPECT_EQ(settings().GetINIValue(setting::DBPath), "data\\db_source.posdb");
    login("2222");
    EXPECT_EQ(currentScreen(), "of_mdiMain");
}

TEST_F(Start, AMissingDatabaseIsMadeAnewOnlyAfterAQuestion)
{
    settings().SetINIValue(setting::DBPath, "data\\gone.posdb");
    start();
    dialogs.answer("nein");
    click(window(), "cmdDBSave");
    EXPECT_FALSE(QFile::exists(home.filePath("data/gone.posdb")));
    dialogs.answer("ja");
    click(window(), "cmdDBSave");
    EXPECT_EQ(currentScreen(), "frmFirstPassword");
}

TEST_F(Start, AnotherInstallationsDatabaseStopsTheStart)
{
    start(); // a register whose administrator has no password yet
    settings().SetINIValue(setting::DBIdentity, "somebody else's");
    restart();
    EXPECT_TRUE(isShown(window(), "lblProblem"));
    EXPECT_FALSE(db().isOpen());
    click(window(), "cmdClose");
    EXPECT_TRUE(finished);
}

TEST_F(Start, BehindAPulledCableTheDatabaseSettingsAskForTheAdministrator)
{
    start();
    typeKeys(window(), "815\n815\n");
    EXPECT_TRUE(hasAdministratorCheck(services()));
    settings().SetINIValue(setting::DBPath, "data\\gone.posdb");
    restart();
    EXPECT_TRUE(isShown(window(), "frmAdminPass"));
    EXPECT_FALSE(isShown(window(), "txtDBPath"));
    type(window(), "txtAdminPass", "3333");
    click(window(), "cmdAdminOK");
    EXPECT_EQ(textOf(window(), "lblAdminPass"), "Passwort ist falsch!");
    EXPECT_EQ(services().audit.actions().filter("falsches Passwort").size(), 1);
    EXPECT_FALSE(isShown(window(), "txtDBPath"));
    snapshot(window(), "administrator-prompt");

    type(window(), "txtAdminPass", "815");
    click(window(), "cmdAdminOK");
    EXPECT_TRUE(isShown(window(), "txtDBPath"));
    click(window(), "cmdClose");
    EXPECT_TRUE(finished);
}

TEST_F(Start, WrongTriesBehindAPulledCableKeepTheirWaitOverARestart)
{
    start();
    typeKeys(window(), "815\n815\n");
    settings().SetINIValue(setting::DBPath, "data\\gone.posdb");
    restart();
    for (int attempt = 0; attempt < 3; ++attempt) {
        type(window(), "txtAdminPass", "3333");
        click(window(), "cmdAdminOK");
    }
    restart();
    type(window(), "txtAdminPass", "815");
    click(window(), "cmdAdminOK");
    ASSERT_FALSE(isShown(window(), "txtDBPath")) << "even the right password waits";
    EXPECT_EQ(textOf(window(), "lblAdminPass"), "Bitte warten Sie noch 1 Sekunde.");

    clock.advance(std::chrono::seconds(1));
    type(window(), "txtAdminPass", "815");
    click(window(), "cmdAdminOK");
    EXPECT_TRUE(isShown(window(), "txtDBPath"));
}

TEST_F(Start, AMovedDatabaseLeavesTheSettingsToTheAdministratorWhoNeverLoggedInHere)
{
    loadSample();
    login("3333");
    EXPECT_EQ(currentScreen(), "frmMain");
    QFile::rename(home.filePath("data/db_source.posdb"), home.filePath("data/moved.posdb"));
    restart();
    EXPECT_TRUE(isShown(window(), "frmAdminPass"));
    EXPECT_FALSE(isShown(window(), "txtDBPath"));
    type(window(), "txtAdminPass", "2222");
    click(window(), "cmdAdminOK");
    EXPECT_TRUE(isShown(window(), "txtDBPath"));

    // A folder that worked on a database before its administrator was remembered keeps the settings shut.
    settings().SetINIValue(setting::AdminCheck, "");
    restart();
    EXPECT_FALSE(isShown(window(), "frmAdminPass"));
    EXPECT_FALSE(isShown(window(), "txtDBPath"));
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_TRUE(finished);
}

TEST_F(Start, TheStoredServerPasswordIsNeverShownAndGoesWithItsOwnSourceOnly)
{
    loadSample();
    login("2222");
    const QString stored = "Driver={PostgreSQL Unicode};Server=db1;Database=kasse;sslmode=verify-full;"
                           "pqopt={sslrootcert=/etc/ca.crt}";
    storeSource(services(), {Engine::PostgreSql, stored, "kasse", "geheim"});
    chooseMenu("mnuDatenbank");
    EXPECT_EQ(textOf(window(), "txtDBPassword"), "");
    snapshot(window(), "database-stored-password");

    const auto entered = [&](const QString& name, const QString& user = "kasse") {
        return withStoredPassword(services(), {Engine::PostgreSql, name, user, {}}).password;
    };
    // The driver reads keys in any case and skips empty pairs.
    for (const QString& same :
         {stored, QString(stored).replace("Server", "SERVER").replace("pqopt", "PQOpt"), stored + ";"})
        EXPECT_EQ(entered(same), "geheim") << same.toStdString();
    const QString others[] = {
        stored + ";pqopt={hostaddr=127.0.0.3}",
        QString(stored).replace(";sslmode=verify-full", ""),
        QString(stored).replace("verify-full", "disable"),
        QString(stored).replace("/etc/ca.crt", "/home/kasse/ca.crt"),
        QString(stored).replace("Server=db1", "Server=db1;Port=5433"),
        QString(stored).replace("Server=db1", "Server=DB1"),
        QString(stored).replace("Server=db1", "Server=db1;hostaddr=127.0.0.3"),
        QString(stored).replace("Server=db1", "host=db1"),
        // Inside braces ";" belongs to the value: the same text as a key of its own is another source.
        QString(stored).replace("}", ";hostaddr=127.0.0.3}"),
        "Kasse",
    };
    for (const QString& other : others)
        EXPECT_THROW(entered(other), MissingPassword) << other.toStdString();
    EXPECT_THROW(entered(stored, "postgres"), MissingPassword);
    // A key without "=" and the same key with "=" and nothing after it are two texts, which the driver need not read
    // alike.
    storeSource(services(), {Engine::PostgreSql, stored + ";sslmode", "kasse", "geheim"});
    EXPECT_THROW(entered(stored + ";sslmode="), MissingPassword);
    EXPECT_EQ(entered(stored + ";sslmode"), "geheim");
    storeSource(services(), {Engine::PostgreSql, stored, "kasse", "geheim"});
    EXPECT_EQ(withStoredPassword(services(), {Engine::PostgreSql, "elsewhere", "kasse", "typed"}).password, "typed");

    type(window(), "txtDBSource", stored + ";pqopt={hostaddr=127.0.0.3}");
    click(window(), "cmdDBTest");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(markOf(findControl(window(), "txtDBPassword")), colours::missingValue);
    type(window(), "txtDBSource", "");
    click(window(), "cmdDBSave");
    EXPECT_EQ(textOf(window(), "lblWhyWrong"), "Geben Sie die Datenquelle ein.");
}

TEST_F(Start, APasswordInTheSourceIsRefusedWhereverTheDriverWouldReadIt)
{
    loadSample();
    const auto refusal = [&](const QString& name) {
        return failureOf([&] { switchToSource(services(), {Engine::PostgreSql, name, "kasse", {}}, IfMissing::Fail); });
    };
    for (const char* name : {"Driver=x;Server=db1;PWD={a;b}", "Driver=x;Server=db1; password =a",
                             "Driver=x;Server=db1;pqopt={sslmode=require password=a}"})
        EXPECT_TRUE(refusal(name).contains("Feld \"Passwort\"")) << name;
    EXPECT_TRUE(refusal("Driver=x;Server={db1").contains("schließende"));
    EXPECT_FALSE(usesOdbc(settings()));
}

TEST_F(Start, AnOdbcSourceIsSavedWithItsPasswordEnciphered)
{
    if (!ScratchDatabase::serverAvailable())
        GTEST_SKIP() << "no PostgreSQL server";
    server = std::make_unique<ScratchDatabase>();
    const QString connection = server->source().name;
    const QRegularExpression pwd(";Pwd=([^;]*)");
    const QString password = pwd.match(connection).captured(1);
    loadSample();
    login("2222");
    chooseMenu("mnuDatenbank");
    click(window(), "optODBC");
    type(window(), "txtDBSource", connection + ";PWD=" + password);
    click(window(), "cmdDBSave");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_FALSE(usesOdbc(settings())) << "a password must not be stored as part of the name";

    type(window(), "txtDBSource", QString(connection).remove(pwd));
    type(window(), "txtDBPassword", password);
    click(window(), "cmdDBSave");

    EXPECT_EQ(currentScreen(), "frmFirstPassword");
    EXPECT_EQ(db().source().engine, Engine::PostgreSql);
    EXPECT_EQ(configuredSource(services()).password, password);
    EXPECT_TRUE(password.isEmpty() || settings().GetINIValue(setting::DBPassword) != password);
}

TEST_F(Start, TheScreenKeyboardOfTheDatabaseSettingsComesOnATapAndHidesNoKey)
{
    loadSample();
    login("2222");
    // Each key and the box being filled stay in sight, in every dialog with a keyboard of its own; a keypad that
    // types into the same box has no key that the keyboard lacks.
    const auto expectInSight = [&](const char* dialogName, const QString& boxName, QSize size) {
        auto* dialog = findControl(window(), dialogName);
        click(dialog, boxName);
        const QWidget* keyboard = findControl(dialog, "frameTastatur");
        ASSERT_TRUE(keyboard->isVisible()) << boxName.toStdString();
        const auto area = [&](const QWidget* control) {
            return QRect(control->mapTo(dialog, QPoint()), control->size());
        };
        const QRect place = keyboard->geometry();
        const QWidget* box = findControl(dialog, boxName);
        EXPECT_TRUE(dialog->rect().contains(place));
        EXPECT_FALSE(place.intersects(area(box))) << boxName.toStdString();
        for (const TouchButton* key : dialog->findChildren<TouchButton*>()) {
            const auto* keypad = qobject_cast<const Keypad*>(key->parentWidget());
            if (key->isVisible() && !keyboard->isAncestorOf(key) && !(keypad && keypad->typesInto(box))) {
                EXPECT_FALSE(place.intersects(area(key)))
                    << key->objectName().toStdString() << " under the keyboard at " << size.width() << " over "
                    << boxName.toStdString();
            }
        }
    };
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        showScreen(window(), size);
        chooseMenu("mnuDatenbank");
        auto* dialog = findControl(window(), "frmDBSettings");
        setChecked(dialog, "cmdTastatur", true);
        EXPECT_FALSE(isShown(dialog, "frameTastatur")) << "before a tap into a box";
        expectInSight("frmDBSettings", "txtDBPath", size);
        click(dialog, "optODBC");
        for (const char* box : {"txtDBSource", "txtDBUser", "txtDBPassword"})
            expectInSight("frmDBSettings", box, size);
        if (size.width() == 1024)
            snapshot(window(), "database-keyboard");

        click(dialog, "cmdBackupPassword");
        setChecked(findControl(window(), "frmBackupPassword"), "cmdTastatur", true);
        for (const char* box : {"txtBackupPass", "txtBackupPass2"})
            expectInSight("frmBackupPassword", box, size);
        click(findControl(window(), "frmBackupPassword"), "cmdClose");
        click(dialog, "cmdClose");
    }

    settings().SetINIValue(setting::DBPath, "data\\gone.posdb");
    restart();
    for (const QSize size : {QSize(800, 600), QSize(1024, 768), QSize(1920, 1080)}) {
        showScreen(window(), size);
        setChecked(findControl(window(), "frmAdminPass"), "cmdTastatur", true);
        expectInSight("frmAdminPass", "txtAdminPass", size);
    }
    snapshot(window(), "administrator-keyboard");
}

} // namespace
} // namespace morvel
