#include "vouchers_customers/ui/customer_card.h"

#include "core/amounts.h"
#include "vouchers_customers/customer_search.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr QColor switchedOn = colourFromNumber(32768);
constexpr QColor switchedOff = colourFromNumber(128);
constexpr int switchWidth = 72;

} // namespace

CustomerCard::CustomerCard(QWidget* parent)
    : Card(parent), lblKNr(makeHeading("lblKNr")), lblKAdresse(makeWrappedLabel("lblKAdresse")),
      lblKInfo(makeWrappedLabel("lblKInfo")), lblComment(makeWrappedLabel("lblComment")),
      Label2(makeLabel("Label2", "Rabatt:        ")), txtKARabatt(named<QLineEdit>("txtKARabatt")),
      CheckRabatt(new TouchButton("CheckRabatt"))
{
    setObjectName("FrameKDetails");
    lblKNr->setWordWrap(true);
    txtKARabatt->setAlignment(Qt::AlignRight);
    CheckRabatt->setMinimumWidth(switchWidth);
    connect(CheckRabatt, &TouchButton::clicked, this, [this] { grantDiscount(!granted); });

    auto* texts = new QWidget;
    QVBoxLayout* lines = pageColumn(texts);
    lines->addWidget(makeLabel("lblKDetails", "Kundendetails"));
    for (QLabel* label : {lblKNr, lblKAdresse, lblKInfo, lblComment})
        lines->addWidget(label);
    lines->addStretch();

    auto* column = new QVBoxLayout(this);
    column->addWidget(scrolling(texts), 1);
    column->addLayout(boxRow({Label2, txtKARabatt, CheckRabatt}));
}

void CustomerCard::showCustomer(const Services& services, const Customer& customer)
{
    lblKNr->setText("Kunden-Nr.: " + customer.number);
    lblKAdresse->setText(postalAddressOf(customer));
    lblKInfo->setText(customerInfo(services, customer));
    lblComment->setText(customer.remark);
    for (QLabel* label : {lblKAdresse, lblKInfo, lblComment})
        label->setVisible(!label->text().isEmpty());

    const bool hasDiscount = customer.discountPercent != 0;
    txtKARabatt->setText(formatNumber(customer.discountPercent));
    clearMark(txtKARabatt);
    grantDiscount(hasDiscount);
    for (QWidget* control : QWidgetList{Label2, txtKARabatt, CheckRabatt})
        control->setVisible(hasDiscount);
    show();
}

OfferedDiscount CustomerCard::discount() const
{
    return {txtKARabatt->text(), granted};
}

void CustomerCard::markDiscountWrong()
{
    markWrong(txtKARabatt);
}

void CustomerCard::grantDiscount(bool on)
{
    granted = on;
    CheckRabatt->setText(on ? "ein" : "aus");
    CheckRabatt->setFace(on ? switchedOn : switchedOff);
}

} // namespace morvel
