#include "app/ui/office_window.h"

#include "app/ui/main_window.h"
#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/version.h"
#include "register/order_entry/register.h"
#include "register/order_handling/ui/open_orders_dialog.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/office/office_screen.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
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

OfficeWindow::OfficeWindow(Register& reg, const std::vector<OfficeEntry>& entries, QWidget* window)
    : QMainWindow(window), reg(reg), services(reg), pages(new QStackedWidget(this)),
      panel1(makeLabel("StatusPanel1", {}, this)), panel2(makeLabel("StatusPanel2", {}, this))
{
    setWindowFlags(Qt::Widget);
    setObjectName("of_mdiMain");
    setWindowTitle("Office");
    setAttribute(Qt::WA_DeleteOnClose);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto* cmdKasse = new TouchButton("cmdKasse", "Zur Kasse", "register", KeyRole::Primary);
    connect(cmdKasse, &TouchButton::clicked, this, &OfficeWindow::registerRequested);
    pages->addWidget(makeHomePage(cmdKasse));
    setCentralWidget(pages);

    menuBar()->setNativeMenuBar(false);
    setColours(menuBar(), colours::chrome);
    addProgramMenu();
    addScreenMenus(entries);
    connect(addEntry(menuBar(), "mnuKasse", "Kasse"), &QAction::triggered, this, &OfficeWindow::registerRequested);
    addKeyboard();
    addStatusBar();
    TranslateForm(this, services.texts);
}

void OfficeWindow::addProgramMenu()
{
    QMenu* menu = addMenu(menuBar(), this, "mnuProgramm", " &Programm ");
    QAction* logOff = addEntry(menu, "mnuAbmelden", "&Abmelden");
    logOff->setVisible(asksForPassword(services.settings));
    connect(logOff, &QAction::triggered, this, &OfficeWindow::logOffRequested);
    connect(addEntry(menu, "mnuBeenden", "&Beenden"), &QAction::triggered, this, &OfficeWindow::exitRequested);
}

void OfficeWindow::addScreenMenus(const std::vector<OfficeEntry>& entries)
{
    for (const MenuTitle& title : menuTitles) {
        QMenu* menu = addMenu(menuBar(), this, title.name, title.caption);
        for (const OfficeEntry& entry : entries) {
            if (entry.menu != title.menu)
                continue;
            QAction* action = addEntry(menu, entry.name, entry.caption);
            connect(action, &QAction::triggered, this, [this, entry] { openScreen(entry); });
            if (entry.enabled)
                connect(menu, &QMenu::aboutToShow, action, [action, entry] { action->setEnabled(entry.enabled()); });
        }
        if (title.menu == OfficeMenu::Settings) {
            QAction* database = addEntry(menu, "mnuDatenbank", "&Datenbank");
            // A trainee must not be able to turn the real register to another database.
            database->setEnabled(!services.session.blnTrainingMode);
            connect(database, &QAction::triggered, this, &OfficeWindow::databaseSettingsRequested);
        }
        menu->setEnabled(!title.right || GetUserSetting(services, *title.right));
        menu->menuAction()->setVisible(!menu->isEmpty());
    }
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
    bar->addPermanentWidget(
        makeLabel("lblBediener", QString("%1Kasse %2  ·  Bediener: %3")
                                     .arg(training, services.session.strKassenID, GetPersonalLogin(services))));
}

void OfficeWindow::openScreen(const OfficeEntry& entry)
{
    if (entry.enabled && !entry.enabled())
        return;
    if (entry.stoppedByOpenOrders && CountOpenTische(services) > 0)
        return warnOfOpenOrders(entry);
    showScreen(entry);
}

void OfficeWindow::warnOfOpenOrders(const OfficeEntry& entry)
{
    auto* of_frmOpenOrder = new OpenOrdersDialog("of_frmOpenOrder", reg, OrderScope::AllRegisters, this);
    of_frmOpenOrder->addCloseKey("imgCancel");
    connect(of_frmOpenOrder, &Overlay::closed, of_frmOpenOrder, &QObject::deleteLater);
    connect(of_frmOpenOrder, &OpenOrdersDialog::settled, this, [this, of_frmOpenOrder, entry] {
        if (CountOpenTische(services) > 0)
            return;
        of_frmOpenOrder->dismiss();
        showScreen(entry);
    });
    of_frmOpenOrder->Load(true);
}

void OfficeWindow::showScreen(const OfficeEntry& entry)
{
    runAction(this, [&] {
        UnloadOfficeForm();
        OfficeScreen* screen = entry.makeScreen(pages);
        connect(screen, &OfficeScreen::statusChanged, this, &OfficeWindow::showStatus);
        pages->setCurrentIndex(pages->addWidget(screen));
        openForm = entry.number;
        if (entry.writesLiveFiles && services.session.blnTrainingMode)
            screen->setReadOnly("Im Trainingsmodus werden diese Einstellungen nur angezeigt: sie gehören der echten "
                                "Kasse und werden hier nicht gespeichert.");
        showStatus(screen->statusTitle(), screen->statusDetail());
        screen->open();
    });
}

void OfficeWindow::UnloadOfficeForm()
{
    if (pages->currentIndex() == homePage)
        return;
    QWidget* screen = pages->currentWidget();
    pages->removeWidget(screen);
    discard(screen);
    openForm = OfficeFormID::None;
    showStatus({}, {});
}

void OfficeWindow::showStatus(const QString& title, const QString& detail)
{
    panel1->setText(title);
    panel2->setText(detail);
}

} // namespace morvel
