#include "register/order_handling/ui/prompt_parts.h"

#include "register/order_handling/ui/key_pair.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/popup_keyboard.h"
#include "widgets/touch_button.h"

#include <QComboBox>
#include <QLineEdit>

namespace morvel {

QLayout* answerKeys(Overlay* dialog, const QString& cancelName, TouchButton* confirmKey)
{
    auto* cancelKey = new TouchButton(cancelName, "abbrechen", "close");
    QObject::connect(cancelKey, &TouchButton::clicked, dialog, &Overlay::cancel);
    return keyPair(cancelKey, confirmKey);
}

QLineEdit* makeFigureBox(const QString& name)
{
    auto* box = named<QLineEdit>(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMinimumHeight(touchBoxHeight);
    setFontSize(box, 18, QFont::Bold);
    return box;
}

QComboBox* makeTouchCombo(const QString& name)
{
    auto* combo = named<QComboBox>(name);
    combo->setMinimumHeight(touchBoxHeight);
    combo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFontSize(combo, 13);
    return combo;
}

TouchButton* makeBoxKey(const QString& name, const QString& iconName)
{
    auto* key = new TouchButton(name, {}, iconName);
    key->setFixedSize(touchBoxHeight, touchBoxHeight);
    return key;
}

TouchButton* makeKeyboardKey(QWidget* host, QLineEdit* box)
{
    TouchButton* key = PopupKeyboard::addTo(host);
    key->setText({});
    key->setFixedSize(touchBoxHeight, touchBoxHeight);
    QObject::connect(key, &TouchButton::pressed, box, qOverload<>(&QWidget::setFocus));
    return key;
}

} // namespace morvel
