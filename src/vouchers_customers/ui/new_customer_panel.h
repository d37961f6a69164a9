#pragma once

#include "core/records/customers.h"

#include <QWidget>

class QLayout;
class QLineEdit;

namespace morvel {

enum class CustomerRefusal;
class BirthdayPicker;
class HintBox;

/// The panel "pbNeueKunde": the form for a new customer above the on-screen keyboard.
class NewCustomerPanel : public QWidget {
    Q_OBJECT

public:
    explicit NewCustomerPanel(const Services& services, QWidget* parent = nullptr);

    /// Empties the form and starts at the number.
    void ClearNeuKundeFields();

signals:
    void created(const morvel::Customer& customer);
    void cancelled();

private:
    QLayout* makeForm();
    Customer entered() const;
    void generateNumber();
    void save();
    void showRefusal(CustomerRefusal refusal);

    const Services& services;
    HintBox* txtKundenNr;
    HintBox* txtKKarte;
    QLineEdit* txtKFirma;
    QLineEdit* txtKKontaktperson;
    QLineEdit* txtKStrasse;
    QLineEdit* txtKPLZ;
    QLineEdit* txtKOrt;
    QLineEdit* txtKRabatt;
    QLineEdit* txtKComent;
    BirthdayPicker* birthday;
};

} // namespace morvel
