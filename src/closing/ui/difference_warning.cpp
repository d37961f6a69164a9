#include "closing/ui/difference_warning.h"

#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {

DifferenceWarning::DifferenceWarning(QWidget* host)
    : Overlay("pbZEntnahme", host), lblZConform1(makeHeading("lblZConform1"))
{
    QLabel* lblZConform2 = makeLabel("lblZConform2", "Der eingegebene Kassenbestand (Ist) stimmt nicht mit dem "
                                                     "Kassenendbestand (Soll) überein.\r\n\r\n"
                                                     "Korrigieren Sie Ihre Angaben im Zählprotokoll");
    lblZConform1->setWordWrap(true);
    lblZConform2->setWordWrap(true);
    auto* cmdZabDone = new TouchButton("cmdZabDone", "trotzdem ausführen", "warning", KeyRole::Danger);
    auto* cmdZabKorrektur = new TouchButton("cmdZabKorrektur", "korrigieren", "edit", KeyRole::Primary);
    auto* keys = new QHBoxLayout;
    keys->addWidget(cmdZabDone, 1);
    keys->addWidget(cmdZabKorrektur, 1);
    body()->addWidget(lblZConform1);
    body()->addWidget(lblZConform2, 1);
    body()->addLayout(keys);
    setCardSize({480, 220});

    connect(cmdZabKorrektur, &TouchButton::clicked, this, &Overlay::cancel);
    connect(cmdZabDone, &TouchButton::clicked, this, [this] {
        dismiss();
        emit overruled();
    });
}

void DifferenceWarning::warnOf(const QString& difference)
{
    lblZConform1->setText("Bargeld-Differenz beträgt " + difference);
    open();
}

} // namespace morvel
