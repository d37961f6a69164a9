#include "register/checkout/ui/address_panel.h"

#include "widgets/controls.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/twips.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

namespace morvel {
namespace {

constexpr int cardWidth = 560;
constexpr int cardTop = 24;

} // namespace

AddressPanel::AddressPanel(QWidget* host) : Overlay("pbAdresse", host), txtAdress(named<QPlainTextEdit>("txtAdress"))
{
    setTitle("Lieferadresse");
    setFontSize(txtAdress, 14);

    auto* cmdAdresseExit = new TouchButton("cmdAdresseExit", "verwerfen", "close");
    auto* cmdAdresseSave = new TouchButton("cmdAdresseSave", "übernehmen", "check", KeyRole::Primary);
    body()->addWidget(txtAdress, 1);
    body()->addLayout(actionRow({PopupKeyboard::addTo(this), cmdAdresseSave, cmdAdresseExit}));

    connect(cmdAdresseSave, &TouchButton::clicked, this, &Overlay::dismiss);
    connect(cmdAdresseExit, &TouchButton::clicked, this, [this] {
        txtAdress->clear();
        dismiss();
    });
}

QRect AddressPanel::cardArea() const
{
    const int wide = qRound(cardWidth * layoutScale(width()));
    return {(width() - wide) / 2, cardTop, wide, height() / 2 - cardTop};
}

void AddressPanel::edit()
{
    open();
    txtAdress->moveCursor(QTextCursor::End);
    txtAdress->setFocus();
}

QString AddressPanel::address() const
{
    return txtAdress->toPlainText();
}

void AddressPanel::setAddress(const QString& text)
{
    txtAdress->setPlainText(text);
}

} // namespace morvel
