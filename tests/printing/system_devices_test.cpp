#include "core/files.h"
#include "core/program_folder.h"
#include "printing/devices/system_ports.h"
#include "printing/devices/system_spooler.h"
#include "printing/update_log.h"
#include "support/core/qt_values.h"
#include "support/printing/pseudo_terminal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace morvel {
namespace {

using testing::ElementsAre;

TEST(FolderPrinter, NumbersItsJobsAcrossRestartsAndStaysInsideItsFolder)
{
    const QTemporaryDir home;
    const ProgramFolder folder(home.path());
    const QByteArray job("a\0\x81", 3);

    EXPECT_TRUE(SystemSpooler(folder).submit("folder:bon", "first"));
    SystemSpooler restarted(folder);
    EXPECT_TRUE(restarted.submit("folder:bon", job));
    for (const char* name : {"folder:", "folder:..", "folder:../data", "folder:/tmp", "folder:a\\b"})
        EXPECT_FALSE(restarted.submit(name, job)) << name;

    EXPECT_THAT(QDir(folder.path("spool/bon")).entryList(QDir::Files), ElementsAre("000001.prn", "000002.prn"));
    EXPECT_EQ(readFile(folder.path("spool/bon/000002.prn")), job);
}

TEST(FolderPrinter, IsListedAfterTheQueues)
{
    const QTemporaryDir home;
    const ProgramFolder folder(home.path());
    for (const char* name : {"spool/theke", "spool/Bon", "spool/.hidden"})
        ensureFolder(folder.path(name));
    replaceFile(folder.path("spool/notiz.txt"), "");

    EXPECT_THAT(SystemSpooler(folder).printers().filter("folder:"), ElementsAre("folder:Bon", "folder:theke"));
}

TEST(UpdateLog, KeepsWhatItHolds)
{
    const QTemporaryDir home;
    AppendUpdateLog(ProgramFolder(home.path()), "eins");
    AppendUpdateLog(ProgramFolder(home.path()), "zwei");
    EXPECT_EQ(readFile(home.filePath("backupdata/update.log")), "\r\neins\r\nzwei");
}

TEST(PortNames, MapToDeviceFiles)
{
    const std::pair<const char*, const char*> cases[] = {
        {"COM1", "/dev/ttyS0"},
        {" com12: ", "/dev/ttyS11"},
        {"LPT1:", "/dev/lp0"},
        {"/dev/ttyUSB0:", "/dev/ttyUSB0"},
        {"/dev/serial/by-path/pci-0:14", "/dev/serial/by-path/pci-0:14"},
        {"1", ""},
        {"COM0", ""},
        {"data/config.ini", ""},
    };
    for (const auto& [port, path] : cases)
        EXPECT_EQ(devicePathOf(port), path) << port;
}

TEST(SystemPort, NeverCreatesOrChangesAFile)
{
    const QTemporaryDir folder;
    replaceFile(folder.filePath("old"), "kept");
    SystemPorts ports;

    EXPECT_FALSE(ports.write(folder.filePath("old"), "x"));
    EXPECT_FALSE(ports.write(folder.filePath("new"), "x"));

    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("old"));
    EXPECT_EQ(readFile(folder.filePath("old")), "kept");
}

TEST(SystemPort, ListsCharacterDevicesByKindAndNumber)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root makes device files";
    const QTemporaryDir folder;
    ensureFolder(folder.filePath("usb"));
    for (const char* name : {"ttyUSB10", "lp1", "ttyACM0", "ttyUSB2", "usb/lp0", "lp0", "ttyS0", "lpx", "ttyUSB"})
        ASSERT_EQ(mknod(QFile::encodeName(folder.filePath(name)).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    replaceFile(folder.filePath("ttyUSB3"), "not a device");

    const QString root = folder.path();
    EXPECT_THAT(SystemPorts(root).available(), ElementsAre(root + "/lp0", root + "/lp1", root + "/usb/lp0",
                                                           root + "/ttyUSB2", root + "/ttyUSB10", root + "/ttyACM0"))
        << "a built-in line without its chip is left out";
}

class SerialLine : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(line.isOpen()); }

    PseudoTerminal line;
    const QString port = line.port;
    SystemPorts ports;
};

TEST_F(SerialLine, GetsTheVeryBytes)
{
    const QByteArray bytes = QByteArray::fromHex("1b0a000d0a0981");
    EXPECT_TRUE(ports.write(port, bytes));
    EXPECT_TRUE(ports.write(port, bytes));
    EXPECT_EQ(line.receive(2 * bytes.size()), bytes + bytes);
}

TEST_F(SerialLine, ThatTakesNothingDoesNotHoldTheScreen)
{
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(ports.write(port, QByteArray(1 << 20, 'x')));
    EXPECT_LT(waited.elapsed(), 3000);
}

} // namespace
} // namespace morvel
