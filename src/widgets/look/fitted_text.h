#pragma once

#include <QFont>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

namespace morvel {

/// A caption that wraps and, where that is not enough, shrinks and hyphenates to fit its box. It remembers the
/// font it found and the lines it laid out, so repainting a screen of keys measures and shapes nothing.
class FittedText {
public:
    /// Finds the largest size, up to that of `font`, at which `text` fits; gives the room it takes. It goes no smaller
    /// than `smallestPixels` where that is given: at that size a word may break anywhere.
    QSize fit(const QString& text, const QFont& font, const QSize& room, int smallestPixels = 0);

    /// The size in pixels that the last `fit` found.
    int pixelSize() const { return fitted.pixelSize(); }

    /// Paints the text of the last `fit` with the painter's pen, placed in `area` as `QPainter::drawText` places it.
    void paint(QPainter& painter, const QRect& area, Qt::Alignment alignment) const;

private:
    enum class Breaking { BetweenWords, AtSyllables, Anywhere };

    bool tryToFit(int pixelSize, Breaking breaking);

    QString caption;
    QFont wanted;
    QSize available;
    int floor = 0;
    QString shown;
    QFont fitted;
    QSize taken;
    int wrapFlags = Qt::TextWordWrap;

    /// The lines of `shown` for a width and a device's resolution, shared by copies; made anew when the fit changes.
    struct Lines;
    mutable std::shared_ptr<const Lines> lines;
};

} // namespace morvel
