#pragma once

#include "vouchers_customers/customer_link.h"
#include "widgets/controls.h"

namespace morvel {

struct Services;
class TouchButton;

/// The frame "FrameKDetails": who the chosen customer is, and the discount on offer.
class CustomerCard : public Card {
    Q_OBJECT

public:
    explicit CustomerCard(QWidget* parent = nullptr);

    void showCustomer(const Services& services, const Customer& customer);
    OfferedDiscount discount() const;
    void markDiscountWrong();

private:
    void grantDiscount(bool on);

    bool granted = false;
    QLabel* lblKNr;
    QLabel* lblKAdresse;
    QLabel* lblKInfo;
    QLabel* lblComment;
    QLabel* Label2;
    QLineEdit* txtKARabatt;
    TouchButton* CheckRabatt;
};

} // namespace morvel
