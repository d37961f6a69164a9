#include "core/backup.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/bills.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "support/fiscal/journal_check.h"
#include "support/fiscal/till_rig.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace morvel {
namespace {

constexpr const char* password = "Linde-2026";

class Backups : public RigTest<TillRig> {
protected:
    Backups() { settings.SetINIValue(setting::Folder, "tse"); }

    QStringList membersOf(const QString& archive)
    {
        QProcess unzip;
        unzip.start("unzip", {"-Z1", archive});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(Backups, WithoutABackupPasswordHoldOnlyTheDatabasesAndCannotBeRestoredByTheProgram)
{
    const QString file = backUpDatabase(services);
    EXPECT_THAT(membersOf(file), testing::UnorderedElementsAre("db_source.posdb", "protokol.posdb", "cipher.key"));
    const QTemporaryDir elsewhere;
    EXPECT_THROW(restoreBackup(file, elsewhere.filePath("kasse"), password), Failure);
}

TEST_F(Backups, OfATradingDayRestoreWithTheBackupPasswordOnlyAndTradeOn)
{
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
    EXPECT_THROW(restoreBackup(file, elsewhere.path(), "Linde-2025"), Failure);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
    replaceFile(elsewhere.filePath("occupied"), "x");
    EXPECT_THROW(restoreBackup(file, elsewhere.path(), password), Failure);

    TillRig restored([&](const QString& folder) { restoreBackup(file, folder, password); });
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
}

} // namespace
} // namespace morvel
