#include "widgets/input/popup_keyboard.h"

#include "widgets/input/on_screen_keyboard.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace morvel {
namespace {

constexpr QSize usualSize{640, 264};
constexpr double largestScale = 1.4;
constexpr int labelRoom = 26;
constexpr int padding = 8;
constexpr int letterRows = 5;
constexpr int captionSize = 13;
/// What names, addresses and passwords need beyond the register's keyboard.
constexpr QStringView symbols = u"@&%()'\"!?_=é€";

bool takesText(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_InputMethodEnabled) && widget->isVisible() && widget->isEnabled();
}

} // namespace

TouchButton* PopupKeyboard::addTo(QWidget* host)
{
    auto* key = new TouchButton("cmdTastatur", "Tastatur", "keyboard");
    key->setCheckable(true);
    new PopupKeyboard(host, key);
    return key;
}

PopupKeyboard::PopupKeyboard(QWidget* host, TouchButton* switchKey)
    : Card(host), switchKey(switchKey), letters(new OnScreenKeyboard)
{
    setObjectName("frameTastatur");
    hide();
    setAttribute(Qt::WA_NoMousePropagation);
    QPalette dark;
    dark.setColor(QPalette::Light, blend(colours::chrome, colours::white, 0.2));
    setPalette(dark);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(keyGap);
    column->addLayout(makeSymbolRow(), 1);
    column->addWidget(letters, letterRows);
    letters->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    connect(letters, &OnScreenKeyboard::typed, this, [this](const QString& text) {
        press(Qt::Key_unknown, text);
        letters->releaseShift();
    });
    connect(letters, &OnScreenKeyboard::erased, this, [this] { press(Qt::Key_Backspace); });
    connect(letters, &OnScreenKeyboard::cleared, this, [this] {
        press(Qt::Key_A, {}, Qt::ControlModifier);
        press(Qt::Key_Backspace);
    });
    connect(letters, &OnScreenKeyboard::cancelled, this, &QWidget::hide);
    connect(switchKey, &TouchButton::toggled, this, &PopupKeyboard::switchOn);
    connect(qApp, &QApplication::focusChanged, this, &PopupKeyboard::keepClear);
}

QLayout* PopupKeyboard::makeSymbolRow()
{
    std::vector<KeyShare> row;
    for (const QChar symbol : symbols) {
        auto* key = new TouchButton(indexedName("cmdSymbol", int(row.size())), symbol);
        connect(key, &TouchButton::clicked, this, [this, symbol] { press(Qt::Key_unknown, symbol); });
        row.push_back({key});
    }
    auto* cmdEnter = new TouchButton("cmdEnter", "Enter", {}, KeyRole::Primary);
    connect(cmdEnter, &TouchButton::clicked, this, [this] { press(Qt::Key_Return); });
    row.push_back({cmdEnter, 2});
    return keyRow(row);
}

void PopupKeyboard::switchOn(bool on)
{
    if (!on) {
        qApp->removeEventFilter(this);
        return hide();
    }
    qApp->installEventFilter(this);
    const QList<QWidget*> controls = parentWidget()->findChildren<QWidget*>();
    if (const auto first = std::ranges::find_if(controls, takesText); !focusedBox() && first != controls.end())
        (*first)->setFocus();
    popUp();
}

bool PopupKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    // At the release, so that the keyboard never comes up under a finger that is still down.
    if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType())
        followTap(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event)->position().toPoint());
    else if (event->type() == QEvent::Resize && watched == parentWidget())
        QMetaObject::invokeMethod(this, &PopupKeyboard::keepClear, Qt::QueuedConnection); // once the boxes have moved
    return false;
}

void PopupKeyboard::followTap(const QWidget* receiver, const QPoint& point)
{
    // The event comes by again for each parent to which it is passed on.
    const QWidget* child = receiver->childAt(point);
    const QWidget* tapped = child ? child : receiver;
    if (tapped == switchKey || tapped == this || isAncestorOf(tapped))
        return;
    const QWidget* box = focusedBox();
    if (box && (tapped == box || box->isAncestorOf(tapped)))
        popUp();
    else
        hide();
}

void PopupKeyboard::keepClear()
{
    if (isVisible() && focusedBox())
        popUp();
}

void PopupKeyboard::popUp()
{
    const QWidget* host = parentWidget();
    const double scale = std::min(layoutScale(host->width()), largestScale);
    setFontSize(this, qRound(captionSize * scale));
    resize((usualSize * scale).boundedTo(host->size().shrunkBy({padding, padding, padding, padding})));

    move((host->width() - width()) / 2, host->height() - height() - padding);
    if (QWidget* box = focusedBox()) {
        setFocusProxy(box); // or a tap on a key would hand the focus to a host that takes it, as an overlay does
        // Above the box and its label, and to the left, since a screen's save key is on the right.
        if (const int boxTop = box->mapTo(host, QPoint()).y(); boxTop + box->height() > y())
            move(padding, std::max(0, boxTop - labelRoom - height()));
    }
    show();
    raise();
}

QWidget* PopupKeyboard::focusedBox() const
{
    QWidget* focused = window()->focusWidget();
    return focused && parentWidget()->isAncestorOf(focused) && takesText(focused) ? focused : nullptr;
}

void PopupKeyboard::press(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    if (QWidget* box = focusedBox()) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(box, &event);
    }
}

} // namespace morvel
