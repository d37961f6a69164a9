#include "widgets/look/painting.h"

#include <QPainter>
#include <QPixmapCache>

namespace morvel {
namespace {

struct RoundedLook {
    QColor fill;
    QColor border;
    int radius;
    int borderWidth; ///< 0 without a border

    int cornerSide() const { return radius + borderWidth; }
};

void paintAsPath(QPainter& painter, const QRectF& area, const RoundedLook& look)
{
    const double inset = look.borderWidth / 2.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(look.borderWidth > 0 ? QPen(look.border, look.borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(look.fill);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), look.radius, look.radius);
    painter.restore();
}

/// The smallest such shape: its four corners side by side.
QPixmap cornersOf(const RoundedLook& look)
{
    const QString key =
        QString::asprintf("corners/%x/%x/%d/%d", look.fill.rgba(), look.border.rgba(), look.radius, look.borderWidth);
    QPixmap corners;
    if (QPixmapCache::find(key, &corners))
        return corners;
    corners = QPixmap(2 * look.cornerSide(), 2 * look.cornerSide());
    corners.fill(Qt::transparent);
    QPainter painter(&corners);
    paintAsPath(painter, corners.rect(), look);
    painter.end();
    QPixmapCache::insert(key, corners);
    return corners;
}

void paintInPieces(QPainter& painter, const QRect& area, const RoundedLook& look)
{
    const int side = look.cornerSide();
    const QPixmap corners = cornersOf(look);
    for (const int right : {0, 1})
        for (const int bottom : {0, 1})
            painter.drawPixmap(area.x() + right * (area.width() - side), area.y() + bottom * (area.height() - side),
                               corners, right * side, bottom * side, side, side);

    const auto fill = [&](const QRect& piece, const QColor& colour) {
        if (!piece.isEmpty())
            painter.fillRect(piece, colour);
    };
    const int edge = look.borderWidth;
    const QRect between = area.adjusted(side, side, -side, -side);
    fill(area.adjusted(edge, side, -edge, -side), look.fill);
    fill({between.x(), area.y() + edge, between.width(), look.radius}, look.fill);
    fill({between.x(), between.bottom() + 1, between.width(), look.radius}, look.fill);
    for (const int top : {area.top(), area.bottom() + 1 - edge})
        fill({between.x(), top, between.width(), edge}, look.border);
    for (const int left : {area.left(), area.right() + 1 - edge})
        fill({left, between.y(), edge, between.height()}, look.border);
}

bool canPaintInPieces(const QPainter& painter, const QRectF& area, const RoundedLook& look)
{
    const bool onWholePixels = area == area.toRect() && painter.deviceTransform().type() <= QTransform::TxTranslate;
    return onWholePixels && look.radius > 0 && std::min(area.width(), area.height()) >= 2 * look.cornerSide() &&
           look.fill.alpha() == 255 && look.border.alpha() == 255;
}

} // namespace

void paintRounded(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& border, int radius,
                  int borderWidth)
{
    const RoundedLook look{fill, border, radius, border.isValid() ? borderWidth : 0};
    // A smoothed path is traced whole however little of it is repainted, and every key repaints the cards under it.
    if (canPaintInPieces(painter, area, look))
        paintInPieces(painter, area.toRect(), look);
    else
        paintAsPath(painter, area, look);
}

} // namespace morvel
