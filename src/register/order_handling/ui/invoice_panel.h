#pragma once

#include "register/order_handling/bill_search.h"
#include "widgets/controls.h"
#include "widgets/lists/touch_list.h"

namespace morvel {

enum class ReceiptLayout;
class BillView;
class OrderScreen;
class InvoiceSearchBar;
class ReactivationPrompt;
class TouchButton;
class VoidReasonPrompt;
struct BookedVoid;
struct Register;

/// `pbF5`: finds a finished bill, to print it again and to void or reactivate it.
class InvoicePanel : public Card {
    Q_OBJECT

public:
    enum class Mode {
        Search, ///< offers the reactivation
        Void,   ///< offers the voids; the caller has tested the right
    };

    InvoicePanel(Register& reg, OrderScreen& screen, VoidReasonPrompt& reasonPrompt);

    /// Starts afresh with today's bills. Throws.
    void prepare(Mode intFunktionMode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    /// Leaving the panel gives up the approval that opened its voids.
    void hideEvent(QHideEvent* event) override;

private:
    QLayout* makeKeys();
    void enableKeys();
    void setXabView(QDate first, QDate last);
    void listTypedDays();
    void refreshList();
    void searchByNumber();
    void showBill(Id billId);
    void reprint(ReceiptLayout layout);
    void voidLine();
    void voidBill();
    void reactivate();
    void offerPrints(const BookedVoid& booked);

    Register& reg;
    OrderScreen& screen;
    VoidReasonPrompt& reasonPrompt;
    ReactivationPrompt* reactivation;
    InvoiceSearchBar* searchBar;
    RowList<ListedBill>* lvRechList;
    BillView* view;
    TouchButton* cmdPrint = nullptr;
    TouchButton* cmdBeleg = nullptr;
    TouchButton* cmdBonreaktivieren = nullptr;
    TouchButton* cmdArtikelStorno = nullptr;
    TouchButton* cmdBonStorno = nullptr;
};

} // namespace morvel
