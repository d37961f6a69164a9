#include "core/db/connection.h"
#include "core/db/dialect.h"
#include "core/db/sql_text.h"
#include "core/db/table_copy.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/bills.h"
#include "core/records/closings.h"
#include "core/records/order_lines.h"
#include "core/records/register_data.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"

#include <QEventLoop>
#include <QTimer>
#include <array>

#include <thread>

namespace morvel {

class DatabaseTest : public EngineTest<CoreRig> {
protected:
    Id addLine(const QString& name) { return db.insert("tbl_temp", {{"tpProdName", name}}); }

    QStringList names()
    {
        QStringList found;
        for (const Row& row : db.rows("SELECT tpProdName FROM tbl_temp ORDER BY ID"))
            found << row["TPPRODNAME"].text();
        return found;
    }
};
ON_BOTH_ENGINES(DatabaseTest);

TEST_P(DatabaseTest, ValuesComeBackAsStored)
{
    // Long enough to be read in pieces, some of which end inside a pair of UTF-16 units.
    const QString name =
        "Bärlauch '; DROP TABLE tbl_temp; -- ? € 🍕\r\n\\ {d 'x'} " + QString(9000, u'ß') + QString("🍕x🍕").repeated(200);
    const Id id = db.insert("tbl_temp", {{"tpProdName", name},
                                         {"tpProdPrice", 0.1 + 0.2},
                                         {"tpProdVol", 3},
                                         {"tpBonID", 5'000'000'000},
                                         {"tpDate", clock.now()},
                                         {"tpBeilage", QString()},
                                         {"tpZutaten", std::nullopt},
                                         {"tpMode", std::optional<int>()}});
    const Row row = db.row("SELECT * FROM tbl_temp WHERE ID = ?", {id}).value();
    EXPECT_EQ(row["tpProdName"].text(), name);
    EXPECT_EQ(row["tpProdPrice"].number(), 0.1 + 0.2);
    EXPECT_EQ(row["tpProdVol"].number(), 3);
    EXPECT_EQ(row["tpBonID"].integer(), 5'000'000'000);
    EXPECT_EQ(row["tpDate"].dateTime(), clock.now());
    EXPECT_FALSE(row["tpBeilage"].isNull());
    EXPECT_TRUE(row["tpZutaten"].isNull());
    EXPECT_TRUE(row["tpMode"].isNull());
    EXPECT_EQ(db.value("SELECT SUM(tpBonID) FROM tbl_temp").integer(), 5'000'000'000);

    EXPECT_EQ(db.update("tbl_temp", {{"tpProdVol", 0.5}}, "tpDate <= ?", {clock.now()}), 1);
    EXPECT_EQ(db.execute("DELETE FROM tbl_temp WHERE ID = ?", {id + 1}), 0);
    EXPECT_EQ(db.execute("DELETE FROM tbl_temp WHERE ID = ?", {id}), 1);
    EXPECT_GT(addLine("nächste"), id) << "keys are never reused";
}

TEST_P(DatabaseTest, CellsReadAsTheValuesOfTheirRowRead)
{
    const QString sql = "SELECT 5000000000, 2.6, -2.5, '3,5', ' 7', 'Bärlauch 🍕', '', NULL, 0.1 + 0.2";
    const Row row = db.row(sql).value();
    int rows = 0;
    db.forEachCells(sql, {}, [&](const Cells& cells) {
        ++rows;
        for (int column = 0; column < static_cast<int>(row.all().size()); ++column) {
            const Value& value = row.at(static_cast<std::size_t>(column));
            EXPECT_EQ(cells.integer(column), value.integer()) << column;
            EXPECT_EQ(cells.number(column), value.number()) << column;
            EXPECT_EQ(cells.value(column).variant(), value.variant()) << column;
            if (const QByteArrayView bytes = cells.utf8(column); !bytes.isNull()) {
                EXPECT_EQ(QString::fromUtf8(bytes), value.text()) << column;
            }
        }
    });
    EXPECT_EQ(rows, 1);
}

TEST_P(DatabaseTest, WritesThatWaitGoWithTheNextStatementAndTheirFailureSpoilsTheTransaction)
{
    const QString name = "Bärlauch '; DROP TABLE tbl_temp; -- ? € 🍕\r\n\\ {d 'x'} $1";
    const Traffic before = db.traffic();
    {
        Transaction transaction(db);
        db.insertLater("tbl_temp", {{"tpProdName", name},
                                    {"tpProdPrice", 0.1 + 0.2},
                                    {"tpBonID", 5'000'000'000},
                                    {"tpDate", clock.now()},
                                    {"tpZutaten", std::nullopt}});
        db.executeLater("UPDATE tbl_temp SET tpProdVol = ? WHERE tpProdName = ?", {2.5, name});
        const Row row =
            db.row("SELECT tpProdName, tpProdPrice, tpBonID, tpProdVol, tpDate, tpZutaten FROM tbl_temp").value();
        EXPECT_EQ(row.at(0).text(), name);
        EXPECT_EQ(row.at(1).number(), 0.1 + 0.2);
        EXPECT_EQ(row.at(2).integer(), 5'000'000'000);
        EXPECT_EQ(row.at(3).number(), 2.5);
        EXPECT_EQ(row.at(4).dateTime(), clock.now());
        EXPECT_TRUE(row.at(5).isNull());
        db.executeLater("DELETE FROM tbl_temp WHERE tpBonID = ?", {5'000'000'000});
        addLine("bleibt");
        transaction.commit();
    }
    // A server gets the lock, the writes and the read in one round trip, and the delete with the last insert.
    EXPECT_EQ((db.traffic() - before).roundTrips, server ? 3 : 7);
    EXPECT_EQ(names(), QStringList{"bleibt"});

    // SQLite reports the failure at once.
    const auto failingWrite = [&] {
        if (server)
            db.executeLater("UPDATE tbl_temp SET NoSuchColumn = 1");
        else
            EXPECT_THROW(db.executeLater("UPDATE tbl_temp SET NoSuchColumn = 1"), DatabaseFailure);
    };
    {
        Transaction transaction(db);
        db.executeLater("DELETE FROM tbl_temp");
        failingWrite();
        EXPECT_THROW(names(), DatabaseFailure);
        EXPECT_THROW(transaction.commit(), DatabaseFailure);
    }
    {
        Transaction transaction(db);
        failingWrite();
        EXPECT_THROW(transaction.commit(), DatabaseFailure) << "a write that waits for the commit fails it";
    }
    EXPECT_EQ(names(), QStringList{"bleibt"});
}

TEST_P(DatabaseTest, StatementsThatTravelTogetherArePreparedOnceAndGiveTheirValuesBack)
{
    const QString name = "Bärlauch '; DROP TABLE tbl_temp; -- ? € 🍕\r\n\\ {d 'x'} $1 /* */";
    const auto book = [&](qint64 bill) {
        Transaction transaction(db);
        db.insertLater("tbl_temp", {{"tpProdName", name},
                                    {"tpProdPrice", 0.1 + 0.2},
                                    {"tpBonID", bill},
                                    {"tpDate", clock.now()},
                                    {"tpZutaten", std::nullopt}});
        // A Null whose type the server cannot tell from the statement: it goes as it is.
        EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_temp WHERE ? IS NULL", {std::nullopt}).integer(),
                  bill - 5'000'000'000);
        db.executeLater("UPDATE tbl_temp SET tpProdVol = ? WHERE tpBonID = ?", {-2.5, bill});
        // A number keeps its kind, where the statement alone would make it a whole one; and may be Null next time.
        const bool half = bill % 2 == 1;
        EXPECT_EQ(
            db.value("SELECT COALESCE(?, 1) * 2 FROM tbl_temp WHERE tpBonID = ?", {half ? Value(1.25) : Value(), bill})
                .number(),
            half ? 2.5 : 2);
        db.executeLater("UPDATE tbl_temp SET tpMode = ? WHERE tpBonID = ?", {7, bill});
        const Row row = db.row("SELECT * FROM tbl_temp WHERE tpBonID = ?", {bill}).value();
        EXPECT_EQ(row["tpProdName"].text(), name);
        EXPECT_EQ(row["tpProdPrice"].number(), 0.1 + 0.2);
        EXPECT_EQ(row["tpProdVol"].number(), -2.5);
        EXPECT_EQ(row["tpDate"].dateTime(), clock.now());
        EXPECT_TRUE(row["tpZutaten"].isNull());
        EXPECT_EQ(row["tpMode"].integer(), 7);
        transaction.commit();
        return row;
    };
    const auto preparedOnServer = [&] {
        return server ? db.value("SELECT COUNT(*) FROM pg_prepared_statements WHERE name LIKE 'batched%'").integer()
                      : 0;
    };
    book(5'000'000'001);
    book(5'000'000'002);
    const qint64 prepared = preparedOnServer();
    book(5'000'000'003);
    EXPECT_EQ(preparedOnServer(), prepared) << "the same statements are prepared once per connection";
    if (server)
        server->cutConnections();
    book(5'000'000'004);

    // A statement prepared before a change of its table is not used after it.
    db.executeOnce("ALTER TABLE tbl_temp ADD COLUMN tpNachher BIGINT");
    EXPECT_TRUE(book(5'000'000'005)["tpNachher"].isNull());
    EXPECT_EQ(db.value("SELECT SUM(tpBonID) FROM tbl_temp").integer(), 25'000'000'015);
}

TEST_P(DatabaseTest, AStatementRunsAgainInsideItsOwnRowsAfterItWasGivenUpAndAfterAFailure)
{
    for (const char* name : {"eins", "zwei", "drei"})
        addLine(name);
    QStringList chain;
    const std::function<void(Id)> follow = [&](Id after) {
        db.forEach("SELECT ID, tpProdName FROM tbl_temp WHERE ID > ? ORDER BY ID LIMIT 1", {after},
                   [&](const Row& row) {
                       chain << row.at(1).text();
                       follow(row.at(0).integer()); // the same statement, while it hands over this row
                   });
    };
    follow(0);
    EXPECT_EQ(chain, (QStringList{"eins", "zwei", "drei"}));

    struct Enough {};
    EXPECT_THROW(db.forEach("SELECT tpProdName FROM tbl_temp ORDER BY ID", {}, [](const Row&) { throw Enough(); }),
                 Enough);
    EXPECT_EQ(names(), (QStringList{"eins", "zwei", "drei"})) << "a statement given up at its first row starts anew";

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db.execute("UPDATE tbl_temp SET NoSuchColumn = ? WHERE ID = ?", {1, 1});
            ADD_FAILURE() << "an unknown column was accepted";
        } catch (const DatabaseFailure& failure) {
            EXPECT_THAT(failure.message().toLower().toStdString(), testing::HasSubstr("nosuchcolumn"))
                << "the engine's own words";
        }
    }
    EXPECT_EQ(db.execute("UPDATE tbl_temp SET tpProdVol = ? WHERE ID > ?", {2, 1}), 2);
}

TEST_P(DatabaseTest, AnInsertReturningRowsIsStoredWholeThoughOnlyItsFirstRowIsRead)
{
    const Value first =
        db.value("INSERT INTO tbl_temp (tpProdName) VALUES (?), (?), (?) RETURNING ID", {"eins", "zwei", "drei"});
    EXPECT_EQ(db.value("SELECT MIN(ID) FROM tbl_temp").integer(), first.integer());
    EXPECT_EQ(names(), (QStringList{"eins", "zwei", "drei"}));
    EXPECT_EQ(db.execute("INSERT INTO tbl_temp (tpProdName) VALUES (?), (?) RETURNING ID", {"vier", "fünf"}), 2);
    EXPECT_EQ(names().size(), 5);
}

TEST_P(DatabaseTest, ClosingLeavesNoConnectionOpen)
{
    if (server)
        return;
    addLine("eins");
    EXPECT_THROW(db.executeOnce("DELETE FROM tbl_temp; DELETE FROM tbl_config"), DatabaseFailure);
    EXPECT_EQ(names(), QStringList{"eins"}) << "one statement at a time";
    const DatabaseSource source = db.source();
    db.close();
    // SQLite merges and removes its log only when the last connection to the file has closed.
    EXPECT_FALSE(QFileInfo::exists(source.name + "-wal"));
    db.open(source);
    EXPECT_EQ(names(), QStringList{"eins"});
}

TEST_P(DatabaseTest, SearchIgnoresCaseAndTakesWildcardsLiterally)
{
    addLine("ÄPFEL 100%");
    addLine("Äpfel 1000");
    const auto hits = [&](const QString& text) {
        return db.rows("SELECT ID FROM tbl_temp WHERE fold(tpProdName) LIKE fold(?) ESCAPE '!'", {likeContaining(text)})
            .size();
    };
    EXPECT_EQ(hits("äpfel"), 2U);
    EXPECT_EQ(hits("0%"), 1U);
    EXPECT_EQ(hits("_"), 0U);
}

TEST_P(DatabaseTest, AKeyOfADeletedRowIsNotGivenAgainByTheRowsThatTheRegisterNumbers)
{
    const auto addBill = [&] {
        Transaction transaction(db);
        const Id id = insertBill(transaction, services, {});
        transaction.commit();
        return id;
    };
    addBill();
    const Id bill = addBill();
    const Id line = insertOrderLine(db, {.orderNumber = 5, .plu = "100"}).id;
    db.execute("DELETE FROM tbl_bestellungen");
    db.execute("DELETE FROM tbl_temp");

    EXPECT_EQ(addBill(), bill + 1);
    const OrderLine next = insertOrderLine(db, {.orderNumber = 5, .plu = "100"});
    EXPECT_EQ(next.id, line + 1);
    EXPECT_EQ(next.terminalLineId, next.id);
    EXPECT_EQ(db.value("SELECT tpTerminalID FROM tbl_temp").integer(), next.id);
}

TEST_P(DatabaseTest, KeysGoInListsOfAFewSizesThatHoldExactlyThem)
{
    std::vector<Id> all;
    for (int line = 0; line < 45; ++line)
        all.push_back(addLine(QString::number(line)));
    // How many keys, and the places of the lists that carry them.
    const std::vector<std::pair<std::size_t, std::vector<std::size_t>>> cases = {
        {0, {}}, {1, {4}}, {4, {4}}, {5, {8}}, {9, {16}}, {17, {32}}, {32, {32}}, {33, {32, 4}}, {45, {32, 16}}};
    for (const auto& [count, places] : cases) {
        const std::vector<Id> keys(all.begin(), all.begin() + qsizetype(count));
        std::vector<std::size_t> sizes;
        std::vector<Id> carried;
        Transaction transaction(db);
        inKeyLists(keys, [&](const Values& list) {
            sizes.push_back(list.size());
            for (const Value& key : list)
                if (key.integer() != -1)
                    carried.push_back(key.integer());
            Values values;
            for (const Value& key : list)
                values.insert(values.end(), {key, double(key.integer()) / 4});
            values.insert(values.end(), list.begin(), list.end());
            db.executeLater("UPDATE tbl_temp SET tpProdVol = CASE ID" + numberByKeyMarks(list.size()) +
                                " END WHERE ID IN " + keyListMarks(list.size()),
                            values);
        });
        transaction.commit();
        EXPECT_EQ(sizes, places) << count;
        EXPECT_EQ(carried, keys) << count;
        for (const Row& row : db.rows("SELECT ID, tpProdVol FROM tbl_temp ORDER BY ID")) {
            const bool listed = std::ranges::find(keys, row["ID"].integer()) != keys.end();
            EXPECT_EQ(row["tpProdVol"].number(), listed ? double(row["ID"].integer()) / 4 : 0) << count;
        }
        db.execute("UPDATE tbl_temp SET tpProdVol = 0");
    }
}

TEST_P(DatabaseTest, AnInnerTransactionUndoesOnlyItsOwnWork)
{
    QStringList events;
    Transaction outer(db);
    addLine("außen");
    {
        const Transaction abandoned(db, Nesting::UndoesItsOwn);
        addLine("verworfen");
        db.afterCommit([&] { events << "never"; });
        db.afterRollback([&] { events << "undone"; });
    }
    Transaction inner(db);
    addLine("innen");
    db.afterCommit([&] { events << "done"; });
    inner.commit();
    EXPECT_EQ(events, QStringList{"undone"});
    outer.commit();
    EXPECT_EQ(events, (QStringList{"undone", "done"}));
    EXPECT_EQ(names(), (QStringList{"außen", "innen"}));
}

TEST_P(DatabaseTest, AnInnerTransactionWithoutSavepointTakesTheOuterWithIt)
{
    const Traffic before = db.traffic();
    {
        Transaction outer(db);
        addLine("außen");
        {
            const Transaction abandoned(db);
            addLine("verworfen");
        }
        EXPECT_THROW(addLine("danach"), DatabaseFailure);
        EXPECT_THROW(outer.commit(), DatabaseFailure);
    }
    // The lock, two inserts and the rollback: no savepoint went to the engine. A server takes the lock with the
    // first insert.
    EXPECT_EQ((db.traffic() - before).roundTrips, server ? 3 : 4);
    EXPECT_EQ(names(), QStringList());
    addLine("wieder");
    EXPECT_EQ(names(), QStringList{"wieder"});
}

TEST_P(DatabaseTest, AnInnerTransactionThatOnlyReadIsGivenUpWithoutHarm)
{
    Transaction outer(db);
    addLine("außen");
    {
        const Transaction lookedOnly(db);
        EXPECT_EQ(names(), QStringList{"außen"});
    }
    addLine("danach");
    outer.commit();
    EXPECT_EQ(names(), (QStringList{"außen", "danach"}));
}

TEST_P(DatabaseTest, ASteadyValueIsReadOncePerTransactionAndAgainAfterAWriteOrARollback)
{
    static constexpr SteadyRead lines("SELECT COUNT(*) FROM tbl_temp");
    const auto count = [&] { return db.steadyValue(lines).integer(); };
    Transaction transaction(db);
    addLine("eins");
    const Traffic before = db.traffic();
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ((db.traffic() - before).roundTrips, 1);
    addLine("zwei");
    EXPECT_EQ(count(), 2);
    {
        const Transaction undone(db, Nesting::UndoesItsOwn);
        addLine("drei");
        EXPECT_EQ(count(), 3);
    }
    EXPECT_EQ(count(), 2);
    transaction.commit();
    addLine("vier");
    EXPECT_EQ(count(), 3);
}

TEST_P(DatabaseTest, AWriteForgetsTheSteadyValuesOfTheTableItChangesOnly)
{
    static constexpr SteadyRead lines("SELECT COUNT(*) FROM tbl_temp");
    static constexpr SteadyRead tables("SELECT COUNT(*) FROM tbl_tische");
    addLine("eins");
    Transaction transaction(db);
    EXPECT_EQ(db.steadyValue(lines).integer(), 1);
    EXPECT_EQ(db.steadyValue(tables).integer(), 0);
    db.execute("INSERT INTO tbl_tische (BonNr) SELECT MAX(tpBonID) FROM tbl_temp");
    const Traffic before = db.traffic();
    EXPECT_EQ(db.steadyValue(lines).integer(), 1);
    EXPECT_EQ((db.traffic() - before).roundTrips, 0) << "naming tbl_temp is not writing to it";
    EXPECT_EQ(db.steadyValue(tables).integer(), 1);
    EXPECT_EQ((db.traffic() - before).roundTrips, 1);
    transaction.commit();
}

TEST_P(DatabaseTest, UnderTestASteadyValueToldWrongFailsAndTheCheckCostsNoRoundTrip)
{
    static constexpr SteadyRead lines("SELECT COUNT(*) FROM tbl_temp");
    addLine("eins");
    Transaction transaction(db);
    const Traffic before = db.traffic();
    EXPECT_THROW(db.knowSteadyValue(lines, {}, 2), ProgramError);
    db.knowSteadyValue(lines, {}, 1);
    db.insertLater("tbl_temp", {{"tpProdName", "zwei"}});
    db.knowSteadyValue(lines, {}, 2); // read again behind the write that waits
    EXPECT_EQ(db.steadyValue(lines).integer(), 2);
    const Traffic used = db.traffic() - before;
    EXPECT_EQ(used.statements, 1) << "the insert; the checks are not counted";
    EXPECT_EQ(used.roundTrips, db.dialect().sendsTogether() ? 0 : 1) << "on a server the insert waits for the commit";
    transaction.commit();
}

TEST_P(DatabaseTest, ACombinedReadThatDisagreesWithItsGetterFailsTheTestThatMakesIt)
{
    db.insert("tbl_zabschlag", {{"Nr", 3}});
    Transaction transaction(db);
    // The open period is the last closing's number and one; a read that forgot the one is caught where it is told.
    const Row row = db.row("SELECT " + lastClosingRead.inside(db.dialect()) + " AS LastClosing, " +
                               registerSerialRead.inside(db.dialect(), {"?"}) + " AS RegisterSerial",
                           {4})
                        .value();
    EXPECT_THROW(knowOpenPeriod(db, row["LastClosing"].integer()), ProgramError);
    knowOpenPeriod(db, row["LastClosing"].integer() + 1);
    EXPECT_THROW(knowKasseSeriennr(db, 4, ""), ProgramError) << "no serial is Null, not an empty text";
    knowKasseSeriennr(db, 4, row["RegisterSerial"]);
    EXPECT_EQ(GetNextZAbschlagNr(db), 4);
    transaction.commit();
}

TEST_P(DatabaseTest, ReadsSentAheadTravelTogetherAndAnswerUntilTheRegisterWritesOrOpensATransaction)
{
    addLine("eins");
    const Read others{"SELECT COUNT(*) FROM tbl_temp WHERE tpProdName <> ?", {"zwei"}};
    const auto tripsOf = [&](const auto& work) {
        const Traffic before = db.traffic();
        work();
        return (db.traffic() - before).roundTrips;
    };
    const auto count = [&](const Values& values) { return db.value(others.sql, values).integer(); };
    {
        std::optional<ReadAhead> ahead;
        EXPECT_EQ(tripsOf([&] {
                      ahead.emplace(db, std::vector{Read{"SELECT tpProdName FROM tbl_temp ORDER BY ID", {}}, others});
                  }),
                  server ? 1 : 0);
        EXPECT_EQ(tripsOf([&] {
                      EXPECT_EQ(names(), QStringList{"eins"});
                      EXPECT_EQ(count(others.values), 1);
                      EXPECT_EQ(count(others.values), 1);
                  }),
                  server ? 0 : 3);
        EXPECT_EQ(tripsOf([&] { EXPECT_EQ(count({"eins"}), 0); }), 1) << "other values";

        addLine("zwei");
        EXPECT_EQ(tripsOf([&] { EXPECT_EQ(names(), (QStringList{"eins", "zwei"})); }), 1) << "after a write";
    }
    {
        const ReadAhead ahead(db, {others});
        Transaction transaction(db);
        db.execute("UPDATE tbl_temp SET tpProdName = 'drei' WHERE tpProdName = 'eins'");
        EXPECT_EQ(count(others.values), 1) << "inside a transaction the database answers";
        transaction.commit();
        EXPECT_EQ(tripsOf([&] { EXPECT_EQ(count(others.values), 1); }), 1) << "after a transaction";
    }
    EXPECT_EQ(tripsOf([&] { EXPECT_EQ(count(others.values), 1); }), 1) << "once it has ended";
}

TEST_P(DatabaseTest, UnderTestAnAnswerSentAheadThatTheDatabaseNoLongerGivesFails)
{
    if (!server)
        return; // SQLite sends nothing ahead
    addLine("eins");
    const ReadAhead ahead(db, {{"SELECT tpProdName FROM tbl_temp ORDER BY ID", {}}});
    Database other;
    other.open(db.source());
    other.insert("tbl_temp", {{"tpProdName", "zwei"}});
    EXPECT_THROW(names(), ProgramError);
}

TEST_P(DatabaseTest, AnAnswerSentAheadIsReadAfreshOnceTheProgramHasWaitedForInput)
{
    addLine("eins");
    const Read lines{"SELECT tpProdName FROM tbl_temp ORDER BY ID", {}};
    const ReadAhead ahead(db, {lines}, ReadTime::AtCommit);
    {
        Transaction transaction(db);
        addLine("zwei");
        transaction.commit();
    }
    // A message inside the tap: while it is shown another register books.
    Database other;
    other.open(db.source());
    QEventLoop shown;
    QTimer::singleShot(30, &shown, [&] {
        other.insert("tbl_temp", {{"tpProdName", "drei"}});
        shown.quit();
    });
    shown.exec();
    EXPECT_EQ(names(), (QStringList{"eins", "zwei", "drei"}));
}

TEST_P(DatabaseTest, ReadsAtACommitGoWithItsWorkAndSeeWhatItStoredButNothingOfARollback)
{
    const Read lines{"SELECT tpProdName FROM tbl_temp ORDER BY ID", {}};
    const auto tripsOf = [&](const auto& work) {
        const Traffic before = db.traffic();
        work();
        return (db.traffic() - before).roundTrips;
    };
    {
        const ReadAhead ahead(db, {lines}, ReadTime::AtCommit);
        {
            Transaction undone(db);
            addLine("verworfen");
        }
        EXPECT_EQ(tripsOf([&] { EXPECT_EQ(names(), QStringList()); }), 1);
        Transaction transaction(db);
        db.insertLater("tbl_temp", {{"tpProdName", "eins"}});
        // On a server the lock, the insert and the read, then the commit.
        EXPECT_EQ(tripsOf([&] { transaction.commit(); }), server ? 2 : 1);
        EXPECT_EQ(tripsOf([&] { EXPECT_EQ(names(), QStringList{"eins"}); }), server ? 0 : 1);
    }
    {
        const ReadAhead ahead(db, {lines}, ReadTime::AtCommit);
        Transaction reading(db);
        EXPECT_EQ(names(), QStringList{"eins"});
        EXPECT_EQ(tripsOf([&] { reading.commit(); }), 1) << "what it reads goes with the commit";
        EXPECT_EQ(tripsOf([&] { EXPECT_EQ(names(), QStringList{"eins"}); }), server ? 0 : 1);
    }
}

TEST_P(DatabaseTest, ATransactionWithAFailedStatementCannotCommit)
{
    Transaction transaction(db);
    addLine("halb");
    EXPECT_THROW(db.execute("UPDATE missing SET x = 1"), DatabaseFailure);
    EXPECT_THROW(transaction.commit(), DatabaseFailure);
    EXPECT_EQ(names(), QStringList());

    expectAllOrNothing(db, [&] {
        Transaction outer(db);
        addLine("eins");
        Transaction inner(db);
        addLine("zwei");
        inner.commit();
        outer.commit();
    });
    EXPECT_EQ(names(), (QStringList{"eins", "zwei"}));
}

TEST_P(DatabaseTest, RegistersTakeTurnsSoNoUpdateIsLost)
{
    const Id id = db.insert("tbl_temp", {{"tpBonID", 0}});
    const DatabaseSource source = db.source();
    {
        std::vector<std::jthread> registers;
        for (int count = 0; count < 3; ++count)
            registers.emplace_back([&] {
                Database own;
                own.open(source);
                for (int round = 0; round < 20; ++round) {
                    Transaction transaction(own);
                    const qint64 seen = own.value("SELECT tpBonID FROM tbl_temp").integer();
                    own.update("tbl_temp", {{"tpBonID", seen + 1}}, "ID = ?", {id});
                    transaction.commit();
                }
            });
    }
    EXPECT_EQ(db.value("SELECT tpBonID FROM tbl_temp").integer(), 60);
}

/// What `setting` reads while one `Held` lives inside another, while the outer one lives on, and after both.
template <class Held>
std::array<QString, 3> heldAndAfter(Database& db, const QString& setting)
{
    std::array<QString, 3> read;
    {
        const Held whole(db);
        {
            const Held part(db);
            read[0] = db.value(setting).text();
        }
        read[1] = db.value(setting).text();
    }
    read[2] = db.value(setting).text();
    return read;
}

TEST_P(DatabaseTest, AReadOverAPeriodIsPlannedForItsValuesUntilTheOutermostOneEnds)
{
    if (GetParam() != Engine::PostgreSql)
        GTEST_SKIP() << "SQLite's plans never look at the values";
    const auto [inner, outer, after] = heldAndAfter<PlansForValues>(db, "SELECT current_setting('plan_cache_mode')");
    EXPECT_EQ(inner, "force_custom_plan");
    EXPECT_EQ(outer, "force_custom_plan");
    EXPECT_EQ(after, "auto") << "the taps' statements keep the plan that the server settles on";
}

TEST_P(DatabaseTest, AReportsHashesHoldMoreMemoryUntilTheOutermostOneEnds)
{
    if (GetParam() != Engine::PostgreSql)
        GTEST_SKIP() << "SQLite hashes nothing";
    const QString multiple = "SELECT current_setting('hash_mem_multiplier')";
    const QString taps = db.value(multiple).text();
    const auto [inner, outer, after] = heldAndAfter<HashesInMemory>(db, multiple);
    EXPECT_EQ(inner, "16");
    EXPECT_EQ(outer, "16");
    EXPECT_EQ(after, taps) << "the taps hash in the memory they had";
}

TEST_P(DatabaseTest, ALargeWriteKeepsItsPagesInMemoryUntilTheOutermostOneEnds)
{
    if (GetParam() != Engine::Sqlite)
        GTEST_SKIP() << "a server's buffers serve every connection";
    const QString cache = "PRAGMA cache_size";
    const QString taps = db.value(cache).text();
    const auto [inner, outer, after] = heldAndAfter<PagesInMemory>(db, cache);
    EXPECT_EQ(inner, "-32768");
    EXPECT_EQ(outer, "-32768");
    EXPECT_EQ(after, taps) << "the taps keep the cache they had";
}

TEST_P(DatabaseTest, WorkGoesOnAfterALostConnection)
{
    if (!server)
        return;
    addLine("vorher");
    server->cutConnections();
    EXPECT_EQ(names(), QStringList{"vorher"});
    {
        Transaction interrupted(db);
        addLine("verloren");
        server->cutConnections();
        EXPECT_THROW(interrupted.commit(), DatabaseFailure);
    }
    server->cutConnections();
    Transaction transaction(db);
    addLine("nachher");
    transaction.commit();
    server->cutConnections();
    addLine("einzeln");
    EXPECT_EQ(names(), (QStringList{"vorher", "nachher", "einzeln"}));
}

TEST_P(DatabaseTest, AWaitingWriteThatFailsWithTheCommitIsNoLostConnection)
{
    if (!server)
        return;
    const Value backend = db.value("SELECT pg_backend_pid()");
    {
        Transaction transaction(db);
        addLine("verworfen");
        db.executeLater("UPDATE tbl_temp SET tpProdVol = 1 / 0");
        EXPECT_THROW(transaction.commit(), DatabaseFailure);
    }
    EXPECT_EQ(db.value("SELECT pg_backend_pid()").integer(), backend.integer()) << "the connection was given up";
    EXPECT_EQ(names(), QStringList());
}

TEST_P(DatabaseTest, ACommitWhoseAnswerIsLostCounts)
{
    if (!server)
        return;
    QStringList events;
    Transaction transaction(db);
    addLine("gebucht");
    db.afterCommit([&] { events << "done"; });
    db.afterRollback([&] { events << "undone"; });
    db.observe([&](const QString& sql, const Values&) {
        if (sql != "COMMIT")
            return;
        db.executeOnce("COMMIT WORK");
        server->cutConnections();
        throw DatabaseFailure("keine Antwort");
    });
    transaction.commit();
    EXPECT_EQ(events, QStringList{"done"});
    EXPECT_EQ(names(), QStringList{"gebucht"});
}

TEST_P(DatabaseTest, ALoneWriteWaitsForAnotherRegistersTransaction)
{
    std::jthread otherRegister;
    Transaction transaction(db);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_temp").integer(), 0); // the turn is taken with the first statement
    otherRegister = std::jthread([source = db.source()] {
        Database own;
        own.open(source);
        own.insert("tbl_temp", {{"tpProdName", "später"}});
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    addLine("zuerst");
    transaction.commit();
    otherRegister.join();
    EXPECT_EQ(names(), (QStringList{"zuerst", "später"}));
}

TEST_P(DatabaseTest, AReadOfManyRowsComesInPiecesSeesOneMomentAndLeavesTheConnectionAsItWas)
{
    std::vector<Fields> lines;
    for (int line = 0; line < 2345; ++line)
        lines.push_back({{"tpBonID", line}, {"tpProdName", "Zeile"}});
    {
        Transaction transaction(db);
        db.insertRows("tbl_temp", lines);
        transaction.commit();
    }
    const QString select = "SELECT tpBonID FROM tbl_temp WHERE tpProdName = ? ORDER BY tpBonID";
    const auto count = [&] {
        int rows = 0;
        db.forEachOfMany(select, {"Zeile"}, [&](const Row&) { ++rows; });
        return rows;
    };
    Database other;
    other.open(db.source());
    std::vector<qint64> read;
    const Traffic before = db.traffic();
    db.forEachOfMany(select, {"Zeile"}, [&](const Row& row) {
        read.push_back(row.at(0).integer());
        if (read.size() != 1500)
            return;
        // Another register books meanwhile, without waiting and unseen by the read; a lookup goes in between.
        Transaction booking(other);
        other.insert("tbl_temp", {{"tpBonID", 5000}, {"tpProdName", "Zeile"}});
        booking.commit();
        EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_temp WHERE tpBonID = ?", {1}).integer(), 1);
    });
    ASSERT_EQ(read.size(), lines.size());
    for (std::size_t line = 0; line < read.size(); ++line)
        ASSERT_EQ(read[line], qint64(line));
    // On a server: the cursor's first piece, two more, the end of its snapshot, and the lookup.
    EXPECT_EQ((db.traffic() - before).roundTrips, server ? 5 : 2);

    // Inside a transaction it sees the transaction's own rows, and a failure of its reader leaves the transaction be.
    {
        Transaction transaction(db);
        addLine("Zeile");
        EXPECT_THROW(db.forEachOfMany(select, {"Zeile"}, [](const Row&) { throw Failure("voll"); }), Failure);
        EXPECT_EQ(count(), 2347);
        addLine("Zeile");
        transaction.commit();
    }
    EXPECT_THROW(db.forEachOfMany(select, {"Zeile"}, [](const Row&) { throw Failure("voll"); }), Failure);
    addLine("Zeile");
    EXPECT_EQ(count(), 2349);
}

TEST_P(DatabaseTest, ReadsOfManyRowsGiveEachQuerysOwnColumns)
{
    Transaction transaction(db);
    db.insertRows("tbl_temp", {{{"tpBonID", 7}, {"tpProdName", "Suppe"}}, {{"tpBonID", 8}, {"tpProdName", "Wein"}}});
    transaction.commit();
    // Both queries have two columns, of other names and kinds; each is read more than once, and one inside another.
    const auto read = [&](const QString& sql, const char* column) {
        QStringList said;
        db.forEachOfMany(sql, {}, [&](const Row& row) { said << row[column].variant().toString(); });
        return said;
    };
    const QString byName = "SELECT tpProdName AS Name, tpBonID AS Bill FROM tbl_temp ORDER BY tpBonID";
    const QString byBill = "SELECT tpBonID * 2 AS Twice, tpProdName AS Name FROM tbl_temp ORDER BY tpBonID";
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(read(byName, "Name"), (QStringList{"Suppe", "Wein"}));
        EXPECT_EQ(read(byBill, "Twice"), (QStringList{"14", "16"}));
    }
    QStringList inside;
    db.forEachOfMany(byName, {}, [&](const Row& row) {
        inside << row["Bill"].variant().toString() + read(byBill, "Name").join(u'+');
    });
    EXPECT_EQ(inside, (QStringList{"7Suppe+Wein", "8Suppe+Wein"}));
}

TEST_P(DatabaseTest, ACopyShowsOneMomentWhileTradingGoesOn)
{
    const Id id = db.insert("tbl_temp", {{"tpProdName", "vorher"},
                                         {"tpProdPrice", 0.1 + 0.2},
                                         {"tpBonID", 5'000'000'000},
                                         {"tpDate", clock.now()},
                                         {"tpBeilage", "' ? €\n"},
                                         {"tpSitzplatz", ""},
                                         {"tpZutaten", std::nullopt}});
    Database copy;
    openMainDatabase(copy, DatabaseSource::file(home.filePath("copy.posdb")), IfMissing::Create);
    copy.observe([&](const QString& sql, const Values&) {
        if (sql == "DELETE FROM tbl_temp")
            addLine("währenddessen");
    });
    copyTables(db.source(), copy, {tableNamed("tbl_config"), tableNamed("tbl_temp")});
    EXPECT_EQ(copy.value("SELECT COUNT(*) FROM tbl_temp").integer(), 1);
    EXPECT_EQ(names(), (QStringList{"vorher", "währenddessen"}));
    const QString select =
        "SELECT tpProdPrice, tpBonID, tpDate, tpBeilage, tpSitzplatz, tpZutaten FROM tbl_temp WHERE ID = ?";
    const Values original = db.row(select, {id}).value().all();
    const Values copied = copy.row(select, {id}).value().all();
    for (std::size_t column = 0; column < original.size(); ++column) {
        EXPECT_EQ(copied[column].isNull(), original[column].isNull()) << column;
        EXPECT_EQ(copied[column].text(), original[column].text()) << column;
    }
    EXPECT_EQ(copied[1].integer(), 5'000'000'000);
    EXPECT_FALSE(copied[4].isNull()) << "an empty text is no Null";
}

} // namespace morvel
