#pragma once

#include "core/amounts.h"
#include "core/records/customers.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace morvel {

enum class CustomerRefusal;
class BirthdayPicker;
class Devices;
class HintBox;
class PagePrinter;

/// What the customer screens print on.
struct CustomerPrinters {
    Devices& devices;
    PagePrinter& pagePrinter;
};

/// `of_frmNewKunden`: a new customer, or one of the list with their bills of a period. It lies on the customer list
/// and goes back to it.
class CustomerScreen : public ReportScreen {
    Q_OBJECT

public:
    /// `customerId` 0 for a new customer.
    CustomerScreen(const Services& services, CustomerPrinters printers, Id customerId, QWidget* parent = nullptr);

protected:
    void load() override;
    void fill(const Period& period) override;

private:
    /// A row of the bills list: a bill, the empty row or the total.
    struct BillRow {
        Id id = 0;
        QString date;
        QString number;
        QString total;
    };

    QWidget* makeForm();
    void showBillsPart(bool shown);
    void clearFields();
    void showCustomer(const Customer& customer);
    Customer entered() const;
    bool save();
    bool create(const Customer& customer);
    void showRefusal(CustomerRefusal refusal);
    void generateNumber();
    void deleteShown();
    QString printTitleName() const;
    void printOnPagePrinter();
    void printOnReceiptPrinter();

    CustomerPrinters printers;
    Id editing;
    Cents billsTotal = 0;

    HintBox* txtKundenNr;
    QComboBox* txtKFirma;
    QLineEdit* txtKKontaktperson;
    QLineEdit* txtKStrasse;
    QLineEdit* txtKPLZ;
    QLineEdit* txtKOrt;
    BirthdayPicker* birthday;
    QLineEdit* txtKRabatt;
    HintBox* txtKKarte;
    QPlainTextEdit* txtKComent;
    QLineEdit* txtKEmail;
    RowList<BillRow>* lvKundenDetails;
    QLabel* lblKDTotal;
    QWidget* billsPart;
    std::vector<QWidget*> billKeys;
    std::vector<QWidget*> printKeys;
};

/// `of_frmKundenliste`: the customers found by a text, with their discount, revenue and number of bills.
class CustomerListScreen : public OfficeScreen {
    Q_OBJECT

public:
    /// Opened for a new customer, it shows the customer screen at once and this list behind it.
    CustomerListScreen(const Services& services, CustomerPrinters printers, bool startWithNewCustomer = false,
                       QWidget* parent = nullptr);

    void shownAgain() override;

protected:
    void load() override;

private:
    void list(const QString& text);
    void openCustomer(Id customerId);

    const Services& services;
    CustomerPrinters printers;
    const bool startWithNewCustomer;
    QLineEdit* txtKKDaten;
    RowList<CustomerTotals>* LvKunden;
};

} // namespace morvel
