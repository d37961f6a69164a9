#include "app/ui/office_window.h"

#include "app/database_choice.h"
#include "app/ui/main_window.h"
#include "core/plain_text.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/version.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/office/office_screen.h"
#include "widgets/office/screen_stack.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>

namespace morvel {
namespace {

struct MenuTitle {
    OfficeMenu menu;
    const char* name;
    const char* caption;
    std::optional<Right> right;
};

constexpr MenuTitle menuTitles[] = {
    {OfficeMenu::Articles, "mnuArtikel", "  &Artikel   ", Right::Articles},
    {OfficeMenu::Customers, "mnuKunden", " &Kundenverwaltung ", Right::Customers},
    {OfficeMenu::Reports, "mnuBerichte", " &Berichte ", std::nullopt},
    {OfficeMenu::ImportExport, "mnuImportExport", " &Import/Export ", std::nullopt},
    {OfficeMenu::Settings, "mnuEinstellungen", " &Einstellungen ", Right::Settings},
};

constexpr int homePage = 0;

/// The line over a screen that training keeps from saving.
constexpr const char* trainingLine = "Trainingsmodus: Diese Einstellungen gehören zur echten Kasse. Sie können sie "
                                     "ansehen, aber nicht speichern.";

QAction* addEntry(QWidget* menu, const QString& name, const QString& caption)
{
    auto* action = named<QAction>(name, caption, menu);
    menu->addAction(action);
    return action;
}

QMenu* addMenu(QMenuBar* bar, QWidget* owner, const QString& name, const QString& caption)
{
    auto* menu = named<QMenu>(name, caption, owner);
    bar->addMenu(menu);
    return menu;
}

/// What the office shows while no screen is open.
QWidget* makeHomePage(TouchButton* cmdKasse)
{
    auto* page = named<QWidget>("pbHome");
    QLabel* lblProgram = makeLabel("lblProgram", QString("%1 Office").arg(programName));
    setFontSize(lblProgram, 22, QFont::Bold);
    cmdKasse->setFontSize(14);
    cmdKasse->setMinimumSize(230, 58);

    auto* column = new QVBoxLayout(page);
    column->setSpacing(12);
    column->addStretch();
    column->addWidget(new IconLabel("logo", 88, page->palette().color(QPalette::Highlight)), 0, Qt::AlignHCenter);
    column->addWidget(lblProgram, 0, Qt::AlignHCenter);
    column->addWidget(makeLabel("lblHint", "Wählen Sie oben im Menü, was Sie bearbeiten möchten."), 0,
                      Qt::AlignHCenter);
    column->addSpacing(18);
    column->addWidget(cmdKasse, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

} // namespace

OfficeWindow::OfficeWindow(const Services& services, const std::vector<OfficeEntry>& entries, QWidget* window)
    : QMainWindow(window), services(services), pages(new QStackedWidget(this)), screens(new ScreenStack),
      panel1(makeLabel("StatusPanel1", {}, this)), panel2(makeLabel("StatusPanel2", {}, this))
{
    setWindowFlags(Qt::Widget);
    setObjectName("of_mdiMain");
    setWindowTitle("Office");
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto* cmdKasse = new TouchButton("cmdKasse", "Zur Kasse", "register", KeyRole::Primary);
    connect(cmdKasse, &TouchButton::clicked, this, [this] { leaveFor(&OfficeWindow::registerRequested); });
    pages->addWidget(makeHomePage(cmdKasse));
    pages->addWidget(screens);
    setCentralWidget(pages);
    connect(screens, &ScreenStack::statusChanged, this, &OfficeWindow::showStatus);
    connect(screens, &ScreenStack::topChanged, this, [this] {
        pages->setCurrentIndex(screens->top() ? 1 : homePage);
        if (!screens->top())
            openForm = OfficeFormID::None;
    });

    menuBar()->setNativeMenuBar(false);
    setColours(menuBar(), colours::chrome);
    addProgramMenu();
    addScreenMenus(entries);
    connect(addEntry(menuBar(), "mnuKasse", "Kasse"), &QAction::triggered, this,
            [this] { leaveFor(&OfficeWindow::registerRequested); });
    addKeyboard();
    addStatusBar();
    TranslateForm(this, services.texts);
    menuBar()->installEventFilter(this);
    refreshMenus();
    // The office opens on its start page.
    for (const OfficeEntry& entry : entries) {
        if (entry.number == OfficeFormID::Start)
            openScreen(entry);
    }
}

OfficeWindow::~OfficeWindow()
{
    refuseLiveFiles(false);
}

/// In training the screens see the live register's settings and data files, which the training database's copy does
/// not replace; so they refuse to be written.
void OfficeWindow::refuseLiveFiles(bool refused)
{
    for (WriteRefusal* files : {&services.settings.writeRefusal(), &services.folder.writeRefusal()}) {
        if (refused)
            files->refuse(trainingLine);
        else
            files->allow();
    }
}

void OfficeWindow::addProgramMenu()
{
    QMenu* menu = addMenu(menuBar(), this, "mnuProgramm", " &Programm ");
    QAction* logOff = addEntry(menu, "mnuAbmelden", "&Abmelden");
    logOff->setVisible(asksForPassword(services.settings));
    connect(logOff, &QAction::triggered, this, [this] { leaveFor(&OfficeWindow::logOffRequested); });
    connect(addEntry(menu, "mnuDeutsch", "&Deutsch"), &QAction::triggered, this,
            [this] { leaveFor(&OfficeWindow::languageRequested); });
    connect(addEntry(menu, "mnuBeenden", "&Beenden"), &QAction::triggered, this,
            [this] { leaveFor(&OfficeWindow::exitRequested); });
}

void OfficeWindow::addScreenMenus(const std::vector<OfficeEntry>& entries)
{
    for (const MenuTitle& title : menuTitles) {
        ScreenMenu screenMenu{addMenu(menuBar(), this, title.name, title.caption), {}, {}};
        QMenu* menu = screenMenu.menu;
        for (const OfficeEntry& entry : entries) {
            if (entry.menu != title.menu)
                continue;
            QAction* action = addEntry(menu, entry.name, entry.caption);
            connect(action, &QAction::triggered, this, [this, entry] { openScreen(entry); });
            screenMenu.entries.push_back({action, entry, entry.right.within(title.right)});
        }
        if (title.menu == OfficeMenu::Settings) {
            databaseEntry = addEntry(menu, "mnuDatenbank", "&Datenbank");
            connect(databaseEntry, &QAction::triggered, this, [this] {
                if (runAction(this, [this] { requireDatabaseSettings(services); }))
                    leaveFor(&OfficeWindow::databaseSettingsRequested);
            });
            screenMenu.fixed.push_back(databaseEntry);
        }
        connect(menu, &QMenu::aboutToShow, this, &OfficeWindow::refreshMenus);
        menus.push_back(std::move(screenMenu));
    }
}

void OfficeWindow::refreshMenus()
{
    const std::optional<Operator> person = loggedInOperator(services);
    if (databaseEntry)
        databaseEntry->setEnabled(!services.session.blnTrainingMode && holdsRight(person, Right::Settings));
    for (const ScreenMenu& menu : menus) {
        bool anyShown = false;
        bool anyEnabled = false;
        for (const MenuEntry& entry : menu.entries) {
            const bool shown = !entry.entry.shown || entry.entry.shown();
            const bool enabled = shown && mayEnter(person, entry.entry, entry.right);
            entry.action->setVisible(shown);
            entry.action->setEnabled(enabled);
            anyShown = anyShown || shown;
            anyEnabled = anyEnabled || enabled;
        }
        for (QAction* action : menu.fixed) {
            anyShown = anyShown || action->isVisible();
            anyEnabled = anyEnabled || (action->isVisible() && action->isEnabled());
        }
        menu.menu->setEnabled(anyEnabled);
        menu.menu->menuAction()->setVisible(anyShown);
    }
}

bool OfficeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Before a menu opens by mouse or keyboard, so that its own state is current too.
    const QEvent::Type type = event->type();
    if (watched == menuBar() && (type == QEvent::MouseButtonPress || type == QEvent::ShortcutOverride))
        refreshMenus();
    return QMainWindow::eventFilter(watched, event);
}

void OfficeWindow::addKeyboard()
{
    TouchButton* cmdTastatur = PopupKeyboard::addTo(this);
    cmdTastatur->setFace(blend(colours::chrome, colours::white, 0.12));
    menuBar()->setFixedHeight(menuBar()->sizeHint().height()); // the screens have no room to spare
    auto* corner = new QWidget;
    corner->setFixedHeight(menuBar()->height());
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 4, 10, 4);
    row->addWidget(cmdTastatur);
    menuBar()->setCornerWidget(corner);
}

void OfficeWindow::addStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName("StatusBar1");
    bar->setSizeGripEnabled(false);
    bar->setContentsMargins(8, 2, 8, 2);
    setColours(bar, services.session.blnTrainingMode ? colours::highlight : colours::chrome);
    // Permanent, as passing over a menu hides the others.
    bar->addPermanentWidget(panel1);
    bar->addPermanentWidget(panel2, 1);
    panel2->setIndent(18);

    const QString training = services.session.blnTrainingMode ? "Trainingsmodus  ·  " : "";
    bar->addPermanentWidget(makeLabel(
        "lblBediener", QString("%1Kasse %2  ·  Bediener: %3")
                           .arg(training, services.session.strKassenID, oneLine(GetPersonalLogin(services)))));
}

void OfficeWindow::openScreen(const OfficeEntry& entry)
{
    std::optional<Right> right = entry.right.within(std::nullopt);
    for (const ScreenMenu& menu : menus) {
        for (const MenuEntry& known : menu.entries) {
            if (known.action->objectName() == entry.name)
                right = known.right;
        }
    }
    enter(services, this, entry, right, [this, entry] { showScreen(entry); });
}

void OfficeWindow::showScreen(const OfficeEntry& entry)
{
    if (!UnloadOfficeForm())
        return;
    const bool training = services.session.blnTrainingMode;
    refuseLiveFiles(training);
    OfficeScreen* screen = entry.makeScreen(screens);
    if (training && entry.makeScreen.writesLiveFiles)
        screen->lockSaving(trainingLine);
    openForm = entry.number;
    // Queued, so that the screen's action ends before the screen goes.
    connect(
        screen, &OfficeScreen::logOffNeeded, this, [this] { leaveFor(&OfficeWindow::logOffRequested); },
        Qt::QueuedConnection);
    screens->push(screen);
}

bool OfficeWindow::UnloadOfficeForm()
{
    return screens->clear();
}

void OfficeWindow::leaveFor(void (OfficeWindow::*request)())
{
    if (!UnloadOfficeForm())
        return;
    refuseLiveFiles(false);
    emit(this->*request)();
}

void OfficeWindow::showStatus(const QString& title, const QString& detail)
{
    panel1->setText(title);
    panel2->setText(detail);
}

} // namespace morvel
