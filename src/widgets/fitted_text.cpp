#include "widgets/fitted_text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

namespace morvel {
namespace {

/// Below this size in pixels, breaking inside a word reads better than shrinking further.
constexpr int smallestWholeWords = 10;
constexpr int smallestSize = 6;

} // namespace

QSize FittedText::fit(const QString& text, const QFont& font, const QSize& room)
{
    if (text == caption && room == available && font == wanted)
        return taken;
    caption = text;
    wanted = font;
    available = room;

    const int largest = QFontInfo(font).pixelSize();
    for (int size = largest; size >= std::min(largest, smallestWholeWords); --size) {
        if (tryToFit(size, Qt::TextWordWrap))
            return taken;
    }
    for (int size = std::min(largest, smallestWholeWords + 2); size >= smallestSize; --size) {
        if (tryToFit(size, Qt::TextWrapAnywhere))
            break;
    }
    return taken;
}

bool FittedText::tryToFit(int pixelSize, int wrapping)
{
    fitted = wanted;
    fitted.setPixelSize(std::max(pixelSize, 1));
    wrapFlags = wrapping;
    taken = QFontMetrics(fitted).boundingRect(QRect({}, available), wrapFlags, caption).size();
    return taken.width() <= available.width() && taken.height() <= available.height();
}

void FittedText::paint(QPainter& painter, const QRect& area, Qt::Alignment alignment) const
{
    painter.setFont(fitted);
    painter.drawText(area, int(alignment) | wrapFlags | Qt::TextDontClip, caption);
}

} // namespace morvel
