#include "widgets/dialogs/prompt_parts.h"

#include "widgets/controls.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace morvel {
namespace {

constexpr int entryHeight = 44;

/// Entries high enough for a finger: one that slips would choose the neighbouring table or reason.
class TallEntries : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, entryHeight});
    }
};

/// Switches a keyboard off when its box leaves the screen, so that the next user doesn't find it open.
class KeyboardCloser : public QObject {
public:
    KeyboardCloser(QLineEdit* box, TouchButton* key) : QObject(key), key(key) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            key->setChecked(false);
        return false;
    }

private:
    TouchButton* key;
};

} // namespace

QLayout* answerKeys(Overlay* dialog, const QString& cancelName, TouchButton* confirmKey)
{
    auto* cancelKey = new TouchButton(cancelName, "abbrechen", "close");
    QObject::connect(cancelKey, &TouchButton::clicked, dialog, &Overlay::cancel);
    return actionRow({cancelKey, confirmKey});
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
    combo->setItemDelegate(new TallEntries(combo));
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
    // It would cover what Enter brings up.
    QObject::connect(box, &QLineEdit::returnPressed, key, [key] { key->setChecked(false); });
    new KeyboardCloser(box, key);
    return key;
}

} // namespace morvel
