#include "core/backup.h"
#include "core/db/config_table.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/bills.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "support/fiscal/journal_check.h"
#include "support/fiscal/till_rig.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace morvel {
namespace {

constexpr const char* password = "Linde-2026";

/// Runs a tool in the folder and returns what it wrote.
QString tool(const QString& folder, const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ' ' << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList membersOf(const QString& archive)
{
    return tool({}, "unzip", {"-Z1", archive}).split(u'\n', Qt::SkipEmptyParts);
}

const auto typed = [] { return QString(password); };

class Backups : public RigTest<TillRig> {
protected:
    Backups() { settings.SetINIValue(setting::Folder, "tse"); }

    /// This register holds its number in the database, as its first start makes it.
    void claimNumber() { setConfigValue(db, registerNumberRow("1").constData(), installationId(services.folder)); }
};

TEST_F(Backups, WithoutABackupPasswordHoldTheDatabasesButNotTheKeyAndAreRestoredAsTheSameRegister)
{
    claimNumber();
    const Bill bill = bookBill({articleLine("Pils", 2, 4.2)});
    const QString file = backUpDatabase(services);
    EXPECT_THAT(membersOf(file), testing::UnorderedElementsAre("db_source.posdb", "protokol.posdb"));

    bool asked = false;
    const auto ask = [&] {
        asked = true;
        return QString(password);
    };
    // Without the TSE's folder: that one asks the administrator at the office login, as a lost one does.
    const CoreRig restored([&](const QString& folder) {
        EXPECT_FALSE(restoreBackup(file, folder, ask)) << "the PINs hold only once the key is back";
        EXPECT_FALSE(QFileInfo::exists(folder + "/data/cipher.key"));
        replaceFile(folder + "/data/cipher.key", readFile(home.filePath("data/cipher.key")));
    });
    EXPECT_FALSE(asked);
    EXPECT_TRUE(findBill(restored.db, bill.id));
    EXPECT_EQ(configValue(restored.db, registerNumberRow("1").constData()), installationId(restored.services.folder))
        << "a restored register takes its number with it";
}

TEST_F(Backups, OfATradingDayRestoreWithTheBackupPasswordOnlyAndTradeOn)
{
    claimNumber();
    EXPECT_THROW(setBackupPassword(services, password, "Linde-2025"), Failure);
    EXPECT_THROW(setBackupPassword(services, "kurz", "kurz"), Failure);
    actAs(99); // nobody with the right
    EXPECT_THROW(setBackupPassword(services, password, password), Failure);
    actAs(int(administratorId));
    setBackupPassword(services, password, password);
    EXPECT_FALSE(readFile(home.filePath("data/config.ini")).contains(password));

    bookBill({articleLine("Pils", 2, 4.2)});
    const Bill before = bookBill({articleLine("Schnitzel", 1, 14.9)});
    const QString file = backUpDatabase(services);
    const qint64 counted = db.value("SELECT MAX(TSE_TA_SIGZ) FROM TSE_Transaktionen").integer();
    EXPECT_THAT(membersOf(file), testing::UnorderedElementsAre("schluessel", "sicherung.age"));
    EXPECT_FALSE(readFile(file).contains("Schnitzel")) << "nothing lies in clear on the stick";

    const QTemporaryDir elsewhere;
    EXPECT_THROW(restoreBackup(file, elsewhere.path(), [] { return QString("Linde-2025"); }), Failure);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    replaceFile(elsewhere.filePath(".occupied"), "x");
    EXPECT_THROW(restoreBackup(file, elsewhere.path(), typed), Failure) << "a hidden file is something too";

    TillRig restored([&](const QString& folder) { EXPECT_TRUE(restoreBackup(file, folder, typed)); });
    EXPECT_TRUE(findBill(restored.db, before.id));
    EXPECT_EQ(restored.settings.GetINIValue(setting::BackupRecipient), settings.GetINIValue(setting::BackupRecipient));
    EXPECT_EQ(readFile(restored.home.filePath("data/cipher.key")), readFile(home.filePath("data/cipher.key")));
    restored.bookBill({articleLine("Pils", 1, 4.2)});
    restored.closePeriod();
    expectSoundJournal(restored.db);
    EXPECT_GT(restored.db
                  .value("SELECT COUNT(*) FROM TSE_Transaktionen WHERE TSE_TA_SIGZ > ? AND TSE_TA_SIG <> ''", {counted})
                  .integer(),
              0)
        << "the restored TSE counts on";
    EXPECT_FALSE(restored.db.exists("SELECT 1 FROM TSE_Transaktionen WHERE TSE_TA_FEHLER <> ''"));
    EXPECT_TRUE(restored.signer.blnTSEAktiv());
    EXPECT_EQ(configValue(restored.db, registerNumberRow("1").constData()), installationId(restored.services.folder));
}

TEST_F(Backups, ARestoreWritesOnlyFilesAndFoldersInsideItsFolderAndAllOrNothing)
{
    const QTemporaryDir work;
    QDir at(work.path());
    at.mkpath("inner/data");
    tool(at.path(), "unzip", {"-q", backUpDatabase(services), "-d", "inner/data"});
    setBackupPassword(services, password, password);
    tool(at.path(), "unzip", {"-q", backUpDatabase(services), "-d", "outer"});
    const QTemporaryDir outside;
    const QTemporaryDir elsewhere;

    // A backup of the database and the log, packed again with what the case plants in it; links stay links.
    struct Case {
        const char* what;
        std::function<void()> plantInner;
        QString renamed; ///< the new name of the log in the inner archive
        std::function<void()> plantOuter;
    };
    const auto link = [](const QString& target, const QString& name) { ASSERT_TRUE(QFile::link(target, name)); };
    const std::vector<Case> cases = {
        {"nothing planted", {}, {}, {}},
        {"a link in the outer archive",
         {},
         {},
         [&] { link(outside.filePath("planted"), at.filePath("outer/sicherung.zip")); }},
        {"a link in the inner archive", [&] { link(outside.path(), at.filePath("inner/data/tse")); }, {}, {}},
        {"a name that leads out", {}, "../../escaped", {}},
        {"an absolute name", {}, outside.filePath("absolute"), {}},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.what);
        if (planted.plantInner)
            planted.plantInner();
        tool(at.filePath("inner"), "zip", {"-q", "-r", "-y", "../inner.zip", "data"});
        if (!planted.renamed.isEmpty())
            tool(at.path(), "zipnote", {"-w", "inner.zip"},
                 "@ data/protokol.posdb\n@=" + planted.renamed.toUtf8() + "\n");
        QFile::remove(at.filePath("outer/sicherung.age"));
        tool(at.path(), "age",
             {"-r", settings.GetINIValue(setting::BackupRecipient), "-o", "outer/sicherung.age", "inner.zip"});
        if (planted.plantOuter)
            planted.plantOuter();
        tool(at.filePath("outer"), "zip", {"-q", "-r", "-y", "../case.zip", "."});

        const QString target = elsewhere.filePath("kasse");
        if (!planted.plantInner && !planted.plantOuter && planted.renamed.isEmpty()) {
            EXPECT_TRUE(restoreBackup(at.filePath("case.zip"), target, typed));
            EXPECT_TRUE(QFileInfo::exists(target + "/data/db_source.posdb"));
            QDir(target).removeRecursively();
        } else {
            EXPECT_THROW(restoreBackup(at.filePath("case.zip"), target, typed), Failure);
        }
        EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
            << "a failed restore leaves nothing behind";
        EXPECT_TRUE(QDir(outside.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        for (const char* made : {"inner.zip", "case.zip", "outer/sicherung.zip", "inner/data/tse"})
            QFile::remove(at.filePath(made));
    }
}

} // namespace
} // namespace morvel
