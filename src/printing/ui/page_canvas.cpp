#include "printing/ui/page_canvas.h"

#include "core/failure.h"

#include <QFontMetricsF>
#include <QPrinter>

namespace morvel {

namespace {

constexpr double twipsPerInch = 1440;
constexpr double twipsPerPoint = 20;
constexpr double lineThickness = 10;
constexpr int wrapped = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

Failure printerFailure(const QPrinter& printer)
{
    return Failure(QString("Auf dem Drucker \"%1\" kann nicht gedruckt werden.").arg(printer.printerName()));
}

} // namespace

PageCanvas::PageCanvas(QPrinter& printer, const QString& documentName) : printer(printer)
{
    if (printer.printerName().isEmpty() && printer.outputFileName().isEmpty())
        throw Failure("Es ist kein A4-Drucker eingerichtet.");
    printer.setDocName(documentName);
    if (!painter.begin(&printer))
        throw printerFailure(printer);

    area = printer.pageRect(QPrinter::Point).size() * twipsPerPoint;
    const double dotsPerTwip = printer.resolution() / twipsPerInch;
    painter.scale(dotsPerTwip, dotsPerTwip);
    painter.setPen(QPen(Qt::black, lineThickness));
}

void PageCanvas::setFont(double points, QFont::Weight weight)
{
    QFont font("Liberation Sans");
    font.setPixelSize(qMax(qRound(points * twipsPerPoint), 1));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    painter.setFont(font);
}

double PageCanvas::textWidth(const QString& text) const
{
    return QFontMetricsF(painter.font()).horizontalAdvance(text);
}

double PageCanvas::textHeight() const
{
    return QFontMetricsF(painter.font()).lineSpacing();
}

QString PageCanvas::FitTextWidth(QString text, double maxWidth) const
{
    while (!text.isEmpty() && textWidth(text) > maxWidth)
        text.chop(1);
    return text;
}

void PageCanvas::print(double x, double y, const QString& text)
{
    painter.drawText(QPointF(x, y + QFontMetricsF(painter.font()).ascent()), text);
}

void PageCanvas::printWrapped(double x, double y, const QString& text)
{
    painter.drawText(restOfPage(x, y), wrapped, text);
}

double PageCanvas::wrappedHeight(double x, const QString& text) const
{
    return QFontMetricsF(painter.font()).boundingRect(restOfPage(x, 0), wrapped, text).height();
}

void PageCanvas::drawLine(double x1, double y1, double x2, double y2)
{
    painter.drawLine(QLineF(x1, y1, x2, y2));
}

void PageCanvas::newPage()
{
    if (!printer.newPage())
        throw printerFailure(printer);
}

void PageCanvas::endDocument()
{
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw printerFailure(printer);
}

QRectF PageCanvas::restOfPage(double x, double y) const
{
    return {QPointF(x, y), QPointF(width(), height())};
}

} // namespace morvel
