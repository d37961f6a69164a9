#include "core/backup.h"
#include "core/db/config_table.h"
#include "core/db/connection.h"
#include "core/db/first_operation.h"
#include "core/db/schema.h"
#include "core/db/training.h"
#include "core/db/transaction.h"
#include "core/db/upgrades.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/setting_keys.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"
#include "support/core/source_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace morvel {

class DatabaseUpkeep : public EngineTest<CoreRig> {
protected:
    qint64 count(const QString& rows) { return db.value("SELECT COUNT(*) FROM " + rows).integer(); }

    /// Unpacks the archive over a new register, as a restore would.
    static QStringList restoredContent(const QString& archive)
    {
        CoreRig restored;
        restored.db.close();
        EXPECT_EQ(QProcess::execute("unzip", {"-qo", archive, "db_source.posdb", "-d", restored.home.filePath("data")}),
                  0);
        OpenDatabase(restored.services);
        return contentOf(restored.db);
    }
};
ON_BOTH_ENGINES(DatabaseUpkeep);

TEST_P(DatabaseUpkeep, ANewDatabaseHasNoPasswordAndTheSampleFitsIt)
{
    EXPECT_EQ(count("tbl_personal WHERE Password <> ''"), 0);
    EXPECT_EQ(db.value("SELECT PersonalID FROM tbl_personal WHERE TrainingMode = 0").integer(), 2);
    EXPECT_EQ(db.value("SELECT descr FROM tbl_Tax WHERE ID = 2").text(), "Ermäßigter Steuersatz");

    loadSample();
    EXPECT_EQ(count("tbl_artikel"), 62);
    EXPECT_EQ(count("tbl_artikel a JOIN tbl_kategorien c ON c.ID = a.CatID AND c.Catname <> '' "
                    "JOIN tbl_Tax t ON t.UST_SCHLUESSEL = a.ProdTaxID AND t.Tax = a.ProdTax "
                    "JOIN tbl_Tax u ON u.UST_SCHLUESSEL = a.ProdTaxID2 AND u.Tax = a.ProdTax2 "
                    "WHERE a.oID = a.ID AND (c.Mode = 1) = (a.PLU < '200')"),
              62);
    EXPECT_EQ(count("TBL_EBENE_DETAILS d JOIN TBL_TISCH_EBENE e ON e.E_OID = d.E_ID"), 26);
    EXPECT_EQ(settings.GetINIValue(setting::firma::Firma), configValue(db, "F_NAME"));
}

TEST_P(DatabaseUpkeep, EachVersionIsUpgradedWholeOrNotAtAll)
{
    const QByteArray script = "; Notiz\r\n"
                              "3.6.10|INSERT INTO extra (n) VALUES (10)\r\n"
                              "3.6.9|CREATE TABLE extra (n BIGINT)\r\n"
                              "3.6.8|DROP TABLE tbl_artikel\r\n"
                              "3.6.11|INSERT INTO extra (n) VALUES (11)\r\n";
    const auto upgrade = [&](const QByteArray& lines) { ApplyDBUpgrades(services, QString::fromUtf8(lines)); };
    for (const char* newer : {"3.6.20", "3.6.11"}) {
        setConfigValue(db, config_row::version, newer);
        upgrade(script);
        EXPECT_EQ(GetDBVersion(db), newer);
    }

    setConfigValue(db, config_row::version, "3.6.8");
    EXPECT_THROW(upgrade(script + "3.6.11|UPDATE missing SET n = 1"), DatabaseFailure);
    EXPECT_EQ(GetDBVersion(db), "3.6.10");
    EXPECT_EQ(count("extra"), 1);

    EXPECT_THROW(upgrade(script + "DELETE FROM extra"), Failure);
    upgrade(script);
    EXPECT_EQ(GetDBVersion(db), "3.6.11");
    EXPECT_EQ(count("extra"), 2);
}

TEST_P(DatabaseUpkeep, ThePreviousReleasesIndexesAreRebuiltOnEitherEngineAlsoWhenTheUpgradeRunsAgain)
{
    const QString columnsOf = db.source().engine == Engine::Sqlite
                                  ? "SELECT group_concat(name, ', ') FROM pragma_index_info(?)"
                                  : "SELECT substring(indexdef from '\\((.*)\\)') FROM pg_indexes WHERE indexname = ?";
    const std::vector<std::pair<QString, QString>> rebuilt{
        {"ix_tbl_vwaren_1", "BonNr"}, {"ix_tbl_vwaren_2", "Date"}, {"ix_tbl_bestellungen_3", "Datum"}};
    const auto indexes = [&] {
        QStringList found;
        for (const auto& [index, before] : rebuilt)
            found << db.value(columnsOf, {index}).text().toLower();
        return found;
    };
    const QStringList fresh = indexes();
    for (const auto& [index, before] : rebuilt) {
        db.executeOnce("DROP INDEX " + index);
        db.executeOnce(QString("CREATE INDEX %1 ON %2 (%3)").arg(index, index.mid(3).chopped(2), before));
    }
    ASSERT_NE(indexes(), fresh);
    for (int run = 0; run < 2; ++run) { // once from the release, once more as if it had not been noted
        setConfigValue(db, config_row::version, "3.6.20");
        ApplyDBUpgrades(services);
        EXPECT_EQ(GetDBVersion(db), "3.6.22");
        EXPECT_EQ(indexes(), fresh) << run;
    }
}

TEST_P(DatabaseUpkeep, AnUpgradeDeclaresTheServersFunctionsAndStatisticsAsANewDatabaseHasThem)
{
    if (db.source().engine == Engine::Sqlite)
        GTEST_SKIP() << "SQLite keeps its functions in the program";
    const QString declared = "SELECT (SELECT CAST(proparallel AS text) FROM pg_proc WHERE proname = 'fold') || ' ' || "
                             "(SELECT string_agg(stxname, ',') FROM pg_statistic_ext)";
    const QString fresh = db.value(declared).text();
    EXPECT_EQ(fresh, "s st_tbl_vwaren_1");
    db.executeOnce("ALTER FUNCTION fold(text) PARALLEL UNSAFE");
    db.executeOnce("DROP STATISTICS st_tbl_vwaren_1");
    ASSERT_NE(db.value(declared).text(), fresh);
    setConfigValue(db, config_row::version, "3.6.21");
    ApplyDBUpgrades(services);
    EXPECT_EQ(db.value(declared).text(), fresh);
}

TEST_P(DatabaseUpkeep, AnUpgradeWhoseServerObjectsFailStaysBelowItsVersionToBeTriedAgain)
{
    if (db.source().engine == Engine::Sqlite)
        GTEST_SKIP() << "SQLite keeps its functions in the program and its tables no room";
    db.executeOnce("DROP TABLE Bon_Referenzen"); // its room can't be given
    setConfigValue(db, config_row::version, "3.6.21");
    EXPECT_THROW(ApplyDBUpgrades(services), DatabaseFailure);
    EXPECT_EQ(GetDBVersion(db), "3.6.21");
}

TEST_P(DatabaseUpkeep, AServersJournalTablesLeaveRoomForTheirSealAlsoAfterAnUpgradeThatRunsTwice)
{
    // SQLite has no such room, and an upgrade that tried to make it would fail there.
    const bool server = db.source().engine == Engine::PostgreSql;
    const auto roomOf = [&](const char* table) {
        return server
                   ? db.value("SELECT array_to_string(reloptions, ',') FROM pg_class WHERE relname = lower(?)", {table})
                         .text()
                   : QString();
    };
    const QString room = server ? "fillfactor=45" : "";
    for (const Table& table : journalTables()) {
        EXPECT_EQ(roomOf(table.name), room) << table.name;
        if (server)
            db.executeOnce(QString("ALTER TABLE %1 RESET (fillfactor)").arg(table.name));
    }
    for (int run = 0; run < 2; ++run) {
        setConfigValue(db, config_row::version, "3.6.20");
        ApplyDBUpgrades(services);
        EXPECT_EQ(GetDBVersion(db), "3.6.22");
        for (const Table& table : journalTables())
            EXPECT_EQ(roomOf(table.name), room) << table.name << ' ' << run;
    }
    EXPECT_EQ(roomOf("tbl_bestellungen"), "") << "only the journal's tables are sealed";
}

TEST_P(DatabaseUpkeep, AnUpdateFileDroppedIntoTheProgramFolderRunsNothing)
{
    replaceFile(home.filePath("update.ini"), "3.6.8|DROP TABLE tbl_artikel\n");
    for (const char* version : {"3.6.7", "3.5.1"}) {
        setConfigValue(db, config_row::version, version);
        CheckDBUpgrade(services);
        EXPECT_TRUE(db.tableNames().contains("tbl_artikel", Qt::CaseInsensitive));
    }
    EXPECT_EQ(GetDBVersion(db), "3.5.1") << "another minor version is not upgraded";
}

TEST_P(DatabaseUpkeep, ADatabaseOfANewerProgramIsRefusedBeforeAnythingIsWritten)
{
    setConfigValue(db, config_row::version, "3.7.1");
    const QStringList before = contentOf(db);
    const DatabaseSource source = db.source();
    db.close();
    try {
        OpenDatabase(services);
        ADD_FAILURE() << "the newer database was opened";
    } catch (const DatabaseFailure& failure) {
        EXPECT_TRUE(failure.message().contains("neueren Programmversion 3.7.1")) << failure.what();
    }
    EXPECT_FALSE(db.isOpen());

    Database look;
    look.open(source);
    EXPECT_EQ(contentOf(look), before);
}

/// The tables and their columns, in lower case and sorted: what an upgrade must reach.
QStringList columnsOf(Database& db)
{
    QStringList columns;
    for (const QString& table : db.tableNames()) {
        const QString sql = db.source().engine == Engine::Sqlite
                                ? "SELECT name FROM pragma_table_info(?)"
                                : "SELECT column_name FROM information_schema.columns WHERE table_name = lower(?)";
        db.forEach(sql, {table}, [&](const Row& row) { columns << (table + '.' + row.at(0).text()).toLower(); });
    }
    columns.sort();
    return columns;
}

/// Each index of SQLite's tables with its columns in their order: what an upgrade must reach too.
QStringList indexesOf(Database& db)
{
    QStringList indexes;
    db.forEach("SELECT l.name, i.seqno, i.name FROM sqlite_master m, pragma_index_list(m.name) l, "
               "pragma_index_info(l.name) i WHERE m.type = 'table' ORDER BY l.name, i.seqno",
               {}, [&](const Row& row) { indexes << (row.at(0).text() + ' ' + row.at(2).text()).toLower(); });
    return indexes;
}

TEST(SchemaUpgrades, ThePreviousReleasesTablesAreBroughtStepByStepToThoseOfANewDatabase)
{
    CoreRig fresh;
    CoreRig upgraded;
    const QString path = upgraded.db.source().name;
    upgraded.db.close();
    QFile::remove(path);
    {
        Database old;
        old.open(DatabaseSource::file(path), IfMissing::Create);
        const QString release = QString(sourceFolder()) + "/tests/core/release_3.6.20.sql";
        for (const QString& line : fromAnsi(readFile(release)).split(u'\n')) {
            if (line.startsWith("CREATE"))
                old.executeOnce(line.chopped(line.endsWith(';') ? 1 : 0));
        }
        old.insert("tbl_config", {{"Setting", config_row::version}, {"Value", "3.6.20"}});
    }
    OpenDatabase(upgraded.services);
    ApplyDBUpgrades(upgraded.services);
    EXPECT_EQ(columnsOf(upgraded.db), columnsOf(fresh.db));
    EXPECT_EQ(indexesOf(upgraded.db), indexesOf(fresh.db));
}

TEST_P(DatabaseUpkeep, AnotherInstallationsDatabaseIsRefusedUnlessSharedOrAdopted)
{
    checkDatabaseIdentity(services);
    const CoreRig other;
    storeSource(services, other.db.source());
    OpenDatabase(services);
    EXPECT_THROW(checkDatabaseIdentity(services), DatabaseFailure);

    settings.SetINIValue(setting::DBNetzwerk, "1");
    EXPECT_NO_THROW(checkDatabaseIdentity(services));
    settings.SetINIValue(setting::DBNetzwerk, "0");
    adoptDatabase(services);
    EXPECT_NO_THROW(checkDatabaseIdentity(services));
}

TEST_P(DatabaseUpkeep, TrainingGetsFreshMasterDataAndNeverTouchesTheMainDatabase)
{
    loadSample();
    db.insert("tbl_temp", {{"tpProdName", "echt"}});
    const QStringList before = contentOf(db);
    replaceFile(trainingSource(services).name, QByteArray("keine Datenbank").repeated(100));

    beginTraining(services);
    EXPECT_EQ(count("tbl_artikel"), 62);
    EXPECT_EQ(count("tbl_temp"), 0);
    OpenDatabase(services); // as every screen may
    db.insert("tbl_temp", {{"tpProdName", "Übung"}});
    db.execute("DELETE FROM tbl_artikel");
    endTraining(services);
    EXPECT_EQ(contentOf(db), before);

    db.execute("UPDATE tbl_artikel SET Price = 1.15 WHERE PLU = '101'");
    beginTraining(services);
    EXPECT_TRUE(session.blnTrainingMode);
    EXPECT_EQ(db.value("SELECT Price FROM tbl_artikel WHERE PLU = '101'").number(), 1.15);
    EXPECT_EQ(db.value("SELECT tpProdName FROM tbl_temp").text(), "Übung");
}

TEST_P(DatabaseUpkeep, ABackupRestoresTheMainDatabaseEvenDuringTraining)
{
    loadSample();
    db.executeOnce("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5001) "
                   "INSERT INTO TBL_ZAB_OTISCHE (ZID) SELECT i FROM n");
    const QStringList before = contentOf(db);
    beginTraining(services);

    const QString first = backUpDatabase(services, "-x 'a'; $b");
    EXPECT_EQ(restoredContent(first), before);
    EXPECT_FALSE(QFile::permissions(first) & QFile::ReadOther);
    EXPECT_NE(backUpDatabase(services, "-x 'a'; $b"), first);
    EXPECT_EQ(QDir(home.filePath("data")).entryList({"backup-*"}), QStringList());
}

TEST_P(DatabaseUpkeep, CommitsLargerThanTheLogKeepEveryRowThroughACloseARestartAndABackup)
{
    const auto commitLarge = [&] { // some 2,500 pages of SQLite's, past the size at which its log is copied
        Transaction transaction(db);
        for (int line = 0; line < 2500; ++line)
            db.insert("tbl_temp", {{"tpProdName", QString(4000, QChar(u'a' + line % 26))}, {"tpBonID", line}});
        transaction.commit();
    };
    const auto whole = [](Database& read) {
        EXPECT_EQ(read.value("SELECT COUNT(*) FROM tbl_temp").integer(), 5000);
        EXPECT_EQ(read.value("SELECT SUM(LENGTH(tpProdName) + tpBonID) FROM tbl_temp").integer(),
                  5000 * 4000 + 2 * 2499 * 2500 / 2);
    };
    commitLarge();
    commitLarge();
    const DatabaseSource source = db.source();
    db.close(); // as the copy of the log may have just begun
    if (source.engine == Engine::Sqlite) {
        EXPECT_FALSE(QFileInfo::exists(source.name + "-wal")) << "the last close copies the log and removes it";
    }
    OpenDatabase(services);
    whole(db);

    commitLarge();
    db.execute("DELETE FROM tbl_temp WHERE ID > (SELECT MIN(ID) + 4999 FROM tbl_temp)");
    const QString archive = backUpDatabase(services);
    CoreRig restored;
    restored.db.close();
    ASSERT_EQ(QProcess::execute("unzip", {"-qo", archive, "db_source.posdb", "-d", restored.home.filePath("data")}), 0);
    OpenDatabase(restored.services);
    whole(restored.db);
}

TEST_P(DatabaseUpkeep, TheFirstOperationResetNeedsTheMasterAndABackup)
{
    loadSample();
    db.insert("tbl_bestellungen", {{"Rechnungsnr", "00007"}});
    db.insert("TBL_GS", {{"GS_NAME", "00007"}});
    db.insert("Bonkopf", {{"Z_NR", 2}});
    db.execute("UPDATE tbl_BonNr SET BonNr = '00007'");
    db.execute("UPDATE Stamm_Kassen SET Z_ERSTELLUNG = '2026-01-01T00:00:00'");
    db.insert("Stamm_Kassen", {{"Z_NR", 2}, {"KASSE_SERIENNR", "neu"}});
    const QStringList before = contentOf(db);

    actAs(3);
    EXPECT_THROW(resetForFirstOperation(services), Failure);
    actAs(2);
    settings.SetINIValue(setting::BackupFolder, "data/config.ini/below");
    EXPECT_THROW(resetForFirstOperation(services), Failure);
    settings.SetINIValue(setting::BackupFolder, "backup");
    failStatementsWith(db, "Bonkopf");
    EXPECT_THROW(resetForFirstOperation(services), Failure);
    db.observe({});
    EXPECT_EQ(contentOf(db), before);

    EXPECT_EQ(restoredContent(resetForFirstOperation(services)), before);
    EXPECT_EQ(count("tbl_bestellungen") + count("TBL_GS") + count("Bonkopf"), 0);
    EXPECT_EQ(db.value("SELECT MAX(BonNr) FROM tbl_BonNr").text(), "00000");
    EXPECT_EQ(db.value("SELECT MIN(KASSE_SERIENNR) FROM Stamm_Kassen WHERE Z_NR = 1").text(), "neu");
    EXPECT_EQ(count("tbl_artikel"), 62);
}

} // namespace morvel
