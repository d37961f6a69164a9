#include "closing/ui/drawer_split.h"

#include "widgets/controls.h"
#include "widgets/input/amount_box.h"
#include "widgets/input/keypad.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace morvel {

DrawerSplit::DrawerSplit(ClosingPlace place) : txtZEntnahme(makeBox("txtZEntnahme")), txtZWGeld(makeBox("txtZWGeld"))
{
    using enum KeypadKey::Kind;
    auto* keypad = new Keypad(digitRows("cmdZ", {{{"cmdZ0", "0"}, {"cmdZKomma", ","}, {"cmdZBack", "", Backspace}}}));
    connect(keypad, &Keypad::typed, this, [this](const QString& text) { chosenBox()->insert(text); });
    connect(keypad, &Keypad::erased, this, [this] { chosenBox()->backspace(); });

    const bool onRegister = place == ClosingPlace::Register;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(4);
    column->addWidget(makeWrappedLabel(onRegister ? "lblZEntnahme" : "Label9",
                                       "Soll vor dem Tagesabschluss eine Geld-Entnahme erstellt werden?"));
    column->addWidget(txtZEntnahme);
    column->addWidget(makeWrappedLabel(onRegister ? "lblWechselGeld" : "Label16", "Wechselgeld für nächsten Tag"));
    column->addWidget(txtZWGeld);
    column->addSpacing(2);
    column->addWidget(keypad, 1);
}

QLineEdit* DrawerSplit::makeBox(const QString& name)
{
    auto* box = named<QLineEdit>(name, "0");
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFontSize(box, 14, QFont::DemiBold);
    acceptAmountsOnly(box);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this, [this, box] { follow(box); });
    return box;
}

void DrawerSplit::setBalance(const CashBalance& current)
{
    balance = current;
    QLineEdit* const tapped = std::exchange(intZFeld, nullptr);
    txtZEntnahme->setText("0");
    txtZWGeld->setText(formatCents(balance.dblZSoll.cents()));
    clearMark(txtZEntnahme);
    if (tapped && tapped->hasFocus())
        choose(tapped);
}

bool DrawerSplit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease)
        choose(static_cast<QLineEdit*>(watched));
    return false;
}

void DrawerSplit::choose(QLineEdit* box)
{
    intZFeld = box;
    box->setFocus();
    box->selectAll();
}

QLineEdit* DrawerSplit::chosenBox()
{
    if (!intZFeld)
        choose(txtZEntnahme);
    return intZFeld;
}

void DrawerSplit::follow(QLineEdit* changed)
{
    clearMark(changed);
    if (changed != intZFeld)
        return;
    const std::optional<Sum> rest = restOfDrawer(balance, changed->text());
    if (!rest)
        changed->setText(formatCents(balance.dblZSoll.cents()));
    (changed == txtZEntnahme ? txtZWGeld : txtZEntnahme)->setText(rest ? formatCents(rest->cents()) : "0");
}

} // namespace morvel
