#include "widgets/bar_chart.h"

#include "core/amounts.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace morvel {
namespace {

const QColor gridColour(192, 192, 192);
const QColor scaleColour(128, 128, 128);

double largestOf(const BarChartData& chart)
{
    double largest = 0;
    for (const BarSeries& series : chart.series)
        for (const double value : series.values)
            largest = std::max(largest, value);
    return largest;
}

/// A round top for a vertical chart's scale: five steps of 1, 2 or 5 times a power of ten.
double roundScale(double largest)
{
    if (largest <= 0)
        return 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(largest / 5)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (magnitude * factor * 5 >= largest)
            return magnitude * factor * 5;
    return magnitude * 50;
}

void paintHorizontal(QPainter& painter, const QRectF& area, const BarChartData& chart)
{
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    const double scale = tenStepScale(largestOf(chart));
    double labelWidth = metrics.horizontalAdvance(chart.unit);
    for (const QString& row : chart.rows)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(row));
    labelWidth += metrics.averageCharWidth();
    double textWidth = metrics.horizontalAdvance(QString::number(scale));
    for (const BarSeries& series : chart.series)
        for (const QString& text : series.texts)
            textWidth = std::max(textWidth, metrics.horizontalAdvance(text));
    textWidth += metrics.averageCharWidth();

    const double left = area.left() + labelWidth;
    const double top = area.top() + lineHeight * 1.4;
    const double plotWidth = std::max(area.width() - labelWidth - textWidth, 1.0);
    const int rows = std::max(int(chart.rows.size()), 1);
    const double pitch = (area.bottom() - top) / rows;

    painter.setPen(scaleColour);
    painter.drawText(QRectF(area.left(), area.top(), labelWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     chart.unit);
    for (int step = 1; step <= 10; ++step) {
        const double x = left + plotWidth * step / 10;
        painter.setPen(QPen(gridColour, 0));
        painter.drawLine(QPointF(x, top), QPointF(x, area.bottom()));
        painter.setPen(scaleColour);
        painter.drawText(QRectF(x - textWidth, area.top(), textWidth, lineHeight), Qt::AlignRight | Qt::AlignVCenter,
                         formatNumber(scale / 10 * step));
    }
    for (int row = 0; row < int(chart.rows.size()); ++row) {
        const double y = top + pitch * row;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y, labelWidth - metrics.averageCharWidth() / 2, pitch),
                         Qt::AlignRight | Qt::AlignVCenter, chart.rows[row]);
        for (const BarSeries& series : chart.series) {
            const double value = row < int(series.values.size()) ? series.values[row] : 0;
            if (value <= 0)
                continue;
            const double width = value / scale * plotWidth;
            painter.fillRect(QRectF(left, y + pitch * 0.15, width, pitch * 0.7), series.colour);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(left + width + metrics.averageCharWidth(), y, textWidth * 2, pitch),
                             Qt::AlignLeft | Qt::AlignVCenter, series.texts.value(row));
        }
    }
}

void paintVertical(QPainter& painter, const QRectF& area, const BarChartData& chart)
{
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    const double scale = roundScale(largestOf(chart));
    double scaleWidth = 0;
    for (int step = 0; step <= 5; ++step)
        scaleWidth = std::max(scaleWidth, metrics.horizontalAdvance(formatNumber(scale / 5 * step)));
    scaleWidth += metrics.averageCharWidth();

    QFont titleFont = painter.font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter,
                     chart.title);
    titleFont.setBold(false);
    painter.setFont(titleFont);

    const double top = area.top() + lineHeight * 2.2;
    const double legendTop = area.bottom() - lineHeight;
    const double bottom = legendTop - lineHeight * 1.6;
    const double left = area.left() + scaleWidth;
    const double plotWidth = std::max(area.right() - left, 1.0);
    const double plotHeight = std::max(bottom - top, 1.0);

    for (int step = 0; step <= 5; ++step) {
        const double y = bottom - plotHeight * step / 5;
        painter.setPen(QPen(gridColour, 0));
        painter.drawLine(QPointF(left, y), QPointF(area.right(), y));
        painter.setPen(scaleColour);
        painter.drawText(
            QRectF(area.left(), y - lineHeight / 2, scaleWidth - metrics.averageCharWidth() / 2, lineHeight),
            Qt::AlignRight | Qt::AlignVCenter, formatNumber(scale / 5 * step));
    }

    const int groups = std::max(int(chart.rows.size()), 1);
    const int bars = std::max(int(chart.series.size()), 1);
    const double groupWidth = plotWidth / groups;
    const double barWidth = groupWidth * 0.8 / bars;
    // Side by side, the values of neighbouring bars would run into each other: they get a smaller font to fit.
    double widestValue = 0;
    for (const BarSeries& series : chart.series)
        for (const QString& text : series.texts)
            widestValue = std::max(widestValue, metrics.horizontalAdvance(text));
    // A fifth of the bar's width stays free, so that the values read apart.
    const double valueRoom = barWidth * 0.8;
    QFont valueFont = painter.font();
    if (bars > 1 && widestValue > valueRoom) {
        const double shrink = std::max(valueRoom / widestValue, 0.6);
        if (valueFont.pointSizeF() > 0)
            valueFont.setPointSizeF(valueFont.pointSizeF() * shrink);
        else
            valueFont.setPixelSize(std::max(int(valueFont.pixelSize() * shrink), 1));
    }
    for (int group = 0; group < int(chart.rows.size()); ++group) {
        const double groupLeft = left + groupWidth * group;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(groupLeft, bottom + lineHeight * 0.2, groupWidth, lineHeight),
                         Qt::AlignHCenter | Qt::AlignVCenter,
                         metrics.elidedText(chart.rows[group], Qt::ElideRight, groupWidth));
        for (int bar = 0; bar < int(chart.series.size()); ++bar) {
            const BarSeries& series = chart.series[bar];
            const double value = group < int(series.values.size()) ? series.values[group] : 0;
            const double height = std::max(value, 0.0) / scale * plotHeight;
            const double x = groupLeft + groupWidth * 0.1 + barWidth * bar;
            painter.fillRect(QRectF(x, bottom - height, barWidth * 0.9, height), series.colour);
            const QFont groupFont = painter.font();
            painter.setFont(valueFont);
            painter.drawText(QRectF(x - barWidth, bottom - height - lineHeight, barWidth * 2.9, lineHeight),
                             Qt::AlignHCenter | Qt::AlignBottom, series.texts.value(group));
            painter.setFont(groupFont);
        }
    }

    double x = left;
    for (const BarSeries& series : chart.series) {
        if (series.label.isEmpty())
            continue; // a lone series needs no legend
        const double box = lineHeight * 0.7;
        painter.fillRect(QRectF(x, legendTop + (lineHeight - box) / 2, box, box), series.colour);
        x += box + metrics.averageCharWidth();
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x, legendTop + metrics.ascent()), series.label);
        x += metrics.horizontalAdvance(series.label) + metrics.averageCharWidth() * 3;
    }
}

} // namespace

double tenStepScale(double largest)
{
    double scale = 10;
    while (scale <= largest)
        scale *= 10;
    return scale;
}

void paintBarChart(QPainter& painter, const QRectF& area, const BarChartData& chart)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (chart.direction == BarChartData::Direction::Horizontal)
        paintHorizontal(painter, area, chart);
    else
        paintVertical(painter, area, chart);
    painter.restore();
}

BarChart::BarChart(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void BarChart::setChart(BarChartData chart)
{
    data = std::move(chart);
    update();
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double margin = fontMetrics().averageCharWidth();
    paintBarChart(painter, QRectF(rect()).adjusted(margin, margin / 2, -margin, -margin / 2), data);
}

} // namespace morvel
