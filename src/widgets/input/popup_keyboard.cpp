#include "widgets/input/popup_keyboard.h"

#include "widgets/input/keypad.h"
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
#include <optional>
#include <vector>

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
    // Only for a box that is being filled; otherwise the next tap into one brings it up.
    if (focusedBox())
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
    const QRect room = host->rect().marginsRemoved({padding, padding, padding, padding});
    const double scale = std::min(layoutScale(host->width()), largestScale);
    QWidget* box = focusedBox();
    if (box)
        setFocusProxy(box); // or a tap on a key would hand the focus to a host that takes it, as an overlay does
    const QRect boxArea =
        box ? QRect(box->mapTo(host, QPoint()), box->size()).adjusted(0, -keyGap, 0, keyGap) : QRect();

    // Where it hides neither the box nor any key of the screen; smaller where it must, or over the fewest keys. A
    // keypad that types into the same box has nothing that the keyboard lacks: it may lie below.
    std::vector<QRect> keys;
    for (const TouchButton* key : host->findChildren<TouchButton*>()) {
        const auto* keypad = qobject_cast<const Keypad*>(key->parentWidget());
        if (key->isVisible() && !isAncestorOf(key) && !(keypad && keypad->typesInto(box)))
            keys.emplace_back(key->mapTo(host, QPoint()), key->size());
    }
    const auto covered = [&](const QRect& place) {
        return std::ranges::count_if(keys, [&](const QRect& key) { return key.intersects(place); });
    };
    std::optional<QRect> best;
    qsizetype fewest = 0;
    for (const double shrink : {1.0, 0.9, 0.8, 0.7}) {
        const QSize size = (usualSize * scale * shrink).boundedTo(room.size());
        const int left = room.left();
        const int right = room.right() + 1 - size.width();
        const int centre = (host->width() - size.width()) / 2;
        const int bottom = room.bottom() + 1 - size.height();
        std::vector<int> tops{bottom};
        // Above a box, clear of a label over it where there is room.
        if (box)
            tops.insert(tops.end(), {boxArea.bottom() + 1, boxArea.top() - labelRoom - size.height(),
                                     boxArea.top() - size.height()});
        tops.push_back(room.top());
        for (const int top : tops) {
            for (const int x : {centre, left, right}) {
                const QRect place({x, top}, size);
                if (!room.contains(place) || place.intersects(boxArea))
                    continue;
                const qsizetype hidden = covered(place);
                if (!best || hidden < fewest) {
                    best = place;
                    fewest = hidden;
                }
                if (hidden == 0)
                    break;
            }
            if (best && fewest == 0)
                break;
        }
        if (best && fewest == 0)
            break;
    }
    const QRect place = best.value_or(QRect(room.left(), room.top(), room.width(), room.height() / 2));
    setFontSize(this, qRound(captionSize * double(place.width()) / usualSize.width()));
    setGeometry(place);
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
