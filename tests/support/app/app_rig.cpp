#include "support/app/app_rig.h"

#include "core/db/connection.h"
#include "core/setting_keys.h"
#include "support/core/sample.h"

#include <QAction>
#include <QMenu>

namespace morvel {

AppRig::AppRig(Engine engine)
{
    launch();
    settings().SetINIValue(setting::Folder, "tse");
    if (engine == Engine::PostgreSql) {
        server = std::make_unique<ScratchDatabase>();
        storeSource(services(), server->source());
    }
    OpenDatabase(services());
}

AppRig::AppRig(AppRig& first, int registerNumber)
{
    launch();
    session().strKassenID = QString::number(registerNumber);
    settings().SetINIValues(
        {{setting::KassenID, session().strKassenID}, {setting::DBNetzwerk, "1"}, {setting::Folder, "tse"}});
    storeSource(services(), configuredSource(first.services()));
    OpenDatabase(services());
}

void AppRig::launch()
{
    app.reset();
    finished = false;
    app = std::make_unique<Application>(home.path(), surroundings());
    QObject::connect(app.get(), &Application::finished, [this] { finished = true; });
}

void AppRig::loadSample()
{
    morvel::loadSample(services());
}

void AppRig::start()
{
    showScreen(window());
    app->start();
    settle();
}

void AppRig::restart()
{
    launch();
    start();
}

void AppRig::login(const QString& pin)
{
    if (currentScreen().isEmpty())
        start();
    QWidget* screen = findControl(window(), "Login");
    for (const QChar digit : pin)
        click(screen, QString("cmd") + digit);
    click(screen, "cmdOK");
}

void AppRig::chooseMenu(const QString& entry)
{
    auto* action = findControl(window(), "of_mdiMain")->findChild<QAction*>(entry);
    auto* menu = action ? qobject_cast<QMenu*>(action->parent()) : nullptr;
    if (menu)
        emit menu->aboutToShow(); // as when the user opens it
    if (!action || !action->isEnabled() || !action->isVisible() || (menu && !menu->isEnabled()))
        throw std::runtime_error("the menu entry " + entry.toStdString() + " is missing or disabled");
    action->trigger();
    settle();
}

QString AppRig::currentScreen()
{
    const QWidget* screen = app->window().currentScreen();
    return screen ? screen->objectName() : QString();
}

} // namespace morvel
