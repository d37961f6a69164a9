#include "widgets/keys/touch_button.h"

#include "widgets/look/colours.h"
#include "widgets/look/icons.h"
#include "widgets/look/painting.h"

#include <QPainter>
#include <QPointer>

namespace morvel {
namespace {

constexpr int touchSize = 42;
constexpr int padding = 4;
constexpr int sidePadding = 14;
constexpr int iconGap = 7;
constexpr int besideIconSize = 22;
/// From this height on an icon stands above the caption, unless the key is very wide.
constexpr int tallKeyHeight = 54;

} // namespace

TouchButton::TouchButton(const QString& name, const QString& caption, QWidget* parent)
    : TouchButton(name, caption, {}, KeyRole::Plain, parent)
{
}

TouchButton::TouchButton(const QString& name, const QString& caption, const QString& iconName, KeyRole role,
                         QWidget* parent)
    : QAbstractButton(parent), keyRole(role), drawing(iconName)
{
    setObjectName(name);
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Before anyone hears of the click, so that a question that it asks finds the key painted as released.
    connect(this, &QAbstractButton::released, this, [this] { setUpdatesEnabled(true); });
}

void TouchButton::setRole(KeyRole role)
{
    if (std::exchange(keyRole, role) != role)
        update();
}

void TouchButton::setFace(const QColor& colour)
{
    if (std::exchange(ownFace, colour) != colour)
        update();
}

void TouchButton::setTextColour(const QColor& colour)
{
    if (std::exchange(ownInk, colour) != colour)
        update();
}

void TouchButton::setIconName(const QString& name)
{
    if (std::exchange(drawing, name) == name)
        return;
    updateGeometry();
    update();
}

void TouchButton::setFontSize(int points)
{
    QFont sized = font();
    sized.setPointSize(std::max(points, 1));
    setFont(sized);
}

QColor TouchButton::face() const
{
    if (isChecked())
        return palette().color(QPalette::Active, QPalette::Highlight);
    if (ownFace.isValid())
        return ownFace;
    switch (keyRole) {
    case KeyRole::Primary: return palette().color(QPalette::Active, QPalette::Highlight);
    case KeyRole::Confirm: return colours::confirm;
    case KeyRole::Danger: return colours::danger;
    case KeyRole::Quiet: return palette().color(QPalette::Window);
    case KeyRole::Plain: break;
    }
    return palette().color(QPalette::Button);
}

QColor TouchButton::textColour() const
{
    return readableOn(face(), isChecked() ? QColor() : ownInk);
}

QSize TouchButton::sizeHint() const
{
    if (text().isEmpty())
        return {touchSize, touchSize};
    const QSize caption = fontMetrics().size(0, text());
    const int iconWidth = drawing.isEmpty() ? 0 : besideIconSize + iconGap;
    return {caption.width() + iconWidth + 2 * sidePadding, std::max(touchSize, caption.height() + 4 * padding)};
}

QSize TouchButton::minimumSizeHint() const
{
    return {touchSize - 10, touchSize - 10};
}

void TouchButton::mousePressEvent(QMouseEvent* event)
{
    // Qt paints a pressed key at once, before the press is handled. Painted with the next turn of the event loop,
    // it still shows long before a finger lifts, and a tap handled at once paints the key only once.
    const QPointer<TouchButton> self(this);
    setUpdatesEnabled(false);
    QAbstractButton::mousePressEvent(event);
    if (!self)
        return; // what the press did took the key away
    setUpdatesEnabled(true);
    update();
}

void TouchButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt paints a released key at once too, before it tells of the click. Painted with what the click changes, the
    // screen is put together once.
    const QPointer<TouchButton> self(this);
    setUpdatesEnabled(false);
    QAbstractButton::mouseReleaseEvent(event);
    if (self)
        setUpdatesEnabled(true);
}

void TouchButton::paintEvent(QPaintEvent*)
{
    QColor fill = face();
    QColor ink = textColour();
    // The chosen one of several keys may be disabled, and must still stand out.
    if (!isEnabled() && !isChecked()) {
        fill = blend(fill, palette().color(QPalette::Window), 0.65);
        ink = fadedText(readableOn(fill), fill, 0.55);
    } else if (isDown()) {
        fill = blend(fill, ink, 0.22);
    } else if (underMouse()) {
        fill = blend(fill, ink, 0.06);
    }

    QPainter painter(this);
    const bool faceless = keyRole == KeyRole::Quiet && !ownFace.isValid() && !isChecked();
    if (!faceless)
        paintRounded(painter, rect(), fill, blend(fill, colours::black, 0.16));
    else if (isDown() || underMouse())
        paintRounded(painter, rect(), fill);
    if (hasFocus())
        paintRounded(painter, rect().adjusted(2, 2, -2, -2), Qt::transparent, blend(fill, ink, 0.55), keyRadius - 2);
    paintContent(painter, ink);
}

void TouchButton::setCaptionPixels(int smallest, int largest)
{
    if (smallest == smallestCaption && largest == largestCaption)
        return;
    smallestCaption = smallest;
    largestCaption = largest;
    update();
}

QFont TouchButton::captionFont() const
{
    QFont shown = font();
    if (largestCaption > 0 && QFontInfo(shown).pixelSize() > largestCaption)
        shown.setPixelSize(largestCaption);
    return shown;
}

int TouchButton::fittingCaptionPixels()
{
    QFont own = font();
    own.setPixelSize(QFontInfo(own).pixelSize());
    FittedText trial;
    trial.fit(text(), own, captionRoom().size(), smallestCaption);
    return trial.pixelSize();
}

QRect TouchButton::captionRoom() const
{
    return rect().adjusted(padding, padding - 1, -padding, 1 - padding);
}

void TouchButton::paintContent(QPainter& painter, const QColor& ink)
{
    const QRect room = captionRoom();
    painter.setPen(ink);
    if (drawing.isEmpty()) {
        fittedCaption.fit(text(), captionFont(), room.size(), smallestCaption);
        fittedCaption.paint(painter, room, Qt::AlignCenter);
    } else if (text().isEmpty()) {
        const int side = std::clamp(std::min(width(), height()) / 2, besideIconSize, 44);
        paintIcon(painter, drawing, {(width() - side) / 2, (height() - side) / 2, side, side}, ink);
    } else if (height() >= tallKeyHeight && width() < 2.6 * height()) {
        const int side = std::clamp(height() * 3 / 8, besideIconSize, 44);
        const int gap = height() / 24;
        const int lines =
            fittedCaption.fit(text(), captionFont(), room.size() - QSize(0, side + gap), smallestCaption).height();
        const int top = (height() - side - gap - lines) / 2;
        paintIcon(painter, drawing, {(width() - side) / 2, top, side, side}, ink);
        fittedCaption.paint(painter, {room.left(), top + side + gap, room.width(), lines}, Qt::AlignCenter);
    } else {
        const int side = std::clamp(height() * 2 / 5, besideIconSize, 36);
        const QSize rest = room.size() - QSize(side + iconGap, 0);
        const int left =
            (width() - side - iconGap - fittedCaption.fit(text(), captionFont(), rest, smallestCaption).width()) / 2;
        paintIcon(painter, drawing, {left, (height() - side) / 2, side, side}, ink);
        fittedCaption.paint(painter, {QPoint(left + side + iconGap, room.top()), rest},
                            Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace morvel
