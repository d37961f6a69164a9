#include "widgets/input/on_screen_keyboard.h"

#include "widgets/keys/key_grid.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int columns = 11;
constexpr int characterRows = 4;
constexpr QSize usualKey{53, 46};
constexpr QStringView plain = u"1234567890ßqwertzuiopüasdfghjklöäyxcvbnm,.-+";
constexpr QStringView shifted = u"1234567890ßQWERTZUIOPÜASDFGHJKLÖÄYXCVBNM;:-+";

} // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget* parent)
    : QWidget(parent), grid(new KeyGrid("cmd1all", columns, characterRows)),
      chbShif(new TouchButton("chbShif", {}, "shift"))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    grid->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    keyColumn(this)->addWidget(grid, characterRows);
    addBottomRow();
    showCharacters();
    chbShif->setCheckable(true);
    connect(chbShif, &TouchButton::toggled, this, &OnScreenKeyboard::showCharacters);
    connect(grid, &KeyGrid::keyClicked, this, [this](int index) { type(grid->key(index)->text()); });
}

void OnScreenKeyboard::setTarget(QLineEdit* box)
{
    target = box;
    if (box)
        box->setFocus();
}

void OnScreenKeyboard::followFocus(QWidget* screen)
{
    connect(qApp, &QApplication::focusChanged, this, [this, screen = QPointer(screen)](QWidget*, QWidget* focused) {
        if (auto* box = qobject_cast<QLineEdit*>(focused); box && screen && screen->isAncestorOf(box))
            target = box;
    });
}

void OnScreenKeyboard::releaseShift()
{
    chbShif->setChecked(false);
}

QSize OnScreenKeyboard::sizeHint() const
{
    return {columns * usualKey.width(), (characterRows + 1) * usualKey.height()};
}

void OnScreenKeyboard::addBottomRow()
{
    const auto typing = [this](const QString& name, const QString& text) {
        auto* key = new TouchButton(name, text);
        connect(key, &TouchButton::clicked, this, [this, text] { type(text); });
        return key;
    };
    auto* cmdCancel = new TouchButton("cmdCancel", "abbrechen");
    auto* cmdClear = new TouchButton("cmdClear", "C");
    auto* cmdBack2 = new TouchButton("cmdBack2", {}, "backspace");
    const std::vector<KeyShare> row = {{chbShif},  {cmdCancel, 2},          {typing("cmdSpace", " "), 4}, {cmdClear},
                                       {cmdBack2}, {typing("cmdMal", "*")}, {typing("cmdGeteilt", "/")}};
    static_cast<QBoxLayout*>(layout())->addLayout(keyRow(row), 1);

    connect(cmdCancel, &TouchButton::clicked, this, &OnScreenKeyboard::cancelled);
    connect(cmdClear, &TouchButton::clicked, this, [this] {
        if (QLineEdit* box = FocusActiveField())
            box->clear();
        emit cleared();
    });
    connect(cmdBack2, &TouchButton::clicked, this, [this] {
        if (QLineEdit* box = FocusActiveField()) {
            box->end(false);
            box->backspace();
        }
        emit erased();
    });
}

void OnScreenKeyboard::showCharacters()
{
    const QStringView characters = chbShif->isChecked() ? shifted : plain;
    for (int index = 0; index < grid->count(); ++index)
        grid->key(index)->setText(characters[index]);
}

void OnScreenKeyboard::type(const QString& text)
{
    if (QLineEdit* box = FocusActiveField())
        box->insert(text);
    emit typed(text);
}

QLineEdit* OnScreenKeyboard::FocusActiveField()
{
    if (!target || target->isReadOnly() || !target->isEnabled())
        return nullptr;
    target->setFocus();
    clearMark(target);
    return target;
}

} // namespace morvel
