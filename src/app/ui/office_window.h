#pragma once

#include "app/ui/office_entry.h"

#include <QMainWindow>

#include <vector>

class QLabel;
class QStackedWidget;

namespace morvel {

class OpenOrdersDialog;
struct Register;
struct Services;

/// `of_mdiMain`: the back office of one operator's visit. It shows one child screen at a time and
/// is deleted when the window leaves it, so rights and data are always read anew.
class OfficeWindow : public QMainWindow {
    Q_OBJECT

public:
    OfficeWindow(Register& reg, const std::vector<OfficeEntry>& entries, QWidget* window);

    /// The number of the open child screen.
    OfficeFormID intOfficeFormID() const { return openForm; }
    /// Closes the open child screen, if there is one.
    void UnloadOfficeForm();

signals:
    void registerRequested();
    void databaseSettingsRequested();
    void logOffRequested();
    void exitRequested();

private:
    void addProgramMenu();
    void addScreenMenus(const std::vector<OfficeEntry>& entries);
    void addKeyboard();
    void addStatusBar();
    void openScreen(const OfficeEntry& entry);
    void showScreen(const OfficeEntry& entry);
    /// In place of the screen: the orders of all registers, to be settled before it opens.
    void warnOfOpenOrders(const OfficeEntry& entry);
    void showStatus(const QString& title, const QString& detail);

    Register& reg;
    const Services& services;
    QStackedWidget* pages;
    QLabel* panel1;
    QLabel* panel2;
    OfficeFormID openForm = OfficeFormID::None;
};

} // namespace morvel
