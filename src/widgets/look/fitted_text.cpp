#include "widgets/look/fitted_text.h"

#include "widgets/look/hyphenation.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>

namespace morvel {
namespace {

/// Below this size in pixels, breaking inside a word reads better than shrinking further.
constexpr int smallestWholeWords = 10;
constexpr int smallestSize = 6;

/// Without outer blanks, which would push a line off the centre, and with "0,3 l" held on one line.
QString tidied(const QString& text)
{
    static const QRegularExpression beforeUnit(R"((?<=\d) (?=([cm]?l|k?g)\b))");
    return text.trimmed().replace(beforeUnit, QString(QChar::Nbsp));
}

QString divided(const QString& word, const QFontMetrics& metrics, int width)
{
    const qsizetype place = metrics.horizontalAdvance(word) > width ? hyphenPlace(word) : 0;
    if (place == 0)
        return word;
    return divided(word.left(place), metrics, width) + "-\n" + divided(word.mid(place), metrics, width);
}

/// The text with a hyphen and a line break in each word that is too wide.
QString hyphenated(const QString& text, const QFontMetrics& metrics, int width)
{
    static const QRegularExpression wordOrRest(R"(\p{L}+|\P{L}+)");
    QString result;
    for (const QRegularExpressionMatch& piece : wordOrRest.globalMatch(text))
        result += divided(piece.captured(), metrics, width);
    return result;
}

} // namespace

struct FittedText::Lines {
    int width = 0;
    int dpi = 0;
    QTextLayout layout;
    qreal height = 0;
};

QSize FittedText::fit(const QString& text, const QFont& font, const QSize& room, int smallestPixels)
{
    if (text == caption && room == available && font == wanted && smallestPixels == floor)
        return taken;
    caption = text;
    wanted = font;
    available = room;
    floor = smallestPixels;
    lines.reset();

    // A word is divided at its syllables before the caption is made smaller, down to the smallest size asked for.
    const int largest = QFontInfo(font).pixelSize();
    const int smallest = std::min(largest, std::max(smallestPixels, smallestWholeWords));
    for (int size = largest; size >= smallest; --size) {
        if (tryToFit(size, Breaking::BetweenWords) || tryToFit(size, Breaking::AtSyllables))
            return taken;
    }
    // Only a caption too long for its key at that size gets smaller still, and at the end breaks anywhere.
    for (int size = smallest - 1; size >= smallestSize; --size) {
        if (tryToFit(size, Breaking::AtSyllables) || (size < smallestWholeWords && tryToFit(size, Breaking::Anywhere)))
            return taken;
    }
    return taken;
}

bool FittedText::tryToFit(int pixelSize, Breaking breaking)
{
    fitted = wanted;
    fitted.setPixelSize(std::max(pixelSize, 1));
    const QFontMetrics metrics(fitted);
    wrapFlags = breaking == Breaking::Anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
    shown = tidied(caption);
    if (breaking == Breaking::AtSyllables)
        shown = hyphenated(shown, metrics, available.width());
    taken = metrics.boundingRect(QRect({}, available), wrapFlags, shown).size();
    return taken.width() <= available.width() && taken.height() <= available.height();
}

void FittedText::paint(QPainter& painter, const QRect& area, Qt::Alignment alignment) const
{
    // Laid out and placed as drawText does it, once for each width; a repaint then only draws the glyphs.
    const int dpi = painter.device()->logicalDpiY();
    if (!lines || lines->width != area.width() || lines->dpi != dpi) {
        auto made = std::make_shared<Lines>();
        made->width = area.width();
        made->dpi = dpi;
        QString text = shown;
        text.replace(u'\n', QChar::LineSeparator);
        QTextOption option;
        option.setWrapMode(wrapFlags & Qt::TextWrapAnywhere ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
        QTextLayout& layout = made->layout;
        layout.setText(text);
        layout.setFont(QFont(fitted, painter.device()));
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        const qreal leading = QFontMetricsF(layout.font(), painter.device()).leading();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(0, area.width()));
            if (line.lineNumber() > 0)
                made->height = std::ceil(made->height + leading); // each line on a whole pixel
            line.setPosition({0, made->height});
            made->height += line.ascent() + line.descent();
        }
        layout.endLayout();
        lines = std::move(made);
    }

    qreal top = area.y();
    if (alignment & Qt::AlignBottom)
        top += area.height() - lines->height;
    else if (alignment & Qt::AlignVCenter)
        top += (area.height() - lines->height) / 2;
    for (int index = 0; index < lines->layout.lineCount(); ++index) {
        const QTextLine line = lines->layout.lineAt(index);
        qreal left = area.x();
        if (alignment & Qt::AlignRight)
            left += area.width() - line.horizontalAdvance();
        else if (alignment & Qt::AlignHCenter)
            left += (area.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, {left, top});
    }
}

} // namespace morvel
