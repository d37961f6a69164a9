#include "register/order_entry/ui/order/keyboard_panel.h"

#include "register/order_entry/ui/order/free_item_form.h"
#include "widgets/input/on_screen_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace morvel {
namespace {

/// A text line for the kitchen may be as long as a talon text: a note such as an allergy must never be cut short.
constexpr int longestText = 255;
constexpr int padding = 10;

} // namespace

KeyboardPanel::KeyboardPanel(const Services& services, QWidget* parent)
    : Card(parent), lblTitle(makeHeading("lblKeyboardTitle")), pbDiverse(new FreeItemForm(services)),
      pbFreeText(named<QWidget>("pbFreeText")), txtFreeText(named<QLineEdit>("txtFreeText")),
      keyboard(new OnScreenKeyboard)
{
    setObjectName("picBoxKeyboard");
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    buildTextForm();
    auto* cmdSonstigeExit = new TouchButton("cmdSonstigeExit", {}, "close", KeyRole::Quiet);
    auto* title = new QHBoxLayout;
    title->addWidget(lblTitle, 1);
    title->addWidget(cmdSonstigeExit);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding / 2, padding, padding);
    column->setSpacing(padding);
    column->addLayout(title);
    for (QWidget* part : std::initializer_list<QWidget*>{pbDiverse, pbFreeText, keyboard}) {
        part->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        column->addWidget(part, part == keyboard ? 3 : 2);
    }

    keyboard->followFocus(this);
    connect(pbDiverse, &FreeItemForm::boxChosen, keyboard, &OnScreenKeyboard::setTarget);
    connect(keyboard, &OnScreenKeyboard::cancelled, this, &QWidget::hide);
    connect(cmdSonstigeExit, &TouchButton::clicked, this, &QWidget::hide);
}

void KeyboardPanel::buildTextForm()
{
    auto* cmdSaveFreeText = new TouchButton("cmdSaveFreeText", "übernehmen", "check", KeyRole::Confirm);
    QVBoxLayout* column = keyColumn(pbFreeText);
    column->addStretch(3);
    column->addLayout(keyRow({{txtFreeText, 7}, {cmdSaveFreeText, 3}}), 2);
    column->addStretch(3);
    connect(cmdSaveFreeText, &TouchButton::clicked, this, [this] { emit textEntered(txtFreeText->text(), textUse); });
}

void KeyboardPanel::openFreeItem(PrinterGroup group)
{
    open(pbDiverse, "Freier Artikel");
    pbDiverse->start(group);
}

void KeyboardPanel::openText(TextUse use)
{
    textUse = use;
    open(pbFreeText, use == TextUse::Talon ? "Text für den Talon" : "Freier Text");
    txtFreeText->clear();
    txtFreeText->setMaxLength(longestText);
    keyboard->setTarget(txtFreeText);
}

void KeyboardPanel::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(rect(), backdrop);
    Card::paintEvent(event);
}

void KeyboardPanel::open(QWidget* form, const QString& title)
{
    lblTitle->setText(title);
    pbDiverse->setVisible(form == pbDiverse);
    pbFreeText->setVisible(form == pbFreeText);
    keyboard->releaseShift();
    show();
    raise();
}

} // namespace morvel
