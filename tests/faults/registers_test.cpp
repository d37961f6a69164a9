#include "closing/closing_run.h"
#include "core/db/connection.h"
#include "core/setting_keys.h"
#include "faults/ledger.h"
#include "faults/private_server.h"
#include "faults/trader_process.h"
#include "support/core/core_rig.h"

#include <QFile>

#include <iostream>
#include <list>

namespace morvel {
namespace {

using testing::IsEmpty;

constexpr int registerCount = 4;

/// Four registers on one server, each a process with a folder and a TSE of its own. The first closes days.
class FourRegisters : public testing::Test {
protected:
    void SetUp() override
    {
        if (!ScratchDatabase::serverAvailable())
            GTEST_SKIP() << "no PostgreSQL";
    }

    void openOn(const DatabaseSource& source)
    {
        storeSource(office.services, source);
        OpenDatabase(office.services);
        office.loadSample();
        for (int number = 1; number <= registerCount; ++number) {
            CoreRig& folder = folders.emplace_back(office, number);
            folder.settings.SetINIValues({{setting::Folder, "tse"},
                                          {setting::BonPrinter, "folder:bon"},
                                          {setting::KuechenPrinter, "folder:kueche"},
                                          {setting::ThekePrinter, "folder:theke"}});
            // The registers of one restaurant share the key file, as the PINs are hashed with it.
            const QString key = folder.home.filePath("data/cipher.key");
            QFile::remove(key);
            QFile::copy(office.home.filePath("data/cipher.key"), key);
            traders.emplace_back(folder.home.path(), faultSeed(number),
                                 number == 1 ? TraderProcess::Role::Closer : TraderProcess::Role::Waiter);
        }
    }

    void awaitAll(const QString& step)
    {
        for (TraderProcess& trader : traders)
            trader.await(step);
    }

    void finishAndExpectNothingLost()
    {
        Ledger ledger;
        for (TraderProcess& trader : traders) {
            trader.finish();
            ledger.add(trader.report());
        }
        office.clock.set(QDateTime::currentDateTime());
        RunZAbschlag(office.services, ClosingPlace::Office);
        EXPECT_FALSE(office.db.exists("SELECT ID FROM tbl_bestellungen WHERE Zabschlag = 0"));
        ledger.expectKeptBy(office.db);
        std::cout << qPrintable(ledger.summary()) << '\n';
    }

    CoreRig office;
    std::list<CoreRig> folders;
    std::list<TraderProcess> traders;
};

TEST_F(FourRegisters, RaceForTablesAndVouchersWhileOneClosesTheDay)
{
    const ScratchDatabase database;
    openOn(database.source());
    awaitAll("billed");
    traders.front().await("closed", faultSetting("MORVEL_FAULT_CLOSINGS", 4));
    finishAndExpectNothingLost();
    for (const TraderProcess& trader : traders)
        EXPECT_THAT(trader.linesOf("failed"), IsEmpty()) << "who loses a race is told why, not shown a database error";
}

TEST_F(FourRegisters, GoOnWhenTheServerIsBack)
{
    PrivateServer server;
    openOn(server.source());
    awaitAll("billed");
    for (int left = faultSetting("MORVEL_FAULT_RESTARTS", 2); left > 0; --left) {
        server.stop(left % 2 == 0 ? PrivateServer::Stop::Crash : PrivateServer::Stop::Orderly);
        awaitAll("failed");
        server.start();
        awaitAll("billed");
    }
    finishAndExpectNothingLost();
}

} // namespace
} // namespace morvel
