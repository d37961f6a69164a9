#include "app/application.h"
#include "core/backup.h"
#include "core/db/connection.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/version.h"
#include "printing/devices/system_ports.h"
#include "printing/devices/system_spooler.h"
#include "widgets/dialogs/screen_dialogs.h"
#include "widgets/look/appearance.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

using namespace morvel;

namespace {

/// Only the register itself needs a display; what the other options do also works without one.
bool needsDisplay(int argc, char** argv)
{
    return std::none_of(argv + 1, argv + argc, [](std::string_view argument) {
        return argument == "--prepare" || argument == "--restore" || argument == "--help" || argument == "-h" ||
               argument == "--version" || argument == "-v";
    });
}

struct Command {
    QString home;
    QString restore; ///< the backup to restore into the folder; "" for none
};

/// Reads the command line, and ends the program after help, version or a wrong option.
Command commandLine()
{
    QCoreApplication::setApplicationName("morvel");
    QCoreApplication::setApplicationVersion(programVersion);
    const QCommandLineOption home("home", "The program folder; it is set up when missing.", "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCommandLineParser parser;
    parser.setApplicationDescription(QString("%1, a cash register for restaurants").arg(programName));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption restore("restore", "Restore a backup into the empty folder given by --home.", "FILE");
    parser.addOptions({home, {"prepare", "Set the program folder up and exit."}, restore});
    parser.process(QCoreApplication::arguments());
    if (!parser.positionalArguments().isEmpty() || parser.value(home).isEmpty() ||
        (parser.isSet(restore) && !parser.isSet(home)))
        parser.showHelp(EXIT_FAILURE);
    return {parser.value(home), parser.value(restore)};
}

/// The backup password, typed without being shown when a terminal asks for it.
QString askPassword()
{
    std::cerr << "Sicherungspasswort: " << std::flush;
    termios shown{};
    const bool terminal = ::tcgetattr(STDIN_FILENO, &shown) == 0;
    if (terminal) {
        termios hidden = shown;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    }
    std::string line;
    std::getline(std::cin, line);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &shown);
        std::cerr << '\n';
    }
    return QString::fromStdString(line);
}

int restore(const Command& command)
{
    const bool withKey = restoreBackup(command.restore, command.home, askPassword);
    const std::string home = command.home.toStdString();
    std::cerr << "Die Sicherung wurde in " << home << " zurückgespielt.\n";
    if (!withKey)
        std::cerr << "Sie war ohne Sicherungspasswort gemacht und enthält den Schlüssel der PINs nicht: Kopieren Sie "
                     "data/cipher.key der gesicherten Kasse nach "
                  << home << "/data/, bevor Sie die Kasse starten. Ohne ihn gilt keine PIN.\n";
    return EXIT_SUCCESS;
}

int prepare(const QString& home)
{
    SystemClock clock;
    const InstanceLock lock(home);
    Workplace workplace(home, clock);
    // A folder filled by a script may hold passwords in clear; they are stored hashed before anybody logs in.
    OpenDatabase(workplace.services());
    hashPasswordsInClear(workplace.services());
    rememberAdministrator(workplace.services());
    return EXIT_SUCCESS;
}

int run(const QString& home)
{
    SystemClock clock;
    ScreenDialogs dialogs;
    SystemSpooler spooler{ProgramFolder(home)};
    SystemPorts ports;
    Application application(home, {clock, dialogs, spooler, ports});
    QObject::connect(&application, &Application::finished, [] { QCoreApplication::exit(EXIT_SUCCESS); });

    // Without a window manager, as on many tills, full screen alone would not size the window.
    MainWindow& window = application.window();
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    window.activateWindow();
    QTimer::singleShot(0, &application, &Application::start);
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    ::umask(077); // whatever the program writes is its user's alone
    const bool withDisplay = needsDisplay(argc, argv);
    const std::unique_ptr<QCoreApplication> qt(withDisplay ? new QApplication(argc, argv)
                                                           : new QCoreApplication(argc, argv));
    const Command command = commandLine();
    const QString& home = command.home;
    try {
        if (!command.restore.isEmpty())
            return restore(command);
        if (!withDisplay)
            return prepare(home);
        installStyle();
        return run(home);
    } catch (const Failure& failure) {
        std::cerr << failure.what() << '\n';
        if (withDisplay)
            inform(nullptr, failure.message(), programName, MessageIcon::Error);
        return EXIT_FAILURE;
    }
}
