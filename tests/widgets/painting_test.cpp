#include "widgets/look/painting.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace morvel {
namespace {

int largestDifference(const QImage& left, const QImage& right)
{
    int largest = 0;
    for (qsizetype byte = 0; byte < left.sizeInBytes(); ++byte)
        largest = std::max(largest, std::abs(left.constBits()[byte] - right.constBits()[byte]));
    return largest;
}

TEST(Painting, ARoundedShapeOfPiecesLooksLikeOnePath)
{
    for (const QRect area : {QRect(3, 5, 50, 31), QRect(3, 5, 18, 18), QRect(3, 5, 40, 14)})
        for (const int border : {0, 1, 3}) {
            QImage pieces(60, 40, QImage::Format_RGB32);
            pieces.fill(Qt::green);
            QImage path = pieces.copy();
            {
                QPainter painter(&pieces);
                paintRounded(painter, area, Qt::white, border > 0 ? QColor(Qt::red) : QColor(), keyRadius, border);
            }
            QPainter painter(&path);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(border > 0 ? QPen(Qt::red, border) : QPen(Qt::NoPen));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(QRectF(area).marginsRemoved(QMarginsF() + border / 2.0), keyRadius, keyRadius);
            EXPECT_LE(largestDifference(pieces, path), 8) << area.width() << " wide, border " << border;
        }
}

} // namespace
} // namespace morvel
