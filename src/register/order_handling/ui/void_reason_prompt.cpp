#include "register/order_handling/ui/void_reason_prompt.h"

#include "core/records/void_reasons.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

namespace morvel {

VoidReasonPrompt::VoidReasonPrompt(QWidget* screen)
    : Overlay("pbStornoGR", screen), lblStornoText(makeHeading("lblStornoText")),
      ComboGround(makeTouchCombo("ComboGround")),
      cmdConformArtStorno(new TouchButton("cmdConformArtStorno", {}, "undo", KeyRole::Danger))
{
    lblStornoText->setWordWrap(true);
    setFontSize(ComboGround, 13);
    body()->setSpacing(16);
    body()->addWidget(lblStornoText);
    body()->addWidget(ComboGround);
    body()->addLayout(answerKeys(this, "cmdStornoAbbrechen", cmdConformArtStorno));
    setCardSize({500, 0});
    connect(cmdConformArtStorno, &TouchButton::clicked, this, &VoidReasonPrompt::confirm);
    connect(this, &Overlay::closed, this, [this] { waitingVoid = {}; });
}

void VoidReasonPrompt::load(Database& db)
{
    fillCombo(ComboGround, comboEntries(allVoidReasons(db), &VoidReason::id, &VoidReason::text),
              " -- Stornogrund auswählen -- ");
}

void VoidReasonPrompt::askFor(Subject subject, const Void& perform)
{
    const QString what = subject == Subject::Bill ? "Bon" : "Artikel";
    lblStornoText->setText("Soll der " + what + " wirklich storniert werden?");
    cmdConformArtStorno->setText(what + " stornieren");
    waitingVoid = perform;
    ComboGround->setCurrentIndex(0); // each void asks for its own reason
    open();
}

void VoidReasonPrompt::confirm()
{
    const VoidReason reason{currentId(ComboGround), ComboGround->currentText()};
    if (reason.id == 0)
        return inform(this, "Stornogrund auswählen!", "Storno", MessageIcon::Warning);
    const Void perform = std::exchange(waitingVoid, {});
    dismiss();
    if (perform)
        runAction(parentWidget(), [&] { perform(reason); });
}

} // namespace morvel
