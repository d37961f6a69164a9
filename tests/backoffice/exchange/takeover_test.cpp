#include "backoffice/exchange/old_database.h"
#include "backoffice/exchange/statement_file.h"
#include "backoffice/exchange/statement_writer.h"
#include "backoffice/exchange/takeover.h"
#include "core/amounts.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"
#include "support/core/old_restaurant.h"
#include "support/core/rows_as_text.h"
#include "support/core/test_failures.h"

#include <QFile>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Takeover : public EngineTest<CoreRig> {
protected:
    QStringList query(const QString& sql) { return rowsAsText(db, sql); }

    /// The old restaurant's file, written as the previous release would have it.
    QString oldFile(const std::vector<JetTable>& tables)
    {
        const QString path = home.filePath("alt.mdb");
        writeJetDatabase(path, tables);
        return path;
    }

    QString checkValue(const QString& text, CipherKey key) const { return services.cipher.checkValue(text, key); }
};
ON_BOTH_ENGINES(Takeover);

TEST_P(Takeover, RebuildsTheMasterDataOfEitherReleaseFromItsFile)
{
    for (const TakeoverVariant variant : {TakeoverVariant::Release34, TakeoverVariant::Release35}) {
        SCOPED_TRACE(int(variant));
        const QString path = oldFile(oldRestaurant(variant == TakeoverVariant::Release35));
        EXPECT_THAT(takeOverOldDatabase(services, path, variant), ElementsAre("Anna", "Ben", "Cem"));
        EXPECT_FALSE(QFile::exists(services.folder.path("data\\importDB.ini")));
        EXPECT_EQ(services.audit.actions().last(), "Datenübernahme aus Datenbank");

        EXPECT_EQ(query("SELECT ID, Catname, Catcolor, \"index\", Mode FROM tbl_kategorien ORDER BY ID"),
                  QStringList({"1|Biers||2|2", "2|Suppen|255|1|1", "3|||3|1"}));
        // 16 % has no row of its own and keeps key 1; 12 % keeps its old key
        EXPECT_EQ(
            query("SELECT ID, oID, ProdName, Price, PriceHH, ProdTaxID, ProdTax, ProdTaxID2, ProdTax2, ProdColor, "
                  "Beilage FROM tbl_artikel ORDER BY ID"),
            QStringList({"5|5|Pils|3.2|0|1|19|1|19||0", "6|6|Menü €|1234.5|0|9|12|2|7||0",
                         "7|7|Gulaschsuppe|5.5|2.5|2|7|1|16||1"}));
        EXPECT_EQ(
            query("SELECT KNummer, KName, KCOMMENT, KRabatt, KDATUM, oKID FROM TBL_KUNDEN ORDER BY ID"),
            QStringList({"K1|Meier|Zeile 1 Zeile 2|5|" + db.value("SELECT KDATUM FROM TBL_KUNDEN").text() + "|1"}));
        EXPECT_EQ(db.value("SELECT KDATUM FROM TBL_KUNDEN").dateTime().date(), QDate(2020, 5, 1));
        // Reis had no stable number and gets one that Pommes does not hold
        EXPECT_EQ(query("SELECT Beilage FROM tbl_beilage ORDER BY bOrID"), QStringList({"Pommes", "Reis"}));
        EXPECT_EQ(query("SELECT Zutaten, Preis1, zOrID FROM tbl_zutaten"), QStringList({"Käse|1,50|1"}));
        EXPECT_EQ(query("SELECT t_Nr, t_name, t_color FROM tbl_tisch_settings"), QStringList({"12|Fenster|255"}));
        EXPECT_EQ(query("SELECT CatID, Wochentag, Zeitvon, Zeitbis, Rabatt FROM tbl_happyhour"),
                  QStringList({"1|5|17:00|19:30|20"}));

        // every check value made here, none copied from the file
        EXPECT_EQ(query("SELECT Checkprotocol FROM tbl_kategorien WHERE ID = 2"),
                  QStringList({checkValue("Suppen", CipherKey::MasterData)}));
        EXPECT_EQ(query("SELECT Checkprotocol FROM tbl_artikel WHERE ID = 5"),
                  QStringList({checkValue("Pils" + formatAmount(3.2), CipherKey::MasterData)}));
        EXPECT_EQ(query("SELECT Checkprotocol FROM TBL_KUNDEN"), QStringList({checkValue("K1", CipherKey::Customer)}));
        EXPECT_EQ(query("SELECT Checkprotocol FROM tbl_beilage WHERE Beilage = 'Reis'"),
                  QStringList({checkValue("Reis", CipherKey::MasterData)}));
        EXPECT_EQ(query("SELECT Checkprotocol FROM tbl_zutaten"),
                  QStringList({checkValue("Käse", CipherKey::MasterData)}));
        EXPECT_EQ(query("SELECT Checkprotocol FROM tbl_personal WHERE PersonalID = 2"),
                  QStringList({checkValue("Chef", CipherKey::Staff)}));

        // "Training" is operator 1; the active old ones follow, and only a password that nobody shares logs in.
        EXPECT_EQ(query("SELECT PersonalID, Login, TrainingMode, UserSetting4 FROM tbl_personal ORDER BY PersonalID"),
                  QStringList({"1|Training|1|1", "2|Chef|0|1", "3|Anna|0|1", "4|Ben|0|1", "5|Cem|0|1"}));
        EXPECT_EQ(findOperatorByPassword(services, "1111").value_or(Operator{}).login, "Chef");
        EXPECT_EQ(findOperatorByPassword(services, "3859").value_or(Operator{}).login, "Training");
        EXPECT_FALSE(findOperatorByPassword(services, "4711"));
        EXPECT_EQ(query("SELECT COUNT(*) FROM tbl_personal WHERE Password LIKE 'pbkdf2k$%'"), QStringList({"2"}));
    }
    // the levels of the later release, with their operators renumbered and the one not taken over gone
    EXPECT_EQ(query("SELECT E_NAME, E_PERSONAL, E_OID FROM TBL_TISCH_EBENE"), QStringList({"Terrasse|3, 2|8"}));
    EXPECT_EQ(query("SELECT E_ID, ED_NAME, ED_OID FROM TBL_EBENE_DETAILS"), QStringList({"8|T1|12"}));
}

TEST_P(Takeover, TheTrainingPinIsASettingKeptEnciphered)
{
    settings.SetINIValue(setting::TrainingPIN,
                         services.cipher.CryptString("2468", CipherKey::Secret, CipherDirection::Encipher));
    EXPECT_NE(settings.GetINIValue(setting::TrainingPIN), "2468");
    const QString path = oldFile(oldRestaurant(false));
    // the old default no longer clashes, so Cem keeps it
    EXPECT_THAT(takeOverOldDatabase(services, path, TakeoverVariant::Release34), ElementsAre("Anna", "Ben"));
    EXPECT_EQ(findOperatorByPassword(services, "2468").value_or(Operator{}).login, "Training");
    EXPECT_EQ(findOperatorByPassword(services, "3859").value_or(Operator{}).login, "Cem");
}

TEST_P(Takeover, AMissingTableOrColumnIsNamedAndNothingChanges)
{
    loadSample();
    const QStringList before = contentOf(db);
    std::vector<JetTable> withoutColumn = oldRestaurant(false);
    renameOldColumn(withoutColumn, "TBL_ARTIKEL", "bestand", "Lager");
    const QString path = oldFile(withoutColumn);
    EXPECT_THAT(failureMessageOf([&] { takeOverOldDatabase(services, path, TakeoverVariant::Release34); }),
                HasSubstr("In der Tabelle TBL_ARTIKEL der alten Datenbank fehlt die Spalte bestand."));
    EXPECT_EQ(contentOf(db), before);
    EXPECT_FALSE(QFile::exists(services.folder.path("data\\importDB.ini")));

    // the variant decides, not the version: the earlier release's file has no levels and fewer staff columns
    oldFile(oldRestaurant(false));
    EXPECT_THAT(failureMessageOf([&] { takeOverOldDatabase(services, path, TakeoverVariant::Release35); }),
                HasSubstr("fehlt die Spalte tischFreeView"));
    std::vector<JetTable> withoutLevels = oldRestaurant(true);
    std::erase_if(withoutLevels, [](const JetTable& table) { return table.name == "TBL_TISCH_EBENE"; });
    oldFile(withoutLevels);
    EXPECT_THAT(failureMessageOf([&] { takeOverOldDatabase(services, path, TakeoverVariant::Release35); }),
                HasSubstr("In der alten Datenbank fehlt die Tabelle TBL_TISCH_EBENE."));
    std::vector<JetTable> nobody = oldRestaurant(false);
    for (Values& row : oldTable(nobody, "TBL_PERSONAL").rows)
        row[5] = 0;
    oldFile(nobody);
    EXPECT_THAT(failureMessageOf([&] { takeOverOldDatabase(services, path, TakeoverVariant::Release34); }),
                HasSubstr("keinen aktiven Bediener"));
    EXPECT_EQ(contentOf(db), before);
}

TEST_P(Takeover, IsRefusedOnADatabaseThatHasTraded)
{
    EXPECT_NO_THROW(requireUntradedDatabase(db));
    db.insert("TBL_GS", {{"GS_NAME", "Gutschein"}});
    EXPECT_THROW(requireUntradedDatabase(db), Failure);
}

TEST_P(Takeover, AScriptThatFailsStaysForInspectionReadableByItsOwnerOnly)
{
    loadSample();
    const QStringList before = contentOf(db);
    std::vector<JetTable> old = oldRestaurant(false);
    oldTable(old, "TBL_HAPPYHOUR").rows[0][5] = 12.5; // a discount is a whole percentage here
    const QString path = oldFile(old);
    try {
        takeOverOldDatabase(services, path, TakeoverVariant::Release34);
        ADD_FAILURE() << "the takeover ran";
    } catch (const TakeoverFailure& failure) {
        EXPECT_EQ(failure.stage, TakeoverStage::Running);
        EXPECT_THAT(failure.message().toStdString(), HasSubstr("keine ganze Zahl für die Spalte rabatt"));
    }
    EXPECT_EQ(contentOf(db), before);
    const QString script = services.folder.path("data\\importDB.ini");
    ASSERT_TRUE(QFile::exists(script));
    EXPECT_EQ(QFile::permissions(script) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST_P(Takeover, AFailingScriptLeavesStaffAndCatalogueAsTheyWere)
{
    loadSample();
    const QStringList staff = query("SELECT PersonalID, Login FROM tbl_personal ORDER BY PersonalID");
    const QStringList categories = query("SELECT ID, Catname FROM tbl_kategorien ORDER BY ID");
    TakeoverScript script =
        BuildTakeoverScript(services, *openJetDatabase(oldFile(oldRestaurant(false))), TakeoverVariant::Release34);
    script.statements << "INSERT INTO TBL_HAPPYHOUR (Rabatt) VALUES ('viel')";
    const QString path = home.filePath("importDB.ini");
    writeStatementFile(path, script.statements, FileAccess::OwnerOnly);
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_THROW(RunStatementFile(services, path, StatementScope::Takeover), Failure);
    EXPECT_EQ(query("SELECT PersonalID, Login FROM tbl_personal ORDER BY PersonalID"), staff);
    EXPECT_EQ(query("SELECT ID, Catname FROM tbl_kategorien ORDER BY ID"), categories);
}

} // namespace
} // namespace morvel
