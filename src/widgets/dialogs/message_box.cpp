#include "widgets/dialogs/message_box.h"

#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/painting.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace morvel {
namespace {

constexpr int narrowWidth = 480;
constexpr int wideWidth = 700;
constexpr int longPrompt = 260;
constexpr int iconSize = 44;
constexpr QSize buttonSize{124, 52};

QWidget* pictureOf(MessageIcon icon, const QColor& accent)
{
    switch (icon) {
    case MessageIcon::Warning: return new IconLabel("warning", iconSize, colours::warning);
    case MessageIcon::Information: return new IconLabel("info", iconSize, accent);
    case MessageIcon::Error: return new IconLabel("error", iconSize, colours::danger);
    case MessageIcon::Question: return new IconLabel("question", iconSize, accent);
    case MessageIcon::None: break;
    }
    return nullptr;
}

QLayout* makeTexts(const Message& message)
{
    auto* texts = new QVBoxLayout;
    texts->setSpacing(8);
    if (!message.title.trimmed().isEmpty()) {
        QLabel* title = makeHeading("lblTitle", message.title.trimmed());
        title->setWordWrap(true);
        texts->addWidget(title);
    }
    QLabel* prompt = makeWrappedLabel("lblPrompt", QString(message.prompt).remove('\r'));
    texts->addWidget(prompt, 1);
    return texts;
}

} // namespace

MessageBox::MessageBox(const Message& message, QWidget* window)
    : QDialog(window, Qt::Dialog | Qt::FramelessWindowHint), growth(officeGrowth(window ? window->width() : 0))
{
    setObjectName("frmMsgBox");
    setWindowTitle(message.title);
    setFontSize(this, qRound(13 * growth)); // it grows with the screen as the office does
    setColours(this, palette().color(QPalette::Light));

    auto* top = new QHBoxLayout;
    top->setSpacing(18);
    if (QWidget* picture = pictureOf(message.icon, palette().color(QPalette::Highlight)))
        top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(makeTexts(message), 1);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(26, 24, 26, 20);
    column->setSpacing(24);
    column->addLayout(top, 1);
    column->addLayout(makeButtons(message));
    buttons.at(message.defaultButton - 1)->setFocus();

    const int wanted = qRound((message.prompt.size() > longPrompt ? wideWidth : narrowWidth) * growth);
    const int boxWidth = std::max(wanted, column->minimumSize().width());
    setFixedSize(boxWidth, column->totalHeightForWidth(boxWidth));
}

MessageBox::~MessageBox()
{
    delete veil;
}

QLayout* MessageBox::makeButtons(const Message& message)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addStretch();
    for (int number = 1; number <= message.buttons.size(); ++number) {
        auto* button = new TouchButton(indexedName("cmdButton", number), message.buttons[number - 1], this);
        button->setMinimumSize((buttonSize * growth).expandedTo(button->sizeHint()));
        button->setFocusPolicy(Qt::StrongFocus);
        if (number == message.defaultButton)
            button->setRole(KeyRole::Primary);
        connect(button, &TouchButton::clicked, this, [this, number] { done(number); });
        row->addWidget(button);
        buttons.push_back(button);
    }
    return row;
}

void MessageBox::reject()
{
    if (buttons.size() == 1)
        done(1);
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    auto* focused = qobject_cast<TouchButton*>(focusWidget());
    if (focused && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        focused->click();
    else
        QDialog::keyPressEvent(event);
}

void MessageBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintRounded(painter, rect(), Qt::transparent, palette().color(QPalette::Mid), 0);
}

void MessageBox::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QWidget* below = parentWidget();
    if (below && below->isVisible() && !veil) {
        veil = new QWidget(below);
        setColours(veil, colours::veil);
        veil->setGeometry(below->rect());
        veil->show();
        move(below->mapToGlobal(below->rect().center()) - rect().center());
    }
    activateWindow();
}

} // namespace morvel
