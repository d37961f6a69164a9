#include "support/widgets/ui.h"
#include "widgets/controls.h"
#include "widgets/input/on_screen_keyboard.h"

#include <QBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace morvel {
namespace {

TEST(OnScreenKeyboard, TypesIntoTheBoxThatWasTappedLast)
{
    QWidget screen;
    auto* keyboard = new OnScreenKeyboard;
    auto* column = new QVBoxLayout(&screen);
    column->addWidget(named<QLineEdit>("first"));
    column->addWidget(named<QLineEdit>("second"));
    column->addWidget(keyboard);
    keyboard->followFocus(&screen);
    showScreen(&screen);

    click(&screen, "second");
    for (const char* key : {"chbShif", "cmd1all(21)", "cmd1all(10)", "cmd1all(40)", "chbShif", "cmdSpace",
                            "cmd1all(32)", "cmd1all(43)", "cmdMal", "cmdGeteilt", "cmd1all(0)", "cmdBack2"})
        click(&screen, key);
    click(&screen, "first");
    for (const char* key : {"cmd1all(11)", "cmdClear", "cmdBack2", "cmd1all(9)"})
        click(&screen, key);

    EXPECT_EQ(textOf(&screen, "second"), "Üß; ä+*/");
    EXPECT_EQ(textOf(&screen, "first"), "0");
}

} // namespace
} // namespace morvel
