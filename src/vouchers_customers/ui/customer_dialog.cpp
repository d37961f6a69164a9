#include "vouchers_customers/ui/customer_dialog.h"

#include "core/records/staff.h"
#include "register/order_entry/register.h"
#include "vouchers_customers/customer_search.h"
#include "vouchers_customers/ui/customer_card.h"
#include "vouchers_customers/ui/dialog_parts.h"
#include "vouchers_customers/ui/new_customer_panel.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/keypad.h"
#include "widgets/input/on_screen_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int searchFontSize = 16;

QWidget* makeDigitKeys(QLineEdit* target, TouchButton* cmdZStern)
{
    auto* keypad = new Keypad(
        digitRows("cmdZ", {{{"cmdZ0", "0", KeypadKey::Kind::Text, 2}, {"cmdZClear", "C", KeypadKey::Kind::Clear}}}));
    keypad->setTarget(target);
    setFontSize(keypad, keypadFontSize, QFont::Bold);
    auto* keys = new QWidget;
    QVBoxLayout* column = pageColumn(keys);
    column->addWidget(keypad, 1);
    column->addLayout(actionRow({cmdZStern}));
    return keys;
}

} // namespace

CustomerDialog::CustomerDialog(Register& reg, CustomerPurpose purpose, QWidget* host)
    : OrderDialog("frmKunden", reg.settings, host), reg(reg), intKundenMode(purpose),
      pbKundenDetails(named<QWidget>("pbKundenDetails")), txtKundenKarte(named<QLineEdit>("txtKundenKarte")),
      cmdKeyBoard(new TouchButton("cmdKeyBoard", {}, "keyboard")), keyboard(makeKeyboardFor(pbKundenDetails)),
      lvKundenDetails(new RowList<Customer>("lvKundenDetails", {{"Kunden", listedNameOf, SortMode::Text, 1}})),
      lblKundenMessage(makeWrappedLabel("lblKundenMessage", "Ihre Kundennummer wurde nicht gefunden.")),
      FrameKDetails(new CustomerCard), pbNeueKunde(new NewCustomerPanel(reg))
{
    addCloseKey("cmdKundenAbrechen");
    body()->addWidget(pbKundenDetails);
    body()->addWidget(pbNeueKunde);
    buildSearchPanel();
    connectNewCustomerPanel();
    TranslateForm(this, reg.texts);
    connect(this, &Overlay::closed, this, &QObject::deleteLater);

    clearResult();
    showKeyboard(false);
    pbNeueKunde->hide();
    open();
    showNewCustomerPanel(false);
}

void CustomerDialog::resizeEvent(QResizeEvent*)
{
    fitDialogFont(this);
}

void CustomerDialog::buildSearchPanel()
{
    QVBoxLayout* column = pageColumn(pbKundenDetails);
    column->addLayout(makeSearchRow());
    column->addLayout(makeResults(), 5);
    column->addWidget(keyboard, 4);
    column->addLayout(makeActionKeys());
}

QLayout* CustomerDialog::makeSearchRow()
{
    setFontSize(txtKundenKarte, searchFontSize);
    cmdKeyBoard->setCheckable(true);
    connect(txtKundenKarte, &QLineEdit::textChanged, this, &CustomerDialog::search);
    connect(cmdKeyBoard, &TouchButton::clicked, this, &CustomerDialog::showKeyboard);
    connect(keyboard, &OnScreenKeyboard::cancelled, this, [this] { showKeyboard(false); });
    return boxRow({makeLabel("Label1", "Kunden-Nr. / Karte / Name:"), txtKundenKarte, cmdKeyBoard});
}

QLayout* CustomerDialog::makeResults()
{
    auto* cmdZStern = new TouchButton("cmdZStern", "alle anzeigen", "users");
    digitKeys = makeDigitKeys(txtKundenKarte, cmdZStern);
    lblKundenMessage->setAlignment(Qt::AlignCenter);
    setFontSize(lblKundenMessage, searchFontSize);
    connect(cmdZStern, &TouchButton::clicked, this, [this] { search(allCustomers); });
    connect(lvKundenDetails, &TouchList::rowChosen, this,
            [this](int row) { runAction(this, [&] { ShowKunde(lvKundenDetails->rows()[row]); }); });

    auto* found = new QWidget;
    auto* results = new QHBoxLayout(found);
    results->setContentsMargins({});
    for (QWidget* part : QWidgetList{lvKundenDetails, lblKundenMessage, FrameKDetails}) {
        part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        results->addWidget(part, 1);
    }
    auto* row = new QHBoxLayout;
    digitKeys->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    row->addWidget(digitKeys, 2);
    row->addWidget(found, 5);
    return row;
}

QLayout* CustomerDialog::makeActionKeys()
{
    auto* cmdNeuKunde = new TouchButton("cmdNeuKunde", "neuer Kunde", "plus", KeyRole::Plain, pbKundenDetails);
    auto* cmdBarOK = new TouchButton("cmdBarOK", "übernehmen", "check", KeyRole::Confirm);
    cmdNeuKunde->hide();
    runAction(parentWidget(), [&] { cmdNeuKunde->setVisible(hasRight(reg, Right::Customers)); });
    connect(cmdNeuKunde, &TouchButton::clicked, this, [this] { showNewCustomerPanel(true); });
    onTap(cmdBarOK, this, [this] { takeOver(); });
    return actionRow({cmdNeuKunde, cmdBarOK});
}

void CustomerDialog::connectNewCustomerPanel()
{
    connect(pbNeueKunde, &NewCustomerPanel::cancelled, this, [this] { showNewCustomerPanel(false); });
    connect(pbNeueKunde, &NewCustomerPanel::created, this, [this](const Customer& customer) {
        showNewCustomerPanel(false);
        showKeyboard(false);
        clearResult();
        ShowKunde(customer);
    });
}

void CustomerDialog::showKeyboard(bool on)
{
    cmdKeyBoard->setChecked(on);
    digitKeys->setVisible(!on);
    keyboard->setVisible(on);
    keyboard->setTarget(txtKundenKarte);
}

void CustomerDialog::showNewCustomerPanel(bool on)
{
    setTitle(on ? "Neuer Kunde" : "Kunden");
    pbKundenDetails->setVisible(!on);
    pbNeueKunde->setVisible(on);
    if (on)
        pbNeueKunde->ClearNeuKundeFields();
    else
        txtKundenKarte->setFocus();
}

void CustomerDialog::search(const QString& text)
{
    clearResult();
    runAction(this, [&] {
        lvKundenDetails->setRows(SearchKunden(reg.db, text));
        const std::vector<Customer>& hits = lvKundenDetails->rows();
        lblKundenMessage->setVisible(hits.empty() && !text.isEmpty());
        lvKundenDetails->setVisible(hits.size() > 1);
        if (hits.size() == 1)
            ShowKunde(hits.front());
    });
}

void CustomerDialog::clearResult()
{
    choice.reset();
    lvKundenDetails->setRows({});
    for (QWidget* part : QWidgetList{lvKundenDetails, lblKundenMessage, FrameKDetails})
        part->hide();
}

void CustomerDialog::ShowKunde(const Customer& customer)
{
    choice.reset(); // should the details fail to load, they belong to nobody
    FrameKDetails->showCustomer(reg, customer);
    choice = customer;
}

void CustomerDialog::takeOver()
{
    if (!choice)
        return cancel();
    if (intKundenMode == CustomerPurpose::Order) {
        if (!FrameKDetails->discount().percent())
            return FrameKDetails->markDiscountWrong();
        linkCustomer(reg, *choice, FrameKDetails->discount());
    }
    dismiss();
    emit chosen(*choice);
}

} // namespace morvel
