#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

class QPrinter;

namespace morvel {

/// One document on the page printer. All lengths are twips from the top left corner of the printable area.
class PageCanvas {
public:
    /// Throws when there is no printer or it does not start.
    PageCanvas(QPrinter& printer, const QString& documentName);

    double width() const { return area.width(); }
    double height() const { return area.height(); }

    void setFont(double points, QFont::Weight weight = QFont::Normal);
    double textWidth(const QString& text) const;
    double textHeight() const;

    /// The text, shortened from its end until it is no wider than given.
    QString FitTextWidth(QString text, double maxWidth) const;

    /// Prints one line with its top left corner at the point.
    void print(double x, double y, const QString& text);

    /// Prints a text of any length, broken at the right edge of the page.
    void printWrapped(double x, double y, const QString& text);
    double wrappedHeight(double x, const QString& text) const;

    void drawLine(double x1, double y1, double x2, double y2);

    /// For a drawing of its own, in twips.
    QPainter& drawing() { return painter; }
    void newPage();

    /// Hands the document to the printer. Throws when that fails.
    void endDocument();

private:
    QRectF restOfPage(double x, double y) const;

    QPrinter& printer;
    QPainter painter;
    QSizeF area;
};

} // namespace morvel
