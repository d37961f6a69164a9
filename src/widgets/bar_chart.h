#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <vector>

class QPainter;

namespace morvel {

/// One kind of bar: its colour, and a value with the text written beside or above it for each row.
struct BarSeries {
    QString label;
    QColor colour;
    std::vector<double> values;
    QStringList texts; ///< "" writes nothing
};

/// What a bar chart shows. Rows are drawn across with one bar each (`Horizontal`), or side by side with a group of
/// bars, one per series (`Vertical`).
struct BarChartData {
    enum class Direction { Horizontal, Vertical };

    Direction direction = Direction::Horizontal;
    QString title;    ///< above a vertical chart
    QString unit;     ///< in the corner of a horizontal chart, such as the currency
    QStringList rows; ///< the row or group labels
    std::vector<BarSeries> series;
};

/// The top of a horizontal chart's scale: the smallest power of ten from 10 up that is above the largest value, so that
/// its ten steps are round numbers.
double tenStepScale(double largest);

/// Paints the chart into the area: the same drawing on the screen, in a test picture and on paper. The painter's font
/// sets the size of the texts.
void paintBarChart(QPainter& painter, const QRectF& area, const BarChartData& chart);

/// Shows a bar chart.
class BarChart : public QWidget {
    Q_OBJECT

public:
    explicit BarChart(const QString& name, QWidget* parent = nullptr);

    void setChart(BarChartData data);
    const BarChartData& chart() const { return data; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarChartData data;
};

} // namespace morvel
