#include "widgets/bar_chart.h"

#include "support/core/core_rig.h"
#include "support/widgets/ui.h"

#include <QImage>
#include <QPainter>

namespace morvel {
namespace {

TEST(BarChartScale, IsTheNextPowerOfTenAboveTheLargestValue)
{
    const std::pair<double, double> cases[] = {{0, 10},       {9.99, 10},  {10, 100},  {999.99, 1000},
                                               {1000, 10000}, {2e9, 1e10}, {1e9, 1e10}};
    for (const auto& [largest, scale] : cases)
        EXPECT_EQ(tenStepScale(largest), scale) << largest;
}

/// The columns of the picture in which some row is green.
int greenWidth(const QImage& image, const QColor& green)
{
    int width = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == green) {
                ++width;
                break;
            }
    return width;
}

/// The width of the green bar that the chart paints for one row of that value.
int barWidth(double value, QSize size)
{
    const QColor green(0, 192, 0);
    const BarChartData chart{.unit = "EUR", .rows = {"1"}, .series = {{"", green, {value}, {"12,50(3)"}}}};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintBarChart(painter, QRectF(image.rect()), chart);
    painter.end();
    return greenWidth(image, green);
}

TEST(BarChartPainting, ABarTakesItsShareOfTheTenStepsAndGrowsWithTheArea)
{
    const int tenth = barWidth(100, {800, 400}); // 100 of 1000
    const int half = barWidth(50, {800, 400});   // 50 of 100
    EXPECT_NEAR(half, 5 * tenth, tenth * 0.2);
    EXPECT_EQ(barWidth(0, {800, 400}), 0);
    EXPECT_GT(barWidth(50, {1600, 400}), half * 3 / 2);
}

TEST(BarChartPainting, VerticalGroupsShowEverySeriesWithItsColour)
{
    BarChart chart("chart");
    chart.setChart({.direction = BarChartData::Direction::Vertical,
                    .title = "Tagesumsätze",
                    .rows = {"Mo", "Di"},
                    .series = {{"Gesamt", Qt::blue, {120, 80}, {"120,00", "80,00"}},
                               {"Speise", Qt::red, {70, 0}, {"70,00", ""}}}});
    chart.resize(600, 300);
    const QImage image = chart.grab().toImage();
    bool blue = false, red = false;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            blue |= image.pixelColor(x, y) == QColor(Qt::blue);
            red |= image.pixelColor(x, y) == QColor(Qt::red);
        }
    EXPECT_TRUE(blue && red);
    snapshot(&chart, "bar_chart_vertical");
}

TEST(BarChartPainting, NeighbouringValuesLeaveRoomBetweenThem)
{
    const QColor left(0, 0, 192), right(0, 192, 0);
    const BarChartData chart{
        .direction = BarChartData::Direction::Vertical,
        .rows = {"heute"},
        .series = {{"Gesamt", left, {100}, {"1.000.000,00"}}, {"Speisen", right, {100}, {"1.000.000,00"}}}};
    QImage image(QSize(200, 200), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintBarChart(painter, QRectF(image.rect()), chart);
    painter.end();

    // Between the two bars, from their top up to the title, nothing is written.
    int top = image.height(), leftEdge = 0, rightEdge = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == left) {
                top = std::min(top, y);
                leftEdge = std::max(leftEdge, x);
            }
            if (image.pixelColor(x, y) == right)
                rightEdge = std::min(rightEdge, x);
        }
    ASSERT_LT(leftEdge, rightEdge);
    const int between = (leftEdge + rightEdge) / 2;
    for (int y = top - 30; y < top; ++y)
        EXPECT_NE(image.pixelColor(between, y), QColor(Qt::black)) << y;
}

} // namespace
} // namespace morvel
