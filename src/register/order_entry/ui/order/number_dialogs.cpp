#include "register/order_entry/ui/order/number_dialogs.h"

#include "register/order_entry/line_edits.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/amount_box.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

using enum KeypadKey::Kind;

constexpr QSize dialogSize{330, 500};
constexpr int entryFontSize = 22;

} // namespace

NumberDialog::NumberDialog(const QString& name, const QString& title, const KeypadRows& lastRows, QWidget* host)
    : Overlay(name, host), txtCalculator(named<QLineEdit>("txtCalculator")), lblSubject(makeLabel("lblSubject"))
{
    setTitle(title);
    addCloseKey("imgCancel");
    setCardSize(dialogSize);
    lblSubject->setWordWrap(true);
    txtCalculator->setAlignment(Qt::AlignRight);
    setFontSize(txtCalculator, entryFontSize, QFont::Bold);
    auto* keypad = new Keypad(digitRows("cmd", lastRows));
    body()->addWidget(lblSubject);
    body()->addWidget(txtCalculator);
    body()->addWidget(keypad, 1);

    connect(keypad, &Keypad::typed, this, &NumberDialog::type);
    connect(keypad, &Keypad::cleared, this, [this] {
        clearMark(txtCalculator);
        txtCalculator->clear();
    });
    connect(keypad, &Keypad::confirmed, this, &NumberDialog::confirm);
    connect(this, &Overlay::enterPressed, this, &NumberDialog::confirm);
}

void NumberDialog::start(const QString& subject)
{
    lblSubject->setText(subject);
    clearMark(txtCalculator);
    txtCalculator->clear();
    open();
    txtCalculator->setFocus();
}

void NumberDialog::type(const QString& text)
{
    const QString entry = txtCalculator->text();
    clearMark(txtCalculator);
    if (text == "-")
        txtCalculator->setText(text + entry);
    else
        txtCalculator->setText(entry.trimmed() == "0" ? text : entry + text);
}

PriceDialog::PriceDialog(QWidget* host)
    : NumberDialog(
          "frmPreisEingabe", "Freie Preisangabe",
          {{{"cmdMinus", "-"}, {"cmd0", "0"}, {"cmd00", ","}}, {{"cmdClear", "C", Clear}, {"cmdOK", "OK", Confirm, 2}}},
          host)
{
    acceptAmountsOnly(txtCalculator, AmountSign::MayBeNegative);
}

void PriceDialog::ask(const QString& articleName, std::function<bool(double)> book)
{
    bookAt = std::move(book);
    start(articleName);
}

void PriceDialog::confirm()
{
    const std::optional<double> price = parseAmount(txtCalculator->text());
    if (!price)
        return markWrong(txtCalculator);
    dismiss(); // first, because the booking may open the next dialog
    if (!bookAt(*price)) {
        open();
        txtCalculator->setFocus();
    }
}

SeatDialog::SeatDialog(const Services& services, QWidget* host)
    : NumberDialog("frmKeyNumeric", "Sitzplatz", {{{"cmdClear", "C", Clear}, {"cmd0", "0"}, {"cmdOK", "OK", Confirm}}},
                   host),
      services(services)
{
}

void SeatDialog::ask(const OrderLine& orderLine)
{
    line = orderLine;
    start(line.name);
}

void SeatDialog::confirm()
{
    if (!runAction(this, [this] { setLineSeat(services, line, txtCalculator->text()); }))
        return;
    dismiss();
    emit seatChanged();
}

} // namespace morvel
