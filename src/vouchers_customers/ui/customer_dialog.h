#pragma once

#include "core/records/customers.h"
#include "register/order_entry/ui/order_dialog.h"
#include "widgets/lists/touch_list.h"

class QLineEdit;

namespace morvel {

class CustomerCard;
class NewCustomerPanel;
class OnScreenKeyboard;
struct Register;

/// What a customer is chosen for. Only for an order does the dialog store anything.
enum class CustomerPurpose { Order = 1, Reservation = 3, VoucherSale = 4 };

/// The register's customer dialog: finds or creates a customer and hands the choice to its opener. One is made for
/// each use; it deletes itself when it closes.
class CustomerDialog : public OrderDialog {
    Q_OBJECT

public:
    /// Opens at once above whatever the order screen `host` shows.
    CustomerDialog(Register& reg, CustomerPurpose purpose, QWidget* host);

signals:
    /// The dialog has closed with this customer; for an order, customer and discount are attached by now.
    void chosen(const morvel::Customer& customer);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildSearchPanel();
    QLayout* makeSearchRow();
    QLayout* makeResults();
    QLayout* makeActionKeys();
    void connectNewCustomerPanel();
    void showKeyboard(bool on);
    void showNewCustomerPanel(bool on);
    void search(const QString& text);
    void clearResult();
    void ShowKunde(const Customer& customer);
    void takeOver();

    Register& reg;
    CustomerPurpose intKundenMode; ///< an enum
    std::optional<Customer> choice;

    QWidget* pbKundenDetails;
    QLineEdit* txtKundenKarte;
    TouchButton* cmdKeyBoard;
    QWidget* digitKeys;
    OnScreenKeyboard* keyboard;
    RowList<Customer>* lvKundenDetails;
    QLabel* lblKundenMessage;
    CustomerCard* FrameKDetails;
    NewCustomerPanel* pbNeueKunde;
};

} // namespace morvel
