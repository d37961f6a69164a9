#include "core/db/connection.h"
#include "faults/ledger.h"
#include "faults/trader_process.h"
#include "support/core/core_rig.h"
#include "support/core/sample.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <iostream>

namespace morvel {
namespace {

constexpr int longestDelayMicroseconds = 30'000;

class Kills : public testing::Test {
protected:
    Kills()
    {
        // Closed again, so that no connection of ours keeps a log alive which the trader would have to recover.
        SystemClock clock;
        Workplace workplace(home.path(), clock);
        OpenDatabase(workplace.services());
        loadSample(workplace.services());
    }

    /// Looks at a copy, which leaves the recovery of the folder itself to the next start.
    void expectNothingLost()
    {
        const QTemporaryDir copy;
        for (const QString name : {"db_source.posdb", "db_source.posdb-wal", "protokol.posdb", "protokol.posdb-wal"})
            QFile::copy(home.filePath("data/" + name), copy.filePath(name));
        Database db;
        for (const char* name : {"protokol.posdb", "db_source.posdb"}) {
            db.open(DatabaseSource::file(copy.filePath(name)));
            EXPECT_EQ(db.value("PRAGMA integrity_check").text(), "ok") << name;
        }
        ledger.expectKeptBy(db);
    }

    QTemporaryDir home;
    Ledger ledger;
};

TEST_F(Kills, LoseNoConfirmedSaleAndLeaveNothingHalfDone)
{
    QRandomGenerator random(faultSeed(0));
    const int kills = faultSetting("MORVEL_FAULT_KILLS", 8);
    int startUpMicroseconds = 0;
    for (int round = 1; round <= kills && !HasFailure(); ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        QElapsedTimer running;
        running.start();
        TraderProcess trader(home.path(), faultSeed(round), TraderProcess::Role::Closer);
        if (round % 8 == 4) {
            QThread::usleep(random.bounded(startUpMicroseconds)); // amid the recovery from the kill before
        } else {
            trader.await("");
            startUpMicroseconds = static_cast<int>(running.nsecsElapsed() / 1000);
            trader.await("", random.bounded(25));
            QThread::usleep(random.bounded(longestDelayMicroseconds));
        }
        trader.kill();
        EXPECT_THAT(trader.linesOf("failed"), testing::IsEmpty());
        ledger.add(trader.report());
        expectNothingLost();
    }

    TraderProcess last(home.path(), faultSeed(kills + 1), TraderProcess::Role::Closer);
    last.await("billed");
    last.await("closed");
    last.finish();
    ledger.add(last.report());
    expectNothingLost();
    std::cout << qPrintable(ledger.summary()) << '\n';
}

} // namespace
} // namespace morvel
