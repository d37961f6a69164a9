#include "widgets/painting.h"

#include <QPainter>

namespace morvel {

void paintRounded(QPainter& painter, const QRectF& area, const QColor& fill, const QColor& border, int radius,
                  int borderWidth)
{
    const double inset = border.isValid() ? borderWidth / 2.0 : 0.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border, borderWidth) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

} // namespace morvel
