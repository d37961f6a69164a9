#include "backoffice/ui/catalogue/vat_bar.h"

#include "backoffice/ui/catalogue/vat_combo.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace morvel {
namespace {

constexpr int gap = 4;
constexpr int barHeight = 36;
constexpr int rateWidth = 66;

} // namespace

VatBar::VatBar(QWidget* parent)
    : QWidget(parent), CheckAlleArtikel(named<QCheckBox>("CheckAlleArtikel", "alle Artikel")),
      cmdTaxDone(new TouchButton("cmdTaxDone", "übernehmen")),
      CheckTaxAH(named<QCheckBox>("CheckTaxAH", "MwSt. außer Haus:")), cmbTaxAH(new VatCombo("cmbTaxAH")),
      CheckTaxIH(named<QCheckBox>("CheckTaxIH", "MwSt. im Haus:")), cmbTaxIH(new VatCombo("cmbTaxIH"))
{
    setObjectName("Frame2");
    setMinimumHeight(barHeight);
    setSizePolicy(sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(gap);
    row->addWidget(CheckAlleArtikel);
    row->addStretch();
    for (const auto& [box, combo] : {std::pair(CheckTaxAH, cmbTaxAH), std::pair(CheckTaxIH, cmbTaxIH)}) {
        row->addWidget(box);
        row->addWidget(combo);
        row->addSpacing(gap);
        combo->setFixedWidth(rateWidth);
        combo->setEnabled(false);
        connect(box, &QCheckBox::toggled, combo, &QWidget::setEnabled);
    }
    row->addWidget(cmdTaxDone);
    cmdTaxDone->setToolTip("MwSt. der markierten Artikel ändern");
    cmdTaxDone->setFocusPolicy(Qt::TabFocus);
}

void VatBar::setRates(const std::vector<VatRate>& rates)
{
    cmbTaxAH->setTax(rates);
    cmbTaxIH->setTax(rates);
}

VatChange VatBar::change() const
{
    VatChange vat;
    if (CheckTaxAH->isChecked())
        vat.takeAway = cmbTaxAH->vat();
    if (CheckTaxIH->isChecked())
        vat.eatIn = cmbTaxIH->vat();
    return vat;
}

void VatBar::clearBoxes()
{
    for (QCheckBox* box : {CheckAlleArtikel, CheckTaxAH, CheckTaxIH})
        box->setChecked(false);
}

} // namespace morvel
