#include "vouchers_customers/ui/payment_chooser.h"

#include "core/failure.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace morvel {
namespace {

constexpr int keysPerColumn = 5;

} // namespace

PaymentChooser::PaymentChooser(QWidget* parent) : QWidget(parent), grid(new QGridLayout)
{
    setObjectName("pbZahlungsmethode");
    auto* cmdTitleZahlung = new TouchButton("cmdTitleZahlung", "Zahlung", "up");
    cmdTitleZahlung->setFixedHeight(boxHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->addWidget(cmdTitleZahlung, 0, Qt::AlignBottom);
    row->addLayout(grid, 1);
    grid->setSpacing(4);
    connect(cmdTitleZahlung, &TouchButton::clicked, this, [this] { setOpen(!isOpen); });
}

void PaymentChooser::FillZahlungButtons(const std::vector<PaymentMethod>& offered)
{
    methods = offered;
    for (const PaymentMethod& method : methods) {
        const int index = int(keys.size());
        auto* key = new TouchButton(indexedName("cmdZahlungsmethode", index), method.name, this);
        key->setCheckable(true);
        key->setFixedHeight(boxHeight);
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        grid->addWidget(key, index % keysPerColumn, index / keysPerColumn);
        connect(key, &TouchButton::clicked, this, [this, index] { press(index); });
        keys.push_back(key);
    }
    setOpen(false);
}

const PaymentMethod& PaymentChooser::selected() const
{
    if (methods.empty())
        throw Failure("Es ist keine Zahlungsmethode aktiv.");
    return methods[chosen];
}

void PaymentChooser::press(size_t index)
{
    chosen = index;
    setOpen(!isOpen);
}

void PaymentChooser::setOpen(bool open)
{
    isOpen = open;
    for (size_t index = 0; index < keys.size(); ++index) {
        keys[index]->setChecked(index == chosen);
        keys[index]->setFace(index == chosen ? QColor() : colours::highlight);
        keys[index]->setVisible(open || index == chosen);
    }
    emit openChanged(open);
}

} // namespace morvel
