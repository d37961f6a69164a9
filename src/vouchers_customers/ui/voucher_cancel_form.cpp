#include "vouchers_customers/ui/voucher_cancel_form.h"

#include "core/records/payment_methods.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "vouchers_customers/ui/hint_box.h"
#include "widgets/controls.h"
#include "widgets/input/on_screen_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace morvel {

VoucherCancelForm::VoucherCancelForm(Keyboard keyboard, QWidget* parent)
    : QWidget(parent), ComboZahlung(named<QComboBox>("ComboZahlung")), txtDescr(new HintBox("txtDescr"))
{
    setObjectName("FrameDescr");
    auto* form = new QGridLayout;
    form->addWidget(makeLabel("lblZahlung", "Zahlungsmethode"), 0, 0);
    form->addLayout(boxRow({ComboZahlung}), 0, 1);
    form->addWidget(makeLabel("lblDescr", "Bemerkung"), 1, 0);
    form->addLayout(boxRow({txtDescr}), 1, 1);
    form->setColumnStretch(1, 1);
    auto* cmdGSSave = new TouchButton("cmdGSSave", "stornieren", "undo", KeyRole::Danger);
    QVBoxLayout* column = pageColumn(this);
    column->addLayout(form);
    if (keyboard == Keyboard::Own) {
        OnScreenKeyboard* keys = makeKeyboardFor(this);
        column->addWidget(keys, 1);
        connect(keys, &OnScreenKeyboard::cancelled, this, &VoucherCancelForm::cancelled);
    } else {
        column->addStretch();
    }
    column->addLayout(actionRow({cmdGSSave}));

    connect(txtDescr, &HintBox::tapped, txtDescr, &QLineEdit::clear);
    connect(cmdGSSave, &TouchButton::clicked, this, &VoucherCancelForm::confirm);
}

void VoucherCancelForm::start(Database& db)
{
    fillCombo(ComboZahlung, comboEntries(activePaymentMethods(db), &PaymentMethod::id, &PaymentMethod::name),
              "- Wählen Sie aus -");
    clearMark(ComboZahlung);
    txtDescr->clear();
    txtDescr->setFocus();
}

void VoucherCancelForm::confirm()
{
    if (txtDescr->showsHint() || txtDescr->text().trimmed().isEmpty())
        return txtDescr->showHint("Bitte geben Sie hier den Grund der Stornierung ein.", colours::missingValue);
    if (currentId(ComboZahlung) == 0)
        return markWrong(ComboZahlung, "Wählen Sie, wie der Betrag ausgezahlt wird.");
    emit confirmed(txtDescr->text(), ComboZahlung->currentText());
}

} // namespace morvel
