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
    HappyHour = 10,
    ClosingJournal = 28,
    Staff = 35,
    VoidReasons = 41,
    PaymentMethods = 49,
    DSFinVK = 50,
    // Devices and receipts
    Hardware = 8,
    ReceiptLayout = 26,
};

/// A menu entry and the screen that it opens.
struct OfficeEntry {
    OfficeMenu menu;
    QString name; ///< of the menu entry
    QString caption;
    OfficeFormID number;
    std::function<OfficeScreen*(QWidget* parent)> makeScreen;
};

} // namespace morvel
