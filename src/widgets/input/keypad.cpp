#include "widgets/input/keypad.h"

#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QGridLayout>
#include <QLineEdit>

#include <functional>

namespace morvel {
namespace {

constexpr int digitSize = 16;
constexpr int gap = 5;

KeypadRows rowsNamedBy(const std::function<QString(int, QChar)>& nameOf, const KeypadRows& more)
{
    const QString digits = "789456123";
    KeypadRows rows(3);
    for (int place = 0; place < digits.size(); ++place)
        rows[place / 3].push_back({nameOf(place, digits[place]), digits[place]});
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

} // namespace

KeypadRows digitRows(const QString& prefix, const KeypadRows& more)
{
    return rowsNamedBy([&](int, QChar digit) { return QString(prefix + digit); }, more);
}

KeypadRows indexedDigitRows(const QString& name, const KeypadRows& more)
{
    return rowsNamedBy([&](int place, QChar) { return indexedName(name, place); }, more);
}

Keypad::Keypad(const KeypadRows& rows, QWidget* parent) : QWidget(parent)
{
    setFontSize(this, digitSize);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(gap);
    for (int row = 0; row < int(rows.size()); ++row) {
        int column = 0;
        for (const KeypadKey& description : rows[row]) {
            grid->addWidget(makeKey(description), row, column, 1, description.span);
            column += description.span;
        }
        grid->setRowStretch(row, 1);
    }
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, 1);
}

void Keypad::setTarget(QLineEdit* box)
{
    target = box;
}

TouchButton* Keypad::key(const QString& name) const
{
    return findChild<TouchButton*>(name);
}

QSize Keypad::sizeHint() const
{
    const auto* grid = static_cast<QGridLayout*>(layout());
    return {grid->columnCount() * 88, grid->rowCount() * 62};
}

TouchButton* Keypad::makeKey(const KeypadKey& description)
{
    auto* button = new TouchButton(description.name, description.text, this);
    button->setMinimumSize(button->minimumSizeHint());
    // All keys share the room equally, whatever their captions would like.
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (description.kind == KeypadKey::Kind::Backspace && description.text.isEmpty())
        button->setIconName("backspace");
    if (description.kind == KeypadKey::Kind::Confirm)
        button->setRole(KeyRole::Primary);
    connect(button, &TouchButton::clicked, this, [this, description] { press(description); });
    return button;
}

void Keypad::press(const KeypadKey& pressed)
{
    if (target && pressed.kind != KeypadKey::Kind::Confirm)
        clearMark(target);
    switch (pressed.kind) {
    case KeypadKey::Kind::Text:
        if (target)
            target->insert(pressed.text);
        emit typed(pressed.text);
        break;
    case KeypadKey::Kind::Clear:
        if (target)
            target->clear();
        emit cleared();
        break;
    case KeypadKey::Kind::Backspace:
        if (target)
            target->backspace();
        emit erased();
        break;
    case KeypadKey::Kind::Confirm: emit confirmed(); break;
    }
}

} // namespace morvel
