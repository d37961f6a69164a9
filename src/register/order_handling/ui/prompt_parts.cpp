#include "register/order_handling/ui/prompt_parts.h"

#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/touch_button.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace morvel {

QLayout* answerKeys(Overlay* dialog, const QString& cancelName, TouchButton* confirmKey)
{
    auto* cancelKey = new TouchButton(cancelName, "abbrechen", "close");
    QObject::connect(cancelKey, &TouchButton::clicked, dialog, &Overlay::cancel);
    auto* row = new QHBoxLayout;
    for (TouchButton* key : {cancelKey, confirmKey}) {
        key->setFixedHeight(58);
        row->addWidget(key, 1);
    }
    return row;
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

} // namespace morvel
