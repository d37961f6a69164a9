// What the operator sees when the disk is full or the server is gone, and that work goes on afterwards.

#include "core/db/connection.h"
#include "core/files.h"
#include "core/setting_keys.h"
#include "faults/full_disk.h"
#include "faults/private_server.h"
#include "printing/devices/folder_spooler.h"
#include "support/app/app_rig.h"
#include "support/core/database_checks.h"
#include "support/fiscal/journal_check.h"

#include <QDir>

#include <map>

namespace morvel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

MATCHER_P(Says, text, "")
{
    return arg.contains(text);
}

/// In the database's words or in Qt's.
auto saysDiskIsFull()
{
    return testing::AnyOf(Says("Der Datenträger ist voll."), Says("Kein freier Speicherplatz"));
}

std::map<QString, QByteArray> filesIn(const QDir& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        files[name] = readFile(folder.filePath(name));
    return files;
}

class TroubledProgram : public RigTest<AppRig> {
protected:
    void tap(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            click(window(), key);
    }

    void seatGuests()
    {
        login("3333");
        tap({"btn(3)", "cmdCat1(1)", "cmdArtikel(1)"});
    }

    qint64 countOf(const QString& rows) { return db().value("SELECT COUNT(*) FROM " + rows).integer(); }
};

class OnAFullDisk : public TroubledProgram {
protected:
    OnAFullDisk() { loadSample(); }

    /// Taps the key with room for no write, then for one and so on, until `done`. Each tap before that must give the
    /// message, change and print nothing, and leave the input as `expectInput` wants it. The last one runs out of room
    /// just after its work is stored.
    void tapUntilThereIsRoom(const char* key, const std::function<bool()>& done,
                             const std::function<void()>& expectInput)
    {
        const QStringList rows = contentOf(db());
        const QStringList audited = services().audit.actions();
        const QByteArray config = readFile(services().folder.path("data/config.ini"));
        spooler.take();
        for (int room = 0; !HasFailure(); room += 1 + room / 10) {
            SCOPED_TRACE("room for " + std::to_string(room) + " writes");
            {
                const FullDisk disk(room);
                click(window(), key);
            }
            if (done()) {
                EXPECT_GT(room, 0) << "the disk was never full";
                return;
            }
            EXPECT_THAT(dialogs.takePrompts(), ElementsAre(saysDiskIsFull()));
            EXPECT_EQ(contentOf(db()), rows);
            EXPECT_EQ(services().audit.actions(), audited);
            EXPECT_EQ(readFile(services().folder.path("data/config.ini")), config);
            EXPECT_THAT(spooler.jobs, IsEmpty());
            expectInput();
        }
    }

    void expectAllSigned()
    {
        EXPECT_EQ(countOf("TSE_Transaktionen WHERE TSE_TA_SIG = ''"), 0);
        expectSoundJournal(db());
    }
};

TEST_F(OnAFullDisk, ABookingKeepsItsQuantity)
{
    seatGuests();
    tap({"cmd10key(3)", "cmdMenge"});
    const QString armed = textOf(window(), "cmdMenge");
    tapUntilThereIsRoom(
        "cmdArtikel(2)", [&] { return countOf("tbl_temp") > 1; },
        [&] {
            EXPECT_EQ(textOf(window(), "cmdMenge"), armed);
            EXPECT_THAT(rowsOf(window(), "LvWare"), SizeIs(1));
        });
    tap({"cmdArtikel(3)"});
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    EXPECT_THAT(rowsOf(window(), "LvWare"), SizeIs(3));
    EXPECT_EQ(countOf("tbl_temp WHERE tpProdVol > 1"), 1);
    EXPECT_THAT(services().audit.actions(), Contains(Says("gebucht Artikel")).Times(3));
    expectAllSigned();
}

TEST_F(OnAFullDisk, ASaldoTellsWhetherTheKitchenHasItsSlip)
{
    seatGuests();
    const auto send = [this] {
        const FullDisk disk;
        tap({"cmdSaldo"});
        return dialogs.takePrompts();
    };
    const QString kitchen = settings().GetINIValue(setting::KuechenPrinter);
    spooler.refuse(kitchen);
    EXPECT_THAT(send(), ElementsAre(AllOf(Says("Küche wurde nicht gedruckt"), saysDiskIsFull())));
    spooler.accept(kitchen);
    EXPECT_THAT(send(), ElementsAre(AllOf(Says("Küche wurde bereits gedruckt"), saysDiskIsFull())));
    EXPECT_THAT(spooler.jobs, SizeIs(1));
}

TEST_F(OnAFullDisk, APaymentKeepsMarksCashAndTip)
{
    seatGuests();
    tap({"cmdArtikel(2)", "cmdRechnung"});
    clickRow(window(), "MSFlexDefault", 0);
    type(window(), "txtBar", "50");
    type(window(), "txtTrinkgeld", "2");
    const auto input = [this] {
        return QStringList{textOf(window(), "lblTotal"), textOf(window(), "txtBar"), textOf(window(), "txtTrinkgeld")};
    };
    const QStringList entered = input();
    tapUntilThereIsRoom(
        "cmdBonPrint", [&] { return countOf("tbl_bestellungen") > 0; }, [&] { EXPECT_EQ(input(), entered); });
    EXPECT_EQ(countOf("tbl_bestellungen WHERE Gegeben = 50 AND Trinkgeld = 2"), 1);
    EXPECT_THAT(spooler.jobs, SizeIs(1));

    tap({"cmdBonPrint"});
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    EXPECT_EQ(countOf("tbl_temp"), 0);
    expectAllSigned();
}

TEST_F(OnAFullDisk, AClosingIsMadeWholeOrNotAtAll)
{
    settings().SetINIValue(setting::ZProtokol, "0");
    seatGuests();
    tap({"cmdRechnung", "cmdBonPrint", "btn(4)", "cmdCat1(1)", "cmdArtikel(1)", "btnPic5", "cmdZAb"});
    tapUntilThereIsRoom(
        "cmdStart", [&] { return countOf("tbl_zabschlag") > 0; },
        [&] { EXPECT_TRUE(isEnabled(window(), "cmdStart")); });
    EXPECT_THAT(dialogs.takePrompts(), Contains("Der Z-Abschlag wurde erfolgreich erstellt."));
    EXPECT_EQ(countOf("tbl_bestellungen WHERE Zabschlag = 1"), 1);

    tap({"btn(4)", "cmdRechnung", "cmdBonPrint"});
    EXPECT_EQ(countOf("tbl_bestellungen WHERE Zabschlag = 0"), 1);
    expectAllSigned();
}

TEST_F(OnAFullDisk, TheSettingsStayAsTheyWere)
{
    const QString samePlace = "./" + settings().GetINIValue(setting::DBPath);
    login("2222");
    chooseMenu("mnuDatenbank");
    type(window(), "txtDBPath", samePlace);
    tapUntilThereIsRoom(
        "cmdDBSave", [&] { return settings().GetINIValue(setting::DBPath) == samePlace; },
        [&] { EXPECT_EQ(textOf(window(), "txtDBPath"), samePlace); });
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    restart();
    seatGuests();
    expectAllSigned();
}

TEST_F(OnAFullDisk, AnExportLeavesTheEarlierOneAlone)
{
    seatGuests();
    tap({"cmdRechnung", "cmdBonPrint", "btnLogoff"});
    login("2222");
    chooseMenu("mnuDSFinVK");
    const QTemporaryDir target;
    const auto exportWith = [&](std::optional<int> room) {
        dialogs.answer("OK");
        tap({"cmdExportAll"});
        std::optional<FullDisk> disk;
        dialogs.answer("Ok", [&] { // the closing has been made
            if (room)
                disk.emplace(*room);
        });
        dialogs.answerPath(target.path());
        tap({"cmdStart"});
        return dialogs.last().prompt;
    };
    const QString success = exportWith({});
    const auto earlier = filesIn(target.path());
    ASSERT_THAT(earlier, SizeIs(22));

    for (const int room : {0, 1, 12, 21}) {
        EXPECT_THAT(exportWith(room), saysDiskIsFull()) << room;
        EXPECT_TRUE(filesIn(target.path()) == earlier) << room;
    }
    EXPECT_EQ(exportWith({}), success);
    EXPECT_FALSE(filesIn(target.path()) == earlier);
    expectAllSigned();
}

TEST_F(OnAFullDisk, AFolderPrinterKeepsNoPieceOfAJob)
{
    const QTemporaryDir spool;
    FolderSpooler printers(spool.path());
    const FullDisk disk;
    EXPECT_FALSE(printers.submit("bon", "1 x Pils"));
    EXPECT_THAT(filesIn(spool.filePath("bon")), IsEmpty());
}

using WithoutItsServer = TroubledProgram;

TEST_F(WithoutItsServer, TheRegisterSaysSoAndGoesOnWithoutARestart)
{
    if (!ScratchDatabase::serverAvailable())
        GTEST_SKIP() << "no PostgreSQL";
    PrivateServer ownServer;
    storeSource(services(), ownServer.source());
    OpenDatabase(services());
    loadSample();
    seatGuests();
    const auto tapDuringOutage = [&](const char* key) {
        ownServer.stop(PrivateServer::Stop::Orderly);
        for (int taps = 0; taps < 2; ++taps) { // on the dead connection, then without one
            tap({key});
            EXPECT_THAT(dialogs.takePrompts(), ElementsAre(Says("Datenbankserver"))) << key;
        }
        ownServer.start();
        tap({key});
        EXPECT_THAT(dialogs.takePrompts(), IsEmpty()) << key;
    };

    tapDuringOutage("cmdArtikel(2)");
    tap({"cmdRechnung"});
    type(window(), "txtBar", "50");
    tapDuringOutage("cmdBonPrint");
    tapDuringOutage("btn(4)");

    // An outage between two taps is not even noticed.
    ownServer.stop(PrivateServer::Stop::Crash);
    ownServer.start();
    tap({"cmdCat1(1)", "cmdArtikel(1)"});
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
    EXPECT_EQ(countOf("tbl_bestellungen WHERE Gegeben = 50"), 1);
    EXPECT_EQ(countOf("tbl_vwaren"), 2);
    EXPECT_EQ(countOf("tbl_temp"), 1);
    EXPECT_THAT(spooler.jobs, SizeIs(1));
    expectSoundJournal(db());
}

} // namespace
} // namespace morvel
