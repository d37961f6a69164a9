#include "vouchers_customers/ui/dialog_parts.h"

#include "widgets/controls.h"
#include "widgets/input/on_screen_keyboard.h"
#include "widgets/look/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace morvel {
namespace {

constexpr int gap = 8;
constexpr int largestFontSize = 15;
constexpr int lowestKeyboard = 190;
constexpr int highestKeyboard = 400;

} // namespace

void fitDialogFont(QWidget* dialog)
{
    const int grown = qRound(QApplication::font().pointSize() * layoutScale(dialog->width()));
    setFontSize(dialog, std::min(grown, largestFontSize));
}

QVBoxLayout* pageColumn(QWidget* page)
{
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->setSpacing(gap);
    return column;
}

QHBoxLayout* boxRow(std::initializer_list<QWidget*> controls)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(gap);
    for (QWidget* control : controls) {
        control->setFixedHeight(boxHeight);
        const bool takesSpareRoom = !qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control);
        row->addWidget(control, takesSpareRoom ? 1 : 0);
    }
    return row;
}

OnScreenKeyboard* makeKeyboardFor(QWidget* page)
{
    auto* keyboard = named<OnScreenKeyboard>("keyboard");
    keyboard->setMinimumHeight(lowestKeyboard);
    keyboard->setMaximumHeight(highestKeyboard);
    keyboard->followFocus(page);
    return keyboard;
}

} // namespace morvel
