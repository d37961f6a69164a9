#pragma once

#include "core/records/voucher_templates.h"
#include "widgets/lists/touch_list.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace morvel {

class Keypad;
class PaymentChooser;
struct Customer;
struct Register;
struct Voucher;

/// The voucher dialog's page for selling one voucher.
class VoucherSalePage : public QWidget {
    Q_OBJECT

public:
    explicit VoucherSalePage(Register& reg, QWidget* parent = nullptr);

    /// Offers the order's customer and the operator's templates. False, after a message, when there is no template.
    bool start();
    /// Lets typing go to the amount, unless the template fixes it.
    void focusAmount();
    /// The voucher is for this customer.
    void setCustomer(const Customer& customer);

signals:
    void customerRequested();
    /// The sale is booked and printed.
    void sold();

private:
    QLayout* makeVoucherSide();
    QLayout* makePaymentSide();
    void ApplyVorlage(const VoucherTemplate& chosen);
    void toggleManualNumber();
    void forgetCustomer();

    QString manualNumber() const;
    bool acceptsNumber();
    bool acceptsCustomer();
    std::optional<Voucher> enteredVoucher();
    bool terminalHasPaid();
    void sell();

    Register& reg;
    bool intPersonal = false; ///< the template requires a customer
    Id lngGSKundenID = 0;     ///< the chosen customer's id; 0 for none

    RowList<VoucherTemplate>* LvVorlage;
    QLabel* lblValidate;
    QLineEdit* txtVon;
    QLineEdit* txtBis;
    QLineEdit* txtGSText;
    QLineEdit* txtKundeNr;
    QLabel* lblPersonal;
    QPlainTextEdit* txtKundenDaten;
    QLineEdit* txtGSNummer;
    QLineEdit* txtGSPrice;
    Keypad* keypad;
    PaymentChooser* pbZahlungsmethode;
};

} // namespace morvel
