#include "register/checkout/ui/address_panel.h"

#include "widgets/controls.h"
#include "widgets/touch_button.h"

#include <QBoxLayout>
#include <QPlainTextEdit>

namespace morvel {

AddressPanel::AddressPanel(QWidget* host) : Overlay("pbAdresse", host), txtAdress(named<QPlainTextEdit>("txtAdress"))
{
    setTitle("Lieferadresse");
    setCardSize({480, 320});
    setFontSize(txtAdress, 14);

    auto* cmdAdresseExit = new TouchButton("cmdAdresseExit", "verwerfen", "close");
    auto* cmdAdresseSave = new TouchButton("cmdAdresseSave", "übernehmen", "check", KeyRole::Primary);
    cmdAdresseSave->setMinimumHeight(56);
    auto* keys = new QHBoxLayout;
    keys->addWidget(cmdAdresseSave, 1);
    keys->addWidget(cmdAdresseExit, 1);
    body()->addWidget(txtAdress, 1);
    body()->addLayout(keys);

    connect(cmdAdresseSave, &TouchButton::clicked, this, &Overlay::dismiss);
    connect(cmdAdresseExit, &TouchButton::clicked, this, [this] {
        txtAdress->clear();
        dismiss();
    });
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
