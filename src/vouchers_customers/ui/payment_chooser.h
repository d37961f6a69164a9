#pragma once

#include "core/records/payment_methods.h"

#include <QWidget>

class QGridLayout;

namespace morvel {

class TouchButton;

/// The box "pbZahlungsmethode": one key for each payment method. Closed, it shows the selected one only.
class PaymentChooser : public QWidget {
    Q_OBJECT

public:
    explicit PaymentChooser(QWidget* parent = nullptr);

    /// Offers these, with the first one selected. Call it once.
    void FillZahlungButtons(const std::vector<PaymentMethod>& offered);

    /// Throws when there is none to choose from.
    const PaymentMethod& selected() const;

signals:
    /// The open list needs more room.
    void openChanged(bool open);

private:
    void press(size_t index);
    void setOpen(bool open);

    std::vector<PaymentMethod> methods;
    std::vector<TouchButton*> keys;
    QGridLayout* grid;
    size_t chosen = 0;
    bool isOpen = false;
};

} // namespace morvel
