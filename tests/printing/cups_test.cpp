#include "core/files.h"
#include "core/setting_keys.h"
#include "printing/devices.h"
#include "printing/devices/cups_spooler.h"
#include "printing/devices/system_ports.h"
#include "printing/devices/system_spooler.h"
#include "printing/ui/device_screen.h"
#include "printing/ui/page_printer.h"
#include "support/core/core_rig.h"
#include "support/core/qt_values.h"
#include "support/printing/pseudo_terminal.h"
#include "support/widgets/ui.h"
#include "widgets/office/screen_stack.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace morvel {
namespace {

using namespace std::chrono_literals;

constexpr int longWaitMs = 30000;

/// A free port on loopback. Connections to it succeed, but nothing is ever answered.
class Listener {
public:
    Listener()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(server, generic, size) == 0 && listen(server, 8) == 0 &&
                    getsockname(server, generic, &size) == 0);
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(server); }

    /// All that the next connection sends.
    QByteArray receive() const
    {
        if (!becomesReadable(server))
            return {};
        const int connection = accept(server, nullptr, nullptr);
        QByteArray bytes;
        for (char byte = 0; becomesReadable(connection) && read(connection, &byte, 1) == 1;)
            bytes += byte;
        close(connection);
        return bytes;
    }

    int port = 0;

private:
    static bool becomesReadable(int descriptor)
    {
        pollfd readable{descriptor, POLLIN, 0};
        return poll(&readable, 1, longWaitMs) > 0;
    }

    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

/// A print server of the test's own, with two raw queues that lead to `printer`.
class PrivateCups : public testing::Test {
protected:
    void SetUp() override
    {
        const QString program = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/bin"});
        ASSERT_FALSE(program.isEmpty()) << "the package cups is missing";
        writeConfiguration();
        cupsd.start(program, {"-f", "-c", folder.filePath("cupsd.conf"), "-s", folder.filePath("cups-files.conf")});
    }

    ~PrivateCups() override
    {
        cupsSetServer(nullptr);
        cupsd.terminate();
        cupsd.waitForFinished();
    }

    void writeConfiguration()
    {
        // Started by root, the server runs its back ends as another user.
        QFile::setPermissions(folder.path(), QFile::permissions(folder.path()) | QFile::ExeGroup | QFile::ExeOther);
        ensureFolder(folder.filePath("spool/tmp"));
        const auto write = [&](const QString& name, const QString& text) {
            replaceFile(folder.filePath(name), text.toUtf8());
        };
        write("cupsd.conf", QString("Listen 127.0.0.1:%1\nBrowsing No\nWebInterface No\n").arg(port));
        write("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                         "TempDir %1/spool/tmp\nAccessLog %1/log\nErrorLog %1/log\nPageLog %1/log\n"
                                         "Printcap %1/printcap\n")
                                     .arg(folder.path()));
        const QString queue = "<%1 %2>\nDeviceURI socket://127.0.0.1:%3/?snmp=false\nAccepting Yes\n</%1>\n";
        write("printers.conf", queue.arg("DefaultPrinter", "Küche").arg(printer.port) +
                                   queue.arg("Printer", longName).arg(printer.port));
    }

    const QString longName = "Laserdrucker_im_Buero_hinter_der_Theke";
    QTemporaryDir folder;
    Listener printer;
    const int port = Listener().port;
    QProcess cupsd;
};

TEST_F(PrivateCups, RawQueuePassesEveryByteOn)
{
    QByteArray job;
    for (int byte = 0; byte < 256; ++byte)
        job += static_cast<char>(byte);
    CupsSpooler spooler({"127.0.0.1", port, 20s});

    bool taken = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken = taken || spooler.submit("Küche", job); }, longWaitMs))
        << cupsd.readAllStandardError().data();

    EXPECT_EQ(printer.receive(), job);
    EXPECT_FALSE(spooler.submit("theke; true", job));
}

TEST_F(PrivateCups, ListsItsQueuesAndNamesItsDefault)
{
    CupsSpooler spooler({"127.0.0.1", port, 20s});
    ASSERT_TRUE(QTest::qWaitFor([&] { return spooler.printers().size() == 2; }, longWaitMs));
    EXPECT_EQ(spooler.printers(), QStringList({"Küche", longName}));
    EXPECT_EQ(spooler.defaultPrinter(), "Küche");
}

TEST_F(PrivateCups, PagePrinterFollowsTheDefaultUntilTheDialogChoosesByFullName)
{
    cupsSetServer(qPrintable(QString("127.0.0.1:%1").arg(port)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QPrinterInfo::availablePrinterNames().contains(longName); }, longWaitMs));
    PagePrinter pagePrinter;
    {
        TemporaryDefaultPrinter change(pagePrinter);
        EXPECT_TRUE(change.SetPrinterAsDefault(longName));
        EXPECT_EQ(pagePrinter.device().printerName(), longName);
    }
    EXPECT_NE(pagePrinter.device().printerName(), longName);

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        dialog->findChild<QComboBox*>("printers")->setCurrentText(longName);
        dialog->accept();
    });
    QWidget screen;
    EXPECT_TRUE(pagePrinter.ShowPrinterDialog(&screen));
    EXPECT_TRUE(TemporaryDefaultPrinter(pagePrinter).SetPrinterAsDefault("Küche"));
    EXPECT_EQ(pagePrinter.device().printerName(), longName);
}

/// The device settings on this machine's own spooler and ports, with a pseudo-terminal for the display.
class DevicesOnCups : public PrivateCups, public CoreRig {
protected:
    void SetUp() override
    {
        PrivateCups::SetUp();
        ASSERT_TRUE(display.isOpen());
        cupsSetServer(qPrintable(QString("127.0.0.1:%1").arg(port)));
    }

    PseudoTerminal display;
};

TEST_F(DevicesOnCups, EveryTestArrivesByteForByteAndARefusalIsSaid)
{
    SystemSpooler spooler(services.folder);
    SystemPorts ports;
    Devices devices(services, spooler, ports);
    ASSERT_TRUE(QTest::qWaitFor([&] { return devices.printers().contains(longName); }, longWaitMs));
    PagePrinter pagePrinter;
    std::optional<TemporaryDefaultPrinter> defaultChoice;
    PresetDialogs dialogs;
    ScreenStack stack;
    dialogs.attachTo(&stack);
    showScreen(&stack);
    auto* screen = new DeviceScreen(services, devices, pagePrinter, defaultChoice);
    stack.push(screen);
    EXPECT_EQ(textOf(screen, "cboPrinters"), "Küche");

    choose(screen, "cboPrinters", longName);
    click(screen, "btnNextSettings");
    QWidget* dialog = findControl(screen, "frmPortSettings");
    choose(dialog, "cboxBonprinter", "Epson TM88");
    click(dialog, "cmdPrinterLoad");
    click(dialog, "cmdTest3");
    EXPECT_EQ(printer.receive(), QByteArray::fromHex("1b401b3d011d564200"));
    click(dialog, "OK");
    click(dialog, "Cancel");
    setChecked(screen, "chbCashDrawPortGesamt", true);
    setChecked(screen, "chbCashDrawPort", true);
    click(screen, "cmdPrintSettingsSave");
    EXPECT_EQ(settings.GetINIValue(setting::BonPrinter), longName);
    click(screen, "cmdCashDrawTest");
    EXPECT_EQ(printer.receive(), QByteArray::fromHex("1b401b3d011b70003c78"));

    click(screen, "cmdTab2");
    setChecked(screen, "chbKAPort", true);
    control<QComboBox>(screen, "cboPrinters3")->setEditText(display.port);
    click(screen, "cmdPrintSettingsSave");
    settings.SetINIValue(setting::CDisplayTextBefore, "Hallo");
    click(screen, "cmdKATest");
    EXPECT_EQ(display.receive(13), QByteArray("\r\n\x1b=\x02\r\n\r\n\x0cHallo", 13));

    click(screen, "cmdTab1");
    cupsd.terminate();
    cupsd.waitForFinished();
    click(screen, "cmdBondruckerTest");
    EXPECT_EQ(dialogs.last().prompt, "Der Drucker wurde nicht erkannt.");
}

TEST(SilentCups, IsWaitedForOnceAndNeverGetsTheSlip)
{
    const Listener stalled;
    CupsSpooler spooler({"127.0.0.1", stalled.port, 1500ms});
    QElapsedTimer waited;
    waited.start();

    for (int job = 0; job < 4; ++job)
        EXPECT_FALSE(spooler.submit("Küche", "2 x Schnitzel"));

    EXPECT_LT(waited.elapsed(), 5000);
    EXPECT_FALSE(stalled.receive().contains("Schnitzel"));
}

TEST(SilentCups, GivesEmptyListsWithinItsPatience)
{
    const Listener stalled;
    CupsSpooler spooler({"127.0.0.1", stalled.port, 1500ms});
    QElapsedTimer waited;
    waited.start();

    EXPECT_TRUE(spooler.printers().isEmpty());
    EXPECT_EQ(spooler.defaultPrinter(), "");
    EXPECT_LT(waited.elapsed(), 3000);
}

} // namespace
} // namespace morvel
