#include "app/database_choice.h"
#include "core/db/connection.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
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
    app.reset();
    QFile::remove(home.filePath("data/protokol.posdb"));
    launch();
    EXPECT_THAT(services().audit.actions(), testing::ElementsAre(testing::Truly([](const QString& row) {
                    return row.startsWith("Das Protokoll fehlte beim Start");
                })));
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
    settings().SetINIValue(setting::DBIdentity, "somebody else's");
    start();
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

TEST_F(Start, TheStoredServerPasswordIsNeverShownAndGoesToItsOwnServerOnly)
{
    loadSample();
    login("2222");
    storeSource(services(),
                {Engine::PostgreSql, "Driver=PostgreSQL Unicode;Server=db1;Database=kasse", "kasse", "geheim"});
    chooseMenu("mnuDatenbank");
    EXPECT_EQ(textOf(window(), "txtDBPassword"), "");
    snapshot(window(), "database-stored-password");

    const auto entered = [&](const QString& name, const QString& user) {
        return withStoredPassword(services(), {Engine::PostgreSql, name, user, {}}).password;
    };
    EXPECT_EQ(entered("driver=PostgreSQL Unicode; server=DB1;Database=kasse;pqopt=x", "kasse"), "geheim");
    EXPECT_THROW(entered("Driver=PostgreSQL Unicode;Server=elsewhere;Database=kasse", "kasse"), MissingPassword);
    EXPECT_THROW(entered("Driver=PostgreSQL Unicode;Server=db1;Port=5433;Database=kasse", "kasse"), MissingPassword);
    EXPECT_THROW(entered("Driver=PostgreSQL Unicode;Server=db1;Database=kasse", "postgres"), MissingPassword);
    EXPECT_EQ(withStoredPassword(services(), {Engine::PostgreSql, "elsewhere", "kasse", "typed"}).password, "typed");

    type(window(), "txtDBSource", "Driver=PostgreSQL Unicode;Server=elsewhere;Database=kasse");
    click(window(), "cmdDBTest");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Warning);
    EXPECT_EQ(markOf(findControl(window(), "txtDBPassword")), colours::missingValue);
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

} // namespace
} // namespace morvel
