#pragma once

#include "app/application.h"
#include "support/core/core_rig.h"
#include "support/printing/captured_devices.h"
#include "support/widgets/ui.h"

#include <memory>

namespace morvel {

/// The whole program on a temporary program folder. It is not started yet, but its database is
/// open, so a test can prepare data first: `loadSample(); login("3333"); click(window(), …);`.
class AppRig {
public:
    explicit AppRig(Engine engine = Engine::Sqlite);
    /// A further register, with a folder of its own, on the first one's database.
    AppRig(AppRig& first, int registerNumber);
    virtual ~AppRig() = default;

    /// Fills the register with the sample restaurant; its README lists the PINs.
    void loadSample();

    /// Shows the window and runs the start-up.
    void start();
    /// Ends the program without a word and starts it again on the same folder.
    void restart();
    /// Taps the PIN on the login's keypad; starts the program first when it isn't running.
    void login(const QString& pin);
    /// Chooses an entry of the office's menus by its name.
    void chooseMenu(const QString& entry);

    /// The name of the screen that fills the window: "Login", "of_mdiMain", "frmMain".
    QString currentScreen();
    QWidget* window() { return &app->window(); }
    Services& services() { return app->services(); }
    Database& db() { return services().db; }
    Settings& settings() { return services().settings; }
    Session& session() { return services().session; }

    QTemporaryDir home;
    TestClock clock;
    PresetDialogs dialogs;
    CapturedSpooler spooler;
    CapturedPorts ports;
    std::unique_ptr<ScratchDatabase> server; ///< on PostgreSQL only
    std::unique_ptr<Application> app;
    bool finished = false; ///< the program has ended itself

protected:
    Surroundings surroundings() { return {clock, dialogs, spooler, ports}; }
    /// Makes the application anew, without starting it.
    void launch();
};

} // namespace morvel
