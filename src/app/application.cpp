#include "app/application.h"

#include "app/database_choice.h"
#include "app/office_entries.h"
#include "app/order_screen_wiring.h"
#include "app/ui/administrator_prompt.h"
#include "app/ui/database_dialog.h"
#include "app/ui/exit_dialog.h"
#include "app/ui/first_password_screen.h"
#include "app/ui/login_screen.h"
#include "app/ui/office_window.h"
#include "app/ui/register_office.h"
#include "app/ui/reload_screen.h"
#include "backoffice/settings/register_number.h"
#include "core/db/connection.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "register/order_entry/ui/load_checks.h"
#include "register/order_entry/ui/order_screen.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/look/appearance.h"

namespace morvel {

namespace {

constexpr const char* tseTitle = "TSE...";

} // namespace

Application::Application(const QString& home, const Surroundings& outside)
    : lock(home), workplace(home, outside.clock), ownDevices(services(), outside.spooler, outside.ports)
{
    setDialogs(&mainWindow, outside.dialogs);
    connect(&mainWindow, &MainWindow::closeRequested, this, &Application::askToEnd);
    const auto warn = [this](const QString& text) { inform(&mainWindow, text, tseTitle, MessageIcon::Warning); };
    connect(&signer, &Signer::switchedOff, this, warn, Qt::QueuedConnection);
}

void Application::start()
{
    applyAppearance(appearanceOf(services().settings));
    showBackdrop();
    if (!openDatabase())
        return;
    if (!checkTse())
        return finish();
    showLogin();
}

/// Whether the program goes on, with the TSE or by the user's choice without.
bool Application::checkTse()
{
    QString problem;
    try {
        problem = signer.CheckTSEAtStart();
    } catch (const Failure& failure) {
        problem = failure.message();
    }
    if (problem.isEmpty())
        return true;
    const QString question = problem + "\n\nOhne TSE werden alle Vorgänge ohne Signatur gebucht.";
    return MsgCstm(&mainWindow, question, tseTitle, MessageIcon::Warning, 1, {"ohne TSE weiter", "Programm beenden"}) ==
           1;
}

bool Application::openDatabase()
{
    bool ownNumber = true;
    try {
        const WaitWindow splash(&mainWindow);
        PumpMessages(); // the window has only just been shown, and a server may take long to answer
        logOff(services());
        openForWork(services());
        restorePasswordWait(services());
        ownNumber = claimRegisterNumber(services());
    } catch (const Failure& failure) {
        restorePasswordWait(services()); // the database settings ask for the administrator's password
        showDatabaseSettings(failure.message());
        return false;
    }
    if (!ownNumber)
        inform(&mainWindow, numberInUseWarning(services().session.strKassenID), "Kassennummer", MessageIcon::Warning);
    return true;
}

void Application::showLogin()
{
    if (services().session.needsRestart())
        return showRestartRequest();

    // Should the database fail here, the login still appears: the next attempt connects again.
    bool firstStart = false;
    runAction(&mainWindow, [&] {
        logOff(services());
        firstStart = needsFirstPassword(services());
    });
    const auto show = [this](auto* screen) {
        connect(screen, &std::remove_pointer_t<decltype(screen)>::loggedIn, this, &Application::enter);
        connect(screen, &StartScreen::exitRequested, this, &Application::askToEnd);
        mainWindow.present(screen);
    };
    if (firstStart)
        return show(new FirstPasswordScreen(services(), &mainWindow));
    show(new Login(services(), &mainWindow));
    if (!asksForPassword(services().settings))
        runAction(&mainWindow, [this] { enter(logInWithoutPassword(services())); });
}

void Application::enter(FirstScreen screen)
{
    if (screen == FirstScreen::Office)
        showOffice();
    else
        showOrderScreen();
}

void Application::showOrderScreen()
{
    runAction(&mainWindow, [this] {
        if (!orderScreen)
            orderScreen = makeOrderScreen(*this);
        mainWindow.present(orderScreen);
        orderScreen->Load();
    });
}

bool Application::isOnOrderScreen() const
{
    return orderScreen && mainWindow.currentScreen() == orderScreen;
}

void Application::showOffice()
{
    runAction(&mainWindow, [this] {
        requireOffice(services());
        auto* office = new OfficeWindow(services(), officeEntries(*this), &mainWindow);
        connect(office, &OfficeWindow::registerRequested, this, &Application::showOrderScreen);
        connect(office, &OfficeWindow::databaseSettingsRequested, this, [this] {
            if (runAction(&mainWindow, [this] { requireDatabaseSettings(services()); }))
                showDatabaseSettings({});
        });
        connect(office, &OfficeWindow::logOffRequested, this, &Application::showLogin);
        connect(office, &OfficeWindow::exitRequested, this, &Application::showExitDialog);
        connect(office, &OfficeWindow::languageRequested, this, [this] {
            workplace.readLanguageAgain();
            showOffice();
        });
        mainWindow.present(office);
        offerVatSwitch(office, services());
        offerNewTse(office);
        reportMissingAuditLog(office);
    });
}

void Application::showRegisterOffice()
{
    runAction(&mainWindow, [this] {
        requireOffice(services());
        auto* office = new RegisterOffice(services(), registerOfficeEntries(*this), &mainWindow);
        connect(office, &RegisterOffice::registerRequested, this, &Application::showOrderScreen);
        connect(office, &RegisterOffice::officeRequested, this, &Application::showOffice);
        connect(office, &RegisterOffice::exitRequested, this, &Application::showExitDialog);
        mainWindow.present(office);
        office->load();
    });
}

/// A TSE with a serial that the journal does not know for this register waits for the administrator.
void Application::offerNewTse(QWidget* office)
{
    const QString serial = signer.unconfirmedSerial();
    if (serial.isEmpty() || !hasRight(services(), Right::Settings))
        return;
    if (!ask(office,
             "Die TSE dieser Kasse hat eine neue Seriennummer:\n" + serial +
                 "\n\nBis zur Bestätigung wird ohne Signatur gebucht. Soll diese TSE von jetzt an verwendet werden?",
             tseTitle))
        return;
    if (const QString problem = signer.confirmNewTse(); !problem.isEmpty())
        inform(office, "Die TSE ist nicht einsatzbereit:\n" + problem, tseTitle, MessageIcon::Warning);
}

void Application::reportMissingAuditLog(QWidget* office)
{
    Settings& settings = services().settings;
    const QString moment = settings.GetINIValue(setting::AuditLogMissing);
    if (moment.isEmpty() || currentPersonalId(services().session) != administratorId)
        return;
    inform(office,
           "Das Protokoll der Bedieneraktionen (data/protokol.posdb) fehlte beim Start am " + moment +
               " und wurde neu angelegt. Was vorher aufgezeichnet war, ist darin nicht enthalten.",
           "Protokoll", MessageIcon::Warning);
    settings.SetINIValue(setting::AuditLogMissing, "");
}

void Application::showRestartRequest()
{
    auto* screen = new ReloadScreen(services().session, &mainWindow);
    connect(screen, &StartScreen::exitRequested, this, &Application::finish);
    mainWindow.present(screen);
}

void Application::showBackdrop()
{
    mainWindow.present(new StartScreen("frmStart", services().session, &mainWindow));
}

void Application::showDatabaseSettings(const QString& problem)
{
    // Without a login, only the administrator may point the register elsewhere; only a register that never had
    // one may be set up by whoever stands at it.
    if (services().session.strPersonalID.isEmpty() && forgotAdministrator(services())) {
        inform(&mainWindow,
               problem + "\n\nDas Passwort des Administrators ist dieser Kasse nicht bekannt, daher lassen sich die "
                         "Datenbank-Einstellungen nicht öffnen. Bitte legen Sie die Datenbank wieder an ihren Platz "
                         "oder richten Sie die Kasse aus einer Sicherung neu ein.",
               "Datenbank-Einstellungen", MessageIcon::Error);
        return finish();
    }
    if (services().session.strPersonalID.isEmpty() && hasAdministratorCheck(services())) {
        auto* prompt = new AdministratorPrompt(services(), &mainWindow);
        connect(prompt, &Overlay::closed, prompt, &QObject::deleteLater);
        connect(prompt, &AdministratorPrompt::confirmed, this, [this, problem] { openDatabaseSettings(problem); });
        connect(prompt, &Overlay::cancelled, this, &Application::finish);
        return prompt->open();
    }
    openDatabaseSettings(problem);
}

void Application::openDatabaseSettings(const QString& problem)
{
    auto* dialog = new DatabaseDialog(services(), problem, &mainWindow);
    connect(dialog, &Overlay::closed, dialog, &QObject::deleteLater);
    connect(dialog, &DatabaseDialog::databaseChanged, this, &Application::start, Qt::QueuedConnection);
    if (!problem.isEmpty())
        connect(dialog, &Overlay::cancelled, this, &Application::finish);
    dialog->open();
}

void Application::askToEnd()
{
    if (isOnOrderScreen()) {
        runAction(orderScreen, [this] { orderScreen->btnPicExit_Click(); });
        return;
    }
    const Language& texts = services().texts;
    if (ask(&mainWindow, texts.GetLangText(Text::ExitQuestion), texts.GetLangText(Text::ExitTitle), cautiousAnswer))
        endProgram();
}

void Application::endProgram()
{
    const Settings& settings = services().settings;
    if (!usesOdbc(settings) && settings.isOn(setting::DBsave) && services().db.isOpen())
        showExitDialog();
    else
        finish();
}

void Application::showExitDialog()
{
    auto* dialog = new ExitDialog(services(), &mainWindow);
    connect(dialog, &Overlay::closed, dialog, &QObject::deleteLater);
    connect(dialog, &ExitDialog::endConfirmed, this, &Application::finish);
    dialog->open();
}

void Application::finish()
{
    // Only here is the end certain: the exit question and the backup dialog can both be declined.
    if (isOnOrderScreen())
        WriteAuswertung(services(), "abmelden Bediener " + services().session.strPersonalID);
    mainWindow.hide();
    emit finished();
}

} // namespace morvel
