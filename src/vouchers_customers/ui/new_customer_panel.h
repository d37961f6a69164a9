#pragma once

#include "core/records/customers.h"

#include <QWidget>

#include <optional>

class QLayout;
class QLineEdit;

namespace morvel {

enum class CustomerRefusal;
class BirthdayPicker;
class HintBox;

/// The boxes of a new customer's number and card, which say inside themselves why a save was refused.
struct CustomerKeyBoxes {
    HintBox* number;
    HintBox* card;
};

/// A refusal that a box still shows counts again, so that its text is never stored.
std::optional<CustomerRefusal> shownRefusal(const CustomerKeyBoxes& boxes);

/// Shows the refusal in the box that it concerns, with the screen's own texts for a taken number or card.
void showCustomerRefusal(CustomerRefusal refusal, const CustomerKeyBoxes& boxes, const QString& numberTaken,
                         const QString& cardTaken);

/// Puts the next free customer number into both boxes. Throws when none is free.
void proposeCustomerNumber(const Services& services, const CustomerKeyBoxes& boxes);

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
