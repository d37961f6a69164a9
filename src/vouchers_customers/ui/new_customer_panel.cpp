#include "vouchers_customers/ui/new_customer_panel.h"

#include "core/amounts.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "vouchers_customers/customer_creation.h"
#include "vouchers_customers/ui/birthday_picker.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "vouchers_customers/ui/hint_box.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/on_screen_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace morvel {

std::optional<CustomerRefusal> shownRefusal(const CustomerKeyBoxes& boxes)
{
    if (boxes.number->showsHint())
        return CustomerRefusal::NumberTaken;
    if (boxes.card->showsHint())
        return CustomerRefusal::CardTaken;
    return std::nullopt;
}

void showCustomerRefusal(CustomerRefusal refusal, const CustomerKeyBoxes& boxes, const QString& numberTaken,
                         const QString& cardTaken)
{
    switch (refusal) {
    case CustomerRefusal::NumberMissing: return markWrong(boxes.number, "Geben Sie die Kundennummer ein.");
    case CustomerRefusal::NumberTaken: return boxes.number->showHint(numberTaken, colours::wrongValue);
    case CustomerRefusal::CardTaken: return boxes.card->showHint(cardTaken, colours::wrongValue);
    }
}

void proposeCustomerNumber(const Services& services, const CustomerKeyBoxes& boxes)
{
    const QString number = GetNextKundenNr(services);
    if (number.isEmpty())
        throw Failure("Es ist keine Kundennummer mehr frei.");
    for (HintBox* box : {boxes.number, boxes.card}) {
        box->setText(number);
        clearMark(box);
    }
}

NewCustomerPanel::NewCustomerPanel(const Services& services, QWidget* parent)
    : QWidget(parent), services(services), txtKundenNr(new HintBox("txtKundenNr")), txtKKarte(new HintBox("txtKKarte")),
      txtKFirma(makeEntryBox("txtKFirma")), txtKKontaktperson(makeEntryBox("txtKKontaktperson", 99)),
      txtKStrasse(makeEntryBox("txtKStrasse", 99)), txtKPLZ(makeEntryBox("txtKPLZ", 12)),
      txtKOrt(makeEntryBox("txtKOrt", 80)), txtKRabatt(makeEntryBox("txtKRabatt")),
      txtKComent(makeEntryBox("txtKComent", 255)), birthday(new BirthdayPicker(services.clock.now().date()))
{
    setObjectName("pbNeueKunde");
    txtKundenNr->setMaxLength(50);
    txtKKarte->setMaxLength(50);
    auto* cmdAbbrechen = new TouchButton("cmdAbbrechen", "zurück", "back");
    auto* cmdKSave = new TouchButton("cmdKSave", "speichern", "save", KeyRole::Primary);
    OnScreenKeyboard* keyboard = makeKeyboardFor(this);

    QVBoxLayout* column = pageColumn(this);
    column->addLayout(makeForm());
    column->addStretch();
    column->addWidget(keyboard, 1);
    column->addLayout(actionRow({cmdAbbrechen, cmdKSave}));

    connect(keyboard, &OnScreenKeyboard::cancelled, this, &NewCustomerPanel::cancelled);
    connect(cmdAbbrechen, &TouchButton::clicked, this, &NewCustomerPanel::cancelled);
    onTap(cmdKSave, this, [this] { save(); });
}

QLayout* NewCustomerPanel::makeForm()
{
    auto* cmdKNrGenerator = new TouchButton("cmdKNrGenerator", "generieren");
    onTap(cmdKNrGenerator, this, [this] { generateNumber(); });

    auto* form = new QGridLayout;
    form->setVerticalSpacing(4);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    const auto add = [form](int row, int side, const QString& label, std::initializer_list<QWidget*> controls) {
        form->addWidget(makeLabel("lbl" + (*controls.begin())->objectName(), label), row, 2 * side);
        QHBoxLayout* boxes = boxRow(controls);
        form->addLayout(boxes, row, 2 * side + 1);
        return boxes;
    };
    birthday->setObjectName("Geburtstag");
    add(0, 0, "K-Nummer *:", {txtKundenNr, cmdKNrGenerator});
    add(0, 1, "Kundenkarte:", {txtKKarte});
    add(1, 0, "Anrede:", {txtKFirma});
    add(1, 1, "Name:", {txtKKontaktperson});
    add(2, 0, "Straße:", {txtKStrasse});
    add(2, 1, "PLZ / Ort:", {txtKPLZ, txtKOrt})->setStretch(1, 2);
    add(3, 0, "Geburtstag:", {birthday});
    add(3, 1, "Rabatt (%):", {txtKRabatt});
    form->addWidget(makeLabel("lbltxtKComent", "Bemerkung:"), 4, 0);
    form->addLayout(boxRow({txtKComent}), 4, 1, 1, 3);
    return form;
}

void NewCustomerPanel::ClearNeuKundeFields()
{
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->clear();
        clearMark(box);
    }
    birthday->setDate({});
    txtKundenNr->setFocus();
}

Customer NewCustomerPanel::entered() const
{
    return {.number = txtKundenNr->text(),
            .salutation = txtKFirma->text(),
            .name = txtKKontaktperson->text(),
            .street = txtKStrasse->text(),
            .postcode = txtKPLZ->text(),
            .town = txtKOrt->text(),
            .card = txtKKarte->text(),
            .discountPercent = parseAmount(txtKRabatt->text()).value_or(0),
            .remark = txtKComent->text(),
            .birthday = birthday->date()};
}

void NewCustomerPanel::generateNumber()
{
    proposeCustomerNumber(services, {txtKundenNr, txtKKarte});
    txtKFirma->setFocus();
}

void NewCustomerPanel::save()
{
    if (const std::optional<CustomerRefusal> refusal = shownRefusal({txtKundenNr, txtKKarte}))
        return showRefusal(*refusal);
    Customer customer = entered();
    const auto outcome = createCustomer(services, customer);
    if (const auto* refusal = std::get_if<CustomerRefusal>(&outcome))
        return showRefusal(*refusal);
    customer.id = std::get<Id>(outcome);
    emit created(customer);
}

void NewCustomerPanel::showRefusal(CustomerRefusal refusal)
{
    showCustomerRefusal(refusal, {txtKundenNr, txtKKarte},
                        services.texts.GetLangText(Text::RegisterCustomerNumberTaken),
                        services.texts.GetLangText(Text::RegisterCustomerCardTaken));
}

} // namespace morvel
