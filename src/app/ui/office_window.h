#pragma once

#include "app/ui/office_entry.h"

#include <QMainWindow>

#include <vector>

class QLabel;
class QMenu;
class QStackedWidget;

namespace morvel {

class ScreenStack;
struct Services;

/// `of_mdiMain`: the back office of one operator's visit. It shows the screen that its menu opened, or one that
/// screen opened on top of itself, and is deleted when the window leaves it, so that rights and data are always read
/// anew. Its menus ask their entries' tests each time they open.
class OfficeWindow : public QMainWindow {
    Q_OBJECT

public:
    OfficeWindow(const Services& services, const std::vector<OfficeEntry>& entries, QWidget* window);
    ~OfficeWindow() override;

    /// The number of the child screen that the menu opened.
    OfficeFormID intOfficeFormID() const { return openForm; }
    /// Closes the open child screens, if each may be left; false when one stays open.
    bool UnloadOfficeForm();

    /// Opens the entry's screen in place of the open ones, if the operator holds its right and its guard agrees.
    void openScreen(const OfficeEntry& entry);

    /// Sets each menu and entry as its rights and tests say now.
    void refreshMenus();

signals:
    void registerRequested();
    void databaseSettingsRequested();
    void logOffRequested();
    /// "&Deutsch": the language file is to be read again and the office made anew in it.
    void languageRequested();
    void exitRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct MenuEntry {
        QAction* action;
        OfficeEntry entry;
        std::optional<Right> right;
    };
    struct ScreenMenu {
        QMenu* menu;
        std::vector<MenuEntry> entries;
        std::vector<QAction*> fixed; ///< entries that open no screen
    };

    void addProgramMenu();
    void addScreenMenus(const std::vector<OfficeEntry>& entries);
    void addKeyboard();
    void addStatusBar();
    void showScreen(const OfficeEntry& entry);
    void leaveFor(void (OfficeWindow::*request)());
    void refuseLiveFiles(bool refused);
    void showStatus(const QString& title, const QString& detail);

    const Services& services;
    QStackedWidget* pages;
    ScreenStack* screens;
    std::vector<ScreenMenu> menus;
    QAction* databaseEntry = nullptr;
    QLabel* panel1;
    QLabel* panel2;
    OfficeFormID openForm = OfficeFormID::None;
};

} // namespace morvel
