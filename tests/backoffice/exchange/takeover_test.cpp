#include "backoffice/exchange/old_database.h"
#include "backoffice/exchange/statement_file.h"
#include "backoffice/exchange/takeover.h"
#include "core/audit_log.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "support/core/core_rig.h"
#include "support/core/rows_as_text.h"

#include <QFile>

#include <map>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// An old database in memory: each table's columns and rows.
class MemoryDatabase : public OldDatabase {
public:
    struct Table {
        QStringList columns;
        std::vector<Values> rows;
    };

    QStringList tables() override
    {
        QStringList names;
        for (const auto& [name, table] : content)
            names << name;
        return names;
    }

    std::vector<Values> read(const QString& name, const QStringList& columns) override
    {
        const auto table = content.find(name.toLower());
        if (table == content.end())
            throw Failure(QString("In der alten Datenbank fehlt die Tabelle %1.").arg(name));
        std::vector<Values> rows;
        for (const Values& stored : table->second.rows) {
            Values row;
            for (const QString& column : columns) {
                const QStringList& names = table->second.columns;
                const qsizetype at =
                    std::find_if(names.begin(), names.end(),
                                 [&](const QString& c) { return c.compare(column, Qt::CaseInsensitive) == 0; }) -
                    names.begin();
                if (at == names.size())
                    throw Failure(
                        QString("In der Tabelle %1 der alten Datenbank fehlt die Spalte %2.").arg(name, column));
                row.push_back(stored[std::size_t(at)]);
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::map<QString, Table> content;
};

/// A small restaurant of the previous release.
MemoryDatabase oldRestaurant(TakeoverVariant variant)
{
    MemoryDatabase old;
    old.content["tbl_kategorien"] = {{"ID", "Catname", "Catcolor", "Index", "Mode"},
                                     {{2, "Suppen", "255", 1, 1}, {1, "Bier's", "", 2, 2}, {3, Value(), "", 3, 1}}};
    old.content["tbl_artikel"] = {
        {"ID", "PLU", "PriceHH", "ProdName", "CatID", "Price", "ProdTaxID", "ProdTax", "ProdColor", "SortID", "Beilage",
         "bestand", "TaxMode", "ProdTax2", "oID"},
        {{5, "101", Value(), "Pils", 1, 3.2, 1, 19.0, "255", 1, qint64(0), Value(), 0, 19.0, 5},
         {7, "201", 2.5, "Gulaschsuppe", 2, 5.5, 2, 7.0, "", 1, qint64(1), 3.0, 0, 16.0, 7},
         {6, "202", Value(), "Menü", 2, 1234.5, 9, 12.0, "", 2, qint64(0), Value(), 0, 7.0, 6}}};
    old.content["tbl_kunden"] = {{"ID", "KNummer", "KFirma", "KName", "KSTRASSE", "KPLZ", "KORT", "KKARTE", "KRabatt",
                                  "KCOMMENT", "KDATUM", "KGEBURTSTAG", "oKID"},
                                 {{1, "K1", "Herr", "Meier", "Weg 1", "12345", "Ort", "", 5.0, "Zeile 1\r\nZeile 2",
                                   QDateTime(QDate(2020, 5, 1), QTime(0, 0)), Value(), 1},
                                  {2, "", "", "ohne Nummer", "", "", "", "", 0.0, "", Value(), Value(), 2}}};
    old.content["tbl_beilage"] = {{"ID", "Beilage", "SortID", "bOrID"}, {{1, "Reis", 1, 0}, {2, "Pommes", 2, 1}}};
    old.content["tbl_zutaten"] = {{"ID", "Zutaten", "Preis1", "Preis2", "Preis3", "Preis4", "ArtikelMode", "zOrID"},
                                  {{1, "Käse", 1.5, Value(), 0.0, 0.0, 1, 1}}};
    QStringList staff{"PersonalID", "Login", "PASSWORD", "Username", "Status", "aktiv", "tischColor", "tischFree"};
    const bool release35 = variant == TakeoverVariant::Release35;
    if (release35)
        staff << "tischFreeView";
    for (int i = 1; i <= (release35 ? 13 : 11); ++i)
        staff << QString("UserSetting%1").arg(i);
    const auto person = [&](int id, const char* name, const char* password, int active) {
        Values row{id, name, password, name, 0, active, "255", 1};
        if (release35)
            row.push_back(1);
        for (int i = 1; i <= (release35 ? 13 : 11); ++i)
            row.push_back(i == 4 ? 1 : 0);
        return row;
    };
    old.content["tbl_personal"] = {staff,
                                   {person(1, "Chef", "1111", 1), person(2, "Alt", "2222", 0),
                                    person(3, "Anna", "4711", 1), person(4, "Ben", "4711", 1),
                                    person(5, "Cem", "3859", 1)}};
    old.content["tbl_tisch_settings"] = {{"tID", "t_Nr", "t_name", "t_color"}, {{1, 12, "Fenster", "255"}}};
    old.content["tbl_happyhour"] = {
        {"ID", "CatID", "Wochentag", "Zeitvon", "Zeitbis", "Rabatt"},
        {{1, 1, 5, QDateTime(QDate(1899, 12, 30), QTime(17, 0)), QDateTime(QDate(1899, 12, 30), QTime(19, 30)), 20}}};
    if (release35) {
        old.content["tbl_tisch_ebene"] = {
            {"E_ID", "E_NAME", "E_FARBE", "E_BILD", "E_SORT", "E_MODE", "E_TAXMODE", "E_TEXT", "E_PERSONAL",
             "E_BILDMODE", "E_WIDTH", "E_HEIGHT", "E_OID", "E_AKTIV"},
            {{4, "Terrasse", "255", "", 1, 0, 0, "", "3, 2, 1", 0, 9000.0, 6000.0, 8, 1}}};
        old.content["tbl_ebene_details"] = {{"E_ID", "ED_TEXT", "ED_NAME", "ED_FARBE", "ED_OID"},
                                            {{8, "1;2;3;4", "T1", "255", 12}}};
    }
    return old;
}

class Takeover : public EngineTest<CoreRig> {
protected:
    QStringList query(const QString& sql) { return rowsAsText(db, sql); }

    /// Builds the script and runs it as the takeover does.
    QStringList takeOver(TakeoverVariant variant, MemoryDatabase old)
    {
        const TakeoverScript script = BuildTakeoverScript(services, old, variant);
        const QString path = home.filePath("importDB.ini");
        writeStatementFile(path, script.statements, FileAccess::OwnerOnly);
        RunStatementFile(services, path, StatementScope::Takeover);
        return script.withoutPassword;
    }
};
ON_BOTH_ENGINES(Takeover);

TEST_P(Takeover, RebuildsTheMasterDataOfEitherRelease)
{
    for (const TakeoverVariant variant : {TakeoverVariant::Release34, TakeoverVariant::Release35}) {
        SCOPED_TRACE(int(variant));
        EXPECT_THAT(takeOver(variant, oldRestaurant(variant)), ElementsAre("Anna", "Ben", "Cem"));
        EXPECT_EQ(query("SELECT ID, Catname, Catcolor, \"index\", Mode FROM tbl_kategorien ORDER BY ID"),
                  QStringList({"1|Biers||2|2", "2|Suppen|255|1|1", "3|||3|1"}));
        // 16 % has no row of its own and keeps key 1; 12 % keeps its old key
        EXPECT_EQ(
            query("SELECT ID, oID, ProdName, Price, PriceHH, ProdTaxID, ProdTax, ProdTaxID2, ProdTax2, ProdColor, "
                  "Beilage FROM tbl_artikel ORDER BY ID"),
            QStringList({"5|5|Pils|3.2|0|1|19|1|19||0", "6|6|Menü|1234.5|0|9|12|2|7||0",
                         "7|7|Gulaschsuppe|5.5|2.5|2|7|1|16||1"}));
        EXPECT_EQ(query("SELECT KNummer, KName, KCOMMENT, KRabatt, oKID FROM TBL_KUNDEN ORDER BY ID"),
                  QStringList({"K1|Meier|Zeile 1 Zeile 2|5|1"}));
        // Reis had no stable number and gets one that Pommes does not hold
        EXPECT_EQ(query("SELECT Beilage FROM tbl_beilage ORDER BY bOrID"), QStringList({"Pommes", "Reis"}));
        EXPECT_EQ(query("SELECT Zutaten, Preis1, zOrID FROM tbl_zutaten"), QStringList({"Käse|1,50|1"}));
        EXPECT_EQ(query("SELECT t_Nr, t_name, t_color FROM tbl_tisch_settings"), QStringList({"12|Fenster|255"}));
        EXPECT_EQ(query("SELECT CatID, Wochentag, Zeitvon, Zeitbis, Rabatt FROM tbl_happyhour"),
                  QStringList({"1|5|17:00|19:30|20"}));

        // "Training" is operator 1; the active old ones follow, and only a password that nobody shares logs in.
        EXPECT_EQ(query("SELECT PersonalID, Login, TrainingMode, UserSetting4 FROM tbl_personal ORDER BY PersonalID"),
                  QStringList({"1|Training|1|1", "2|Chef|0|1", "3|Anna|0|1", "4|Ben|0|1", "5|Cem|0|1"}));
        EXPECT_EQ(findOperatorByPassword(services, "1111").value_or(Operator{}).login, "Chef");
        EXPECT_EQ(findOperatorByPassword(services, "3859").value_or(Operator{}).login, "Training");
        EXPECT_FALSE(findOperatorByPassword(services, "4711"));
        EXPECT_EQ(query("SELECT COUNT(*) FROM tbl_personal WHERE Password LIKE 'pbkdf2k$%'"), QStringList({"2"}));
        const Row chef = *db.row("SELECT Checkprotocol FROM tbl_personal WHERE PersonalID = 2");
        EXPECT_EQ(chef.at(0).text(), services.cipher.checkValue("Chef", CipherKey::Staff));
    }
    // the levels of the second release, with their operators renumbered and the one not taken over gone
    EXPECT_EQ(query("SELECT E_NAME, E_PERSONAL, E_OID FROM TBL_TISCH_EBENE"), QStringList({"Terrasse|3, 2|8"}));
    EXPECT_EQ(query("SELECT E_ID, ED_NAME, ED_OID FROM TBL_EBENE_DETAILS"), QStringList({"8|T1|12"}));
}

TEST_P(Takeover, AMissingTableOrColumnIsNamedAndNothingIsBuilt)
{
    MemoryDatabase withoutColumn = oldRestaurant(TakeoverVariant::Release34);
    withoutColumn.content["tbl_artikel"].columns.replace(
        withoutColumn.content["tbl_artikel"].columns.indexOf("bestand"), "Lager");
    const auto messageOf = [&](MemoryDatabase old, TakeoverVariant variant) {
        try {
            BuildTakeoverScript(services, old, variant);
        } catch (const Failure& failure) {
            return failure.message().toStdString();
        }
        return std::string();
    };
    EXPECT_THAT(messageOf(withoutColumn, TakeoverVariant::Release34), HasSubstr("TBL_ARTIKEL der alten Datenbank fehlt "
                                                                                "die Spalte bestand"));
    // the variant decides, not the version: the first release's file has no levels
    EXPECT_THAT(messageOf(oldRestaurant(TakeoverVariant::Release34), TakeoverVariant::Release35),
                HasSubstr("fehlt die Spalte tischFreeView"));
    MemoryDatabase nobody = oldRestaurant(TakeoverVariant::Release34);
    for (Values& row : nobody.content["tbl_personal"].rows)
        row[5] = 0;
    EXPECT_THAT(messageOf(nobody, TakeoverVariant::Release34), HasSubstr("keinen aktiven Bediener"));
}

TEST_P(Takeover, IsRefusedOnADatabaseThatHasTraded)
{
    EXPECT_NO_THROW(requireUntradedDatabase(db));
    db.insert("TBL_GS", {{"GS_NAME", "Gutschein"}});
    EXPECT_THROW(requireUntradedDatabase(db), Failure);
}

TEST_P(Takeover, AFailingScriptLeavesStaffAndCatalogueAsTheyWere)
{
    loadSample();
    const QStringList staff = query("SELECT PersonalID, Login FROM tbl_personal ORDER BY PersonalID");
    const QStringList categories = query("SELECT ID, Catname FROM tbl_kategorien ORDER BY ID");
    TakeoverScript script =
        BuildTakeoverScript(services, *std::make_unique<MemoryDatabase>(oldRestaurant(TakeoverVariant::Release34)),
                            TakeoverVariant::Release34);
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
