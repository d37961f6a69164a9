#include "core/db/dialect.h"
#include "core/db/steady_cache.h"
#include "core/failure.h"

#include <gtest/gtest.h>

namespace morvel {
namespace {

TEST(SteadyCache, AWriteIsKnownByTheTableItChanges)
{
    struct Case {
        const char* sql;
        Written::Kind kind;
        const char* table;
    };
    const Case cases[] = {
        {"INSERT INTO tbl_BonID (LastBonID) VALUES (?)", Written::Table, "tbl_bonid"},
        {"  update tbl_temp SET tpProdName = (SELECT Catname FROM tbl_kategorien)", Written::Table, "tbl_temp"},
        {"DELETE FROM Bonpos WHERE BON_ID IN (SELECT BON_ID FROM Bonkopf)", Written::Table, "bonpos"},
        {"UPDATEtbl_temp SET x = 1", Written::Any, ""},
        {"VACUUM INTO ?", Written::Any, ""},
        {"BEGIN IMMEDIATE", Written::Nothing, ""},
        {"RELEASE SAVEPOINT inner_work", Written::Nothing, ""},
        {"ROLLBACK TO SAVEPOINT inner_work", Written::Nothing, ""},
    };
    for (const Case& each : cases) {
        const Written written = tableWritten(QString(each.sql));
        EXPECT_EQ(written.kind, each.kind) << each.sql;
        EXPECT_EQ(written.table, each.table) << each.sql;
    }
}

TEST(SteadyCache, AReadDependsOnEveryTableItReadsAndOnlyOnTablesOfTheSchema)
{
    EXPECT_EQ(tablesRead("SELECT MAX(Nr) FROM tbl_zabschlag"), QStringList{"tbl_zabschlag"});
    EXPECT_EQ(tablesRead("SELECT c.Catname FROM (SELECT 1 AS One) o LEFT JOIN tbl_kategorien c ON c.ID = ? "
                         "JOIN tbl_temp t ON t.tpCatID = c.ID WHERE EXISTS (SELECT 1 FROM tbl_temp)"),
              (QStringList{"tbl_kategorien", "tbl_temp"}));
    EXPECT_EQ(tablesRead("SELECT MAX(COALESCE((SELECT seq FROM sqlite_sequence WHERE name = 'tbl_bestellungen'), 0), "
                         "COALESCE((SELECT MAX(ID) FROM tbl_bestellungen), 0))"),
              (QStringList{"sqlite_sequence", "tbl_bestellungen"}));
    EXPECT_THROW(tablesRead("SELECT MAX(Nr) FROM tbl_zabschlaege"), ProgramError);
    EXPECT_THROW(tablesRead("SELECT 1"), ProgramError);
}

TEST(SteadyCache, AReadGoesIntoACombinedOneWithItsMarksTakenByExpressions)
{
    static constexpr SteadyRead tseId("SELECT MIN(TSE_ID) FROM Stamm_TSE WHERE Z_NR = ? AND TSE_SERIAL = ?");
    const Dialect dialect(Engine::Sqlite);
    EXPECT_EQ(tseId.inside(dialect, {"(SELECT 1)", "?"}),
              "(SELECT MIN(TSE_ID) FROM Stamm_TSE WHERE Z_NR = (SELECT 1) AND TSE_SERIAL = ?)");
    EXPECT_THROW(tseId.inside(dialect, {"?"}), ProgramError);
    EXPECT_THROW(tseId.inside(dialect, {"?", "?", "?"}), ProgramError);
}

TEST(SteadyCache, AWriteForgetsWhatWasReadOfItsTableAndNothingElse)
{
    static constexpr SteadyRead closing("SELECT MAX(Nr) FROM tbl_zabschlag");
    static constexpr SteadyRead category("SELECT Catname FROM tbl_kategorien WHERE ID = ?");
    SteadyCache cache;
    cache.remember(closing, {}, {"tbl_zabschlag"}, 4);
    cache.remember(category, {1}, {"tbl_kategorien"}, "Speisen");
    cache.remember(category, {2}, {"tbl_kategorien"}, Value());
    EXPECT_EQ(cache.find(category, {1})->text(), "Speisen");
    EXPECT_TRUE(cache.find(category, {2})->isNull());
    EXPECT_EQ(cache.find(category, {3}), nullptr);
    EXPECT_EQ(cache.find(category, {""}), nullptr) << "an empty text is not Null";

    cache.forget(tableWritten(u"UPDATE tbl_temp SET tpCatID = (SELECT MIN(ID) FROM tbl_kategorien)"));
    cache.forget(tableWritten(u"COMMIT"));
    EXPECT_NE(cache.find(category, {1}), nullptr) << "naming the table is not writing to it";
    cache.forget(tableWritten(u"DELETE FROM TBL_KATEGORIEN WHERE ID = ?"));
    EXPECT_EQ(cache.find(category, {1}), nullptr);
    EXPECT_EQ(cache.find(closing, {})->integer(), 4);
    cache.forget(tableWritten(u"CREATE INDEX ix ON tbl_temp (tpBonID)"));
    EXPECT_TRUE(cache.empty());
}

TEST(SteadyCache, AnswersAreTheSameWhenBothAreNullOrReadAlike)
{
    EXPECT_TRUE(sameAnswer(Value(), Value()));
    EXPECT_TRUE(sameAnswer(Value(qint64(3)), Value(3.0)));
    EXPECT_TRUE(sameAnswer(Value(qint64(3)), Value("3")));
    EXPECT_FALSE(sameAnswer(Value(), Value("")));
    EXPECT_FALSE(sameAnswer(Value(), Value(0)));
    EXPECT_FALSE(sameAnswer(Value(2), Value(3)));
}

} // namespace
} // namespace morvel
