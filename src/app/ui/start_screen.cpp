#include "app/ui/start_screen.h"

#include "core/session.h"
#include "core/version.h"
#include "widgets/controls.h"
#include "widgets/input/keypad.h"
#include "widgets/input/popup_keyboard.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/twips.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr int cardWidth = 390;
constexpr int digitSize = 17;
constexpr int keypadHeight = 370;
constexpr int leastKeypadHeight = 240;
/// A password pad gains nothing from growing as much as the screen.
constexpr double largestScale = 1.35;

QLabel* quietLabel(const QString& name, const QString& text)
{
    QLabel* label = makeLabel(name, text);
    setTextColour(label, blend(colours::white, colours::chrome, 0.35));
    return label;
}

} // namespace

StartScreen::StartScreen(const QString& name, const Session& session, QWidget* window)
    : QWidget(window), stage(new QVBoxLayout)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* halves = new QHBoxLayout(this);
    halves->setContentsMargins({});
    halves->setSpacing(0);
    halves->addWidget(makeBrand(session), 2);
    halves->addLayout(stage, 3);
    stage->setContentsMargins(12, 12, 12, 12);
    stage->addStretch();
}

QWidget* StartScreen::makeBrand(const Session& session)
{
    auto* brand = new QWidget;
    setColours(brand, colours::chrome);
    QLabel* lblProgram = makeLabel("lblProgram", programName);
    setFontSize(lblProgram, 24, QFont::Bold);
    QLabel* lblKasse = quietLabel("lblKasse", "Kasse " + session.strKassenID);
    setFontSize(lblKasse, 15);

    brandColumn = new QVBoxLayout(brand);
    brandColumn->setContentsMargins(24, 24, 24, 24);
    brandColumn->setSpacing(12);
    brandColumn->addStretch();
    brandColumn->addWidget(new IconLabel("logo", 104, colours::highlight), 0, Qt::AlignHCenter);
    brandColumn->addWidget(lblProgram, 0, Qt::AlignHCenter);
    brandColumn->addWidget(lblKasse, 0, Qt::AlignHCenter);
    brandColumn->addStretch();
    brandColumn->addWidget(quietLabel("lblVersion", QString("Version: ") + programVersion), 0, Qt::AlignHCenter);
    return brand;
}

QVBoxLayout* StartScreen::addCard(const QString& title)
{
    setWindowTitle(title);
    card = new Card;
    card->setFixedWidth(cardWidth);
    content = new QVBoxLayout(card);
    content->setContentsMargins(24, 20, 24, 24);
    content->setSpacing(8);
    QLabel* lblTitle = makeLabel("lblTitle", title);
    setFontSize(lblTitle, 19, QFont::Bold);
    titleRow = new QHBoxLayout;
    titleRow->addWidget(lblTitle, 1);
    content->addLayout(titleRow);
    stage->addWidget(card, 0, Qt::AlignHCenter);
    stage->addStretch();
    return content;
}

void StartScreen::addExitKey()
{
    auto* cmdExit = new TouchButton("cmdExit", "Beenden", "power");
    cmdExit->setFace(blend(colours::chrome, colours::white, 0.12));
    cmdExit->setMinimumSize(170, 48);
    brandColumn->insertWidget(brandColumn->count() - 1, cmdExit, 0, Qt::AlignHCenter);
    connect(cmdExit, &TouchButton::clicked, this, &StartScreen::exitRequested);
}

Keypad* StartScreen::addKeypad(const QString& confirmCaption)
{
    using Kind = KeypadKey::Kind;
    keypad =
        new Keypad(digitRows("cmd", {{{"cmdClear", "C", Kind::Clear}, {"cmd0", "0"}, {"cmdBack", {}, Kind::Backspace}},
                                     {{"cmdOK", confirmCaption, Kind::Confirm, 3}}}));
    content->addWidget(keypad);
    titleRow->addWidget(PopupKeyboard::addTo(this));
    return keypad;
}

void StartScreen::addComplaintLine()
{
    lblMessage = makeLabel("lblMessage");
    setTextColour(lblMessage, complaintColourOn(palette().color(QPalette::Light)));
    content->addWidget(lblMessage);
}

void StartScreen::complain(const QString& text)
{
    lblMessage->setText(text);
}

void StartScreen::resizeEvent(QResizeEvent*)
{
    const double scale = std::min(layoutScale(width()), largestScale);
    if (card)
        card->setFixedWidth(qRound(cardWidth * scale));
    if (keypad) {
        setFontSize(keypad, qRound(digitSize * scale));
        keypad->setFixedHeight(std::clamp(height() - 330, leastKeypadHeight, qRound(keypadHeight * scale)));
    }
}

} // namespace morvel
