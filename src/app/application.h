#pragma once

#include "app/instance_lock.h"
#include "app/login.h"
#include "app/ui/main_window.h"
#include "core/workplace.h"
#include "fiscal/tse/signer.h"
#include "printing/devices.h"
#include "printing/ui/page_printer.h"
#include "register/order_entry/register.h"

#include <QObject>

#include <optional>

namespace morvel {

class Dialogs;
class OrderScreen;

/// The world outside the program. The real one comes from `main`; tests bring their own.
struct Surroundings {
    Clock& clock;
    Dialogs& dialogs;
    Spooler& spooler;
    Ports& ports;
};

/// One running register: its program folder, its window, and the ways between the screens.
class Application : public QObject {
    Q_OBJECT

public:
    /// Throws, having destroyed nothing, when the program folder is in use or can't be used.
    Application(const QString& home, const Surroundings& outside);

    /// Opens the database and leads to the login, or to whatever has to come before it.
    void start();

    Services& services() { return workplace.services(); }
    Till& till() { return ownRegister; }
    Register& cashRegister() { return ownRegister; }
    Devices& devices() { return ownDevices; }
    PagePrinter& pagePrinter() { return ownPagePrinter; }
    /// Made when a screen first makes a printer the default; it holds until the program ends.
    std::optional<TemporaryDefaultPrinter>& defaultPrinterChoice() { return ownDefaultChoice; }
    MainWindow& window() { return mainWindow; }

    /// Logs the operator off. At the refresh limit it shows the restart window instead.
    void showLogin();
    /// Shows the order screen, loaded anew: after a login, and on the return from the office.
    void showOrderScreen();
    void showOffice();
    void showRegisterOffice();
    void showRestartRequest();
    void offerNewTse(QWidget* office);
    void reportMissingAuditLog(QWidget* office);
    /// Ends the program, by way of the backup dialog where the settings ask for it. The caller has asked the user.
    void endProgram();

signals:
    /// The program is over; nothing is left to save.
    void finished();

private:
    bool openDatabase();
    bool checkTse();
    void enter(FirstScreen screen);
    void showBackdrop();
    void showDatabaseSettings(const QString& problem);
    void openDatabaseSettings(const QString& problem);
    void showExitDialog();
    bool isOnOrderScreen() const;
    void askToEnd();
    void finish();

    InstanceLock lock;
    Workplace workplace;
    Devices ownDevices;
    PagePrinter ownPagePrinter;
    std::optional<TemporaryDefaultPrinter> ownDefaultChoice; // after the page printer, which it refers to
    Signer signer{services()};
    OpenOrder openOrder;
    Register ownRegister{{services(), signer}, ownDevices, openOrder};
    OrderScreen* orderScreen = nullptr; ///< made at its first turn; the window owns it
    MainWindow mainWindow;              // last, so that the screens go before what they refer to
};

} // namespace morvel
