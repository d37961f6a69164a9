#include "widgets/look/icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace morvel {
namespace {

QPixmap tinted(const QString& name, int side, const QColor& colour)
{
    const QString key = QString("icon/%1/%2/%3").arg(name).arg(side).arg(colour.rgba());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;

    pixmap = QPixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(":/icons/" + name + ".svg").render(&painter);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), colour);
    painter.end();
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

QIcon icon(const QString& name, const QColor& colour)
{
    const QColor ink = colour.isValid() ? colour : QGuiApplication::palette().color(QPalette::WindowText);
    QIcon result;
    for (const int side : {16, 24, 64})
        result.addPixmap(tinted(name, side, ink));
    return result;
}

void paintIcon(QPainter& painter, const QString& name, const QRect& area, const QColor& colour)
{
    const int side = qRound(std::min(area.width(), area.height()) * painter.device()->devicePixelRatioF());
    if (side > 0)
        painter.drawPixmap(area, tinted(name, side, colour));
}

} // namespace morvel
