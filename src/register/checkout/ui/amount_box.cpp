#include "register/checkout/ui/amount_box.h"

#include "widgets/controls.h"
#include "widgets/look/colours.h"
#include "widgets/look/painting.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace morvel {
namespace {

constexpr int padding = 8;
constexpr int leastHeight = 56;
/// An amount of five figures must fit: "12.345,67" is about this many times as wide as its font is high.
constexpr double widestAmount = 4.8;

void setPixelSize(QWidget* widget, int pixels, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setPixelSize(std::max(pixels, 1));
    font.setWeight(weight);
    widget->setFont(font);
}

} // namespace

AmountBox::AmountBox(const QString& name, QLabel* caption, QWidget* amount, QWidget* parent)
    : QWidget(parent), caption(caption), amount(amount)
{
    setObjectName(name);
    setMinimumHeight(leastHeight);
    caption->setParent(this);
    amount->setParent(this);
    amount->setProperty("alignment", QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter));
    amount->installEventFilter(this);
}

void AmountBox::setLook(Look newLook)
{
    look = newLook;
    const QColor ink = readableOn(fill());
    setTextColour(caption, blend(ink, fill(), 0.25));
    setTextColour(amount, ink);
    update();
}

bool AmountBox::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        emit tapped();
    return false;
}

void AmountBox::mousePressEvent(QMouseEvent*)
{
    emit tapped();
}

void AmountBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool typing = look == Look::Typing;
    const QColor border = palette().color(QPalette::Active, typing ? QPalette::Highlight : QPalette::Mid);
    paintRounded(painter, rect(), fill(), border, keyRadius, typing ? 3 : 1);
}

void AmountBox::resizeEvent(QResizeEvent*)
{
    const QRect room = rect().adjusted(padding, padding / 2, -padding, -padding / 2);
    const int captionHeight = room.height() / 3;
    caption->setGeometry(room.adjusted(0, 0, 0, captionHeight - room.height()));
    amount->setGeometry(room.adjusted(0, captionHeight, 0, 0));
    setPixelSize(caption, std::clamp(captionHeight * 2 / 3, 13, 22), QFont::Normal);
    setPixelSize(amount, std::min(amount->height() * 3 / 4, int(room.width() / widestAmount)), QFont::Bold);
}

QColor AmountBox::fill() const
{
    return look == Look::Total ? colours::chrome : palette().color(QPalette::Active, QPalette::Base);
}

} // namespace morvel
