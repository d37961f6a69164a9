#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace morvel {

class OfficeScreen;

/// The menus of the back office that open screens. One without entries is not shown.
enum class OfficeMenu { Articles, Customers, Reports, ImportExport, Settings };

/// The numbers of the back office's child screens.
enum class OfficeFormID {
    None = 0,
    Articles = 1,
    Ingredients = 5,
    SideDishes = 7,
    TableGrid = 9,
    HappyHour = 10,
    ClosingJournal = 28,
    FloorPlans = 30,
    Staff = 35,
    VoidReasons = 41,
    PaymentMethods = 49,
    DSFinVK = 50,
};

/// A menu entry and the screen that it opens.
struct OfficeEntry {
    OfficeMenu menu;
    QString name; ///< of the menu entry
    QString caption;
    OfficeFormID number;
    std::function<OfficeScreen*(QWidget* parent)> makeScreen;
    /// Asked each time its menu opens, so that a switch saved meanwhile acts at once; none is always enabled.
    std::function<bool()> enabled = {};
    /// While this register has open orders, the screen does not open: they are shown to be settled first.
    bool stoppedByOpenOrders = false;
    /// It writes the live register's files, so in training it opens with its save keys disabled.
    bool writesLiveFiles = false;
};

} // namespace morvel
