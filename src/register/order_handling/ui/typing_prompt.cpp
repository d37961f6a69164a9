#include "register/order_handling/ui/typing_prompt.h"

#include "register/order_handling/ui/prompt_parts.h"
#include "widgets/controls.h"
#include "widgets/marks.h"
#include "widgets/on_screen_keyboard.h"
#include "widgets/touch_button.h"

#include <QBoxLayout>
#include <QLineEdit>

namespace morvel {

TypingPrompt::TypingPrompt(QWidget* screen)
    : Overlay("pbTyping", screen), txtTyped(named<QLineEdit>("txtTyped")), keyboard(new OnScreenKeyboard)
{
    addCloseKey("cmdTypingExit");
    txtTyped->setMinimumHeight(touchBoxHeight);
    setFontSize(txtTyped, 16);
    auto* cmdTypingDone = new TouchButton("cmdTypingDone", "übernehmen", "check", KeyRole::Primary);
    auto* row = new QHBoxLayout;
    row->addWidget(txtTyped, 3);
    row->addWidget(cmdTypingDone, 1);
    body()->addLayout(row);
    body()->addWidget(keyboard, 1);
    setCardSize({760, 440});

    connect(cmdTypingDone, &TouchButton::clicked, this, &TypingPrompt::accept);
    connect(this, &Overlay::enterPressed, this, &TypingPrompt::accept);
    connect(keyboard, &OnScreenKeyboard::cancelled, this, &Overlay::cancel);
}

TouchButton* TypingPrompt::keyFor(QLineEdit* box, const QString& title)
{
    TouchButton* key = makeBoxKey(box->objectName() + "Keyboard", "keyboard");
    connect(key, &TouchButton::clicked, this, [this, box, title] {
        target = box;
        setTitle(title);
        txtTyped->setText(box->text());
        keyboard->releaseShift();
        open();
        keyboard->setTarget(txtTyped);
    });
    return key;
}

void TypingPrompt::accept()
{
    dismiss();
    target->setText(txtTyped->text());
    clearMark(target);
}

} // namespace morvel
