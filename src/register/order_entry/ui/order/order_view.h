#pragma once

#include "core/db/value.h"
#include "register/order_entry/entry_state.h"
#include "register/order_entry/ui/frame_geometry.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

namespace morvel {

enum class PrinterGroup;
enum class Right;
struct Article;
struct ArticleChoice;
struct OrderKeys;
struct OrderLine;
struct OrderRow;
struct Register;
class CataloguePanel;
class ArticleDetailsDialog;
class PriceDialog;
class KeyboardPanel;
class OrderList;
class PluPanel;

/// The order view "frameM2": the open order's list with the keys that book and change its lines. Keys whose work
/// lies in a higher folder only send a signal. Its dialogs cover its parent, so give it the screen's frame.
/// The public functions throw when the database fails: call them inside `runAction`.
class OrderView : public QWidget {
    Q_OBJECT

public:
    explicit OrderView(Register& reg, QWidget* parent = nullptr);
    ~OrderView() override;

    /// Reads the settings, colours and VAT keys anew and clears the entry state.
    void Load();
    /// Tells it the frame, by which keys and columns grow.
    void LayoutOrderView(const FrameGeometry& geometry);

    /// Shows the food or drink keys, closes the on-screen keyboard and rebuilds the order list.
    void showCategories(PrinterGroup group);
    /// Rebuilds the list from the open order and selects its last row; with no order open, empties it.
    void populateWare();
    /// The same after a void; a line that is left stays selected.
    void showAfterVoid();
    /// Forgets typed digits, armed quantity, seat and course, and closes PLU entry, keyboard and dialogs.
    void clearEntryState();
    /// The details and talon-text keys wait for the next selection.
    void disableLineDialogKeys();

    bool hasRows() const;
    /// The selected row of the list, valid until the list changes; null for none.
    const OrderRow* selectedRow() const;
    /// Does nothing without a selected line, or while the keyboard or a dialog is shown.
    void setSeatOfSelectedLine(int digit);
    bool detailsOpen() const;

signals:
    void saldoRequested();       ///< cmdSaldo
    void interimBillRequested(); ///< cmdZwRechnung
    void billRequested();        ///< cmdRechnung
    void splitRequested();       ///< cmdBestellSplitt2, with rows in the list
    void moveRequested();        ///< cmdTischUmbuchen, with rows in the list; the right is the receiver's to test
    void customerRequested();    ///< cmdNewKunde while no customer is attached
    void voucherRequested();     ///< cmdGutschein2
    /// cmdArtDelete on a line or on its talon text; the right is the receiver's to test.
    void deleteRequested(const morvel::OrderRow& row);
    /// The minus key on a line that was sent; the right has been tested.
    void unitVoidRequested(const morvel::OrderLine& line);
    /// The action is to run only if the operator holds the right, or somebody who holds it types a password.
    void rightNeeded(morvel::Right right, const std::function<void()>& action);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // order_view.cpp
    void connectHandOvers();
    void arrange();
    void showEntryState();
    void enableKeys();
    bool mayChangeOrder();

    // order_view_booking.cpp
    void connectBookingKeys();
    void typeDigit(const QString& digit);
    void pressQuantityKey();
    void pressArticleKey(Id articleNumber);
    void bookByPlu(const QString& plu, double quantity);
    void askPrice(const ArticleChoice& choice);
    void OpenBeilageOrShowLine(const Article& article, const OrderLine& line);
    void saveFreeItem();
    void addTextLine(const QString& text);
    void disarmQuantity();

    // order_view_editing.cpp
    void connectEditingKeys();
    void editSelectedLine(const std::function<void(const OrderLine&)>& edit);
    void raiseQuantity();
    void lowerQuantity();
    void pressSeatKey();
    void pressCourseKey();
    void pressHappyHourKey();
    void pressCustomerKey();
    void saveTalonText(const QString& text);

    Register& reg;
    FrameGeometry frame;
    EntryState entry;
    OrderList* list;
    CataloguePanel* catalogue;
    std::unique_ptr<OrderKeys> keys;
    PluPanel* pbPlu;
    KeyboardPanel* picBoxKeyboard;
    PriceDialog* priceKeypad;
    ArticleDetailsDialog* details;
};

} // namespace morvel
