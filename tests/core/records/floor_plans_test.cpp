#include "core/failure.h"
#include "core/records/floor_plans.h"
#include "core/records/open_tables.h"
#include "core/records/table_names.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"

namespace morvel {
namespace {

using testing::ElementsAre;

class FloorPlans : public EngineTest<CoreRig> {
protected:
    Id addLevel(const QString& name, QSizeF size = {9000, 6000})
    {
        return saveLevelProperties(db, {.name = name, .operators = {1, 2}, .size = size});
    }

    QStringList levelNames()
    {
        QStringList names;
        for (const Level& level : allLevels(db))
            names << QString("%1:%2").arg(level.name).arg(level.position);
        return names;
    }

    void openOrderAt(Id level, Id table)
    {
        insertOpenTable(db, {.orderNumber = table,
                             .level = level,
                             .table = table,
                             .kind = OrderKind::Table,
                             .active = true,
                             .holder = 182,
                             .registerId = "1"});
    }
};
ON_BOTH_ENGINES(FloorPlans);

TEST_P(FloorPlans, ANewLevelGoesLastAndOnlyATableSaveChangesItsSize)
{
    const Id hall = addLevel("Saal");
    const Id bar = addLevel("Bar", {4500, 3000});
    EXPECT_THAT(levelNames(), ElementsAre("Saal:0", "Bar:1"));
    Level level = allLevels(db).at(1);
    EXPECT_EQ(level.number, bar);
    EXPECT_EQ(level.size, QSizeF(4500, 3000));
    EXPECT_EQ(db.value("SELECT E_PERSONAL FROM TBL_TISCH_EBENE WHERE E_OID = ?", {bar}).text(), "1, 2");

    level.name = "Theke";
    level.size = {100, 100};
    saveLevelProperties(db, level);
    EXPECT_EQ(allLevels(db).at(1).size, QSizeF(4500, 3000)) << "its tables were placed at that size";
    saveLevelWithTables(db, level, {});
    EXPECT_EQ(allLevels(db).at(1).size, QSizeF(100, 100));
    EXPECT_EQ(allLevels(db).at(1).name, "Theke");
    EXPECT_NE(hall, bar);
}

TEST_P(FloorPlans, SavingTwiceKeepsEachTablesNumberAndDeletesOnlyTheRemovedOnes)
{
    const Id hall = addLevel("Saal");
    const Id bar = addLevel("Bar");
    const Level level = allLevels(db).at(0);
    const std::vector<PlacedTable> first = saveLevelWithTables(
        db, level,
        {{.name = "1", .place = {300, 1200, 1455, 975}}, {.name = "2", .color = 255, .place = {0, 0, 900, 900}}});
    ASSERT_EQ(first.size(), 2);
    EXPECT_NE(first[0].number, first[1].number);
    EXPECT_EQ(db.value("SELECT ED_TEXT FROM TBL_EBENE_DETAILS WHERE ED_OID = ?", {first[0].number}).text(),
              "1200|#|300|#|975|#|1455");
    const std::vector<PlacedTable> other = saveLevelWithTables(db, allLevels(db).at(1), {{.name = "B"}});

    std::vector<PlacedTable> again = first;
    again[0].name = "Fenster";
    again.pop_back();
    again.push_back({.name = "3"});
    const std::vector<PlacedTable> second = saveLevelWithTables(db, level, again, {first[1].number});
    EXPECT_EQ(second[0].number, first[0].number);
    EXPECT_NE(second[1].number, first[1].number);
    EXPECT_EQ(countTablesOfLevel(db, hall), 2);
    EXPECT_EQ(tablesOfLevel(db, hall).at(0).name, "Fenster");
    EXPECT_EQ(tablesOfLevel(db, bar).at(0).number, other.at(0).number) << "the other level is left alone";
    EXPECT_EQ(countTablesOfLevel(db, bar), 1);
}

TEST_P(FloorPlans, ANewTableTakesNoNumberThatAnOpenOrderHolds)
{
    addLevel("Saal");
    insertOpenTable(db, {.orderNumber = 1, .table = 1, .kind = OrderKind::Counter, .active = true});
    const std::vector<PlacedTable> tables =
        saveLevelWithTables(db, allLevels(db).at(0), {{.name = "1"}, {.name = "2"}});
    EXPECT_EQ(tables.at(0).number, 2);
    EXPECT_EQ(tables.at(1).number, 3);
}

TEST_P(FloorPlans, NothingIsDeletedUnderAnOpenOrderAndAFailedSaveStoresNothing)
{
    const Id hall = addLevel("Saal");
    const Level level = allLevels(db).at(0);
    const std::vector<PlacedTable> tables = saveLevelWithTables(db, level, {{.name = "Ecke"}, {.name = "Tür"}});
    openOrderAt(hall, tables[1].number);

    const QStringList before = contentOf(db);
    for (const auto& deletion :
         std::vector<std::function<void()>>{[&] { deleteLevel(db, hall); }, [&] { deleteTablesOfLevel(db, hall); },
                                            [&] { saveLevelWithTables(db, level, {tables[0]}, {tables[1].number}); }}) {
        try {
            deletion();
            ADD_FAILURE() << "deleted under an open order";
        } catch (const Failure& failure) {
            EXPECT_THAT(failure.message().toStdString(), testing::HasSubstr("\"Tür\""));
        }
        EXPECT_EQ(contentOf(db), before);
    }
    saveLevelWithTables(db, level, {tables[1]}, {tables[0].number});
    EXPECT_EQ(countTablesOfLevel(db, hall), 1);
    saveLevelWithTables(db, level, {{.name = "Serie 1"}});
    EXPECT_EQ(countTablesOfLevel(db, hall), 2) << "a table that is not removed stays stored";
    expectAllOrNothing(db, [&] { saveLevelWithTables(db, level, {tables[1], {.name = "Neu"}}); });
}

TEST_P(FloorPlans, LevelsMoveAndCloseTheGapWhenOneIsDeleted)
{
    const Id hall = addLevel("Saal");
    const Id bar = addLevel("Bar");
    const Id terrace = addLevel("Terrasse");
    saveLevelWithTables(db, allLevels(db).at(1), {{.name = "B1"}});
    saveLevelWithTables(db, allLevels(db).at(2), {{.name = "T1"}});

    moveLevel(db, hall, 1);
    EXPECT_THAT(levelNames(), ElementsAre("Bar:0", "Saal:1", "Terrasse:2"));
    moveLevel(db, bar, -1);
    moveLevel(db, terrace, 1);
    EXPECT_THAT(levelNames(), ElementsAre("Bar:0", "Saal:1", "Terrasse:2"));

    expectAllOrNothing(db, [&] { deleteLevel(db, hall); });
    EXPECT_THAT(levelNames(), ElementsAre("Bar:0", "Terrasse:1"));
    deleteLevel(db, bar);
    EXPECT_EQ(countTablesOfLevel(db, bar), 0);
    EXPECT_EQ(countTablesOfLevel(db, terrace), 1);
    deleteTablesOfLevel(db, terrace);
    EXPECT_EQ(countTablesOfLevel(db, terrace), 0);
}

TEST_P(FloorPlans, ATableNameIsStoredAsTypedAndChangedInPlace)
{
    storeTableName(db, 5, " Tisch 5");
    storeTableName(db, 7, "O'Brien");
    storeTableName(db, 5, "Fenster");
    EXPECT_EQ(GetTischName(db, 5), "Fenster");
    EXPECT_EQ(allTableNames(db).value(7), "O'Brien");
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_tisch_settings").toInt(), 2);
}

} // namespace
} // namespace morvel
