#include "backoffice/ui/catalogue/vat_combo.h"

#include "backoffice/catalogue/article_input.h"
#include "core/amounts.h"

namespace morvel {

VatCombo::VatCombo(const QString& name, QWidget* parent) : QComboBox(parent)
{
    setObjectName(name);
    // Several keys share a rate; their descriptions tell them apart.
    connect(this, &QComboBox::currentIndexChanged, this,
            [this] { setToolTip(currentData(Qt::ToolTipRole).toString()); });
}

void VatCombo::setTax(const std::vector<VatRate>& vatRates, const std::optional<Vat>& vat)
{
    rates = vatRates;
    clear();
    for (const VatRate& rate : rates) {
        addItem(formatNumber(rate.vat.percent), rate.vat.key);
        setItemData(count() - 1, rate.description, Qt::ToolTipRole);
    }
    setCurrentIndex(-1);
    setCurrentIndex(vat ? placeOfVat(rates, *vat) : 0);
}

Vat VatCombo::vat() const
{
    return currentIndex() < 0 ? Vat{} : rates[currentIndex()].vat;
}

} // namespace morvel
