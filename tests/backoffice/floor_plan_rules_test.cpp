#include "backoffice/floor_plan_rules.h"
#include "backoffice/table_grid_rules.h"
#include "support/core/qt_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace morvel {
namespace {

const QSizeF area{9000, 6000};

TEST(FloorPlanRules, ASeriesFillsTheAreaRowByRowOrIsRefused)
{
    struct Case {
        int rows, columns, spacing;
        QRectF first, last;
        size_t count;
    };
    const double width = std::nearbyint((9000 - 58.5) / 4 - 45);
    const double height = std::nearbyint((6000 - 58.5) / 3 - 45);
    for (const Case& c :
         std::initializer_list<Case>{
             {3, 4, 45, {45, 45, width, height}, {45 + 3 * (45 + width), 45 + 2 * (45 + height), width, height}, 12},
             {1, 1, 0, {0, 0, 9000, 6000}, {0, 0, 9000, 6000}, 1},
             {2, 3, 45, {45, 45, 2936, 2926}, {45 + 2 * 2981, 45 + 2971, 2936, 2926}, 6}, // 2935.5 goes to the even one
             {1, 40, 0, {0, 0, 225, 6000}, {39 * 225, 0, 225, 6000}, 40},
             {1, 41, 0, {}, {}, 0},   // narrower than the least side
             {30, 1, 45, {}, {}, 0}}) // and lower
    {
        const std::vector<QRectF> places = seriesPlaces(area, c.rows, c.columns, c.spacing);
        ASSERT_EQ(places.size(), c.count) << c.rows << " x " << c.columns;
        if (c.count > 0) {
            EXPECT_EQ(places.front(), c.first);
            EXPECT_EQ(places.back(), c.last);
        }
    }
}

TEST(FloorPlanRules, TypedSeriesValuesAreWholeNumbersFromTheirLeast)
{
    for (const auto& [text, count, spacing] :
         std::initializer_list<std::tuple<QString, std::optional<int>, std::optional<int>>>{
             {"3", 3, 3},
             {" 12 ", 12, 12},
             {"0", std::nullopt, 0},
             {"", std::nullopt, usualSeriesSpacing},
             {"-1", std::nullopt, std::nullopt},
             {"2,5", std::nullopt, std::nullopt},
             {"x", std::nullopt, std::nullopt}}) {
        EXPECT_EQ(parseSeriesCount(text), count) << text.toStdString();
        EXPECT_EQ(parseSeriesSpacing(text), spacing) << text.toStdString();
    }
}

TEST(FloorPlanRules, ADragStopsFlushWithTheEdgeThatItWouldCross)
{
    const QRectF table{1000, 1000, 1455, 975};
    for (const auto& [offset, landing] :
         std::initializer_list<std::pair<QPointF, QPointF>>{{{100.4, -200.6}, {1100, 799}},
                                                            {{9000, 0}, {9000 - 1455, 1000}},
                                                            {{-5000, 9000}, {0, 6000 - 975}},
                                                            {{0, -1001}, {1000, 0}}})
        EXPECT_EQ(draggedTo(table, offset, area), landing);
}

TEST(FloorPlanRules, ASizeStepStaysBetweenTheLeastSideAndTheArea)
{
    const QRectF table{8000, 0, 990, 240};
    for (const auto& [change, size] :
         std::initializer_list<std::pair<SizeChange, QSizeF>>{{SizeChange::Wider, {1000, 240}},
                                                              {SizeChange::Narrower, {975, 240}},
                                                              {SizeChange::Taller, {990, 255}},
                                                              {SizeChange::Shorter, {990, 225}},
                                                              {SizeChange::None, {990, 240}}})
        EXPECT_EQ(resized(table, change, area).size(), size);
    EXPECT_EQ(resized({0, 0, 225, 225}, SizeChange::Shorter, area).height(), 225);
    EXPECT_EQ(resized({0, 5900, 225, 100}, SizeChange::Taller, area).height(), 225);
}

TEST(FloorPlanRules, GrabHandlesSurroundTheTableOnePixelAway)
{
    const std::array<QRectF, 8> handles = grabHandles({1000, 2000, 1500, 900}, 15, {60, 60});
    EXPECT_EQ(handles[0], QRectF(925, 1925, 60, 60));
    EXPECT_EQ(handles[1], QRectF(925, 2420, 60, 60));
    EXPECT_EQ(handles[2], QRectF(925, 2915, 60, 60));
    EXPECT_EQ(handles[5], QRectF(2515, 2915, 60, 60));
    EXPECT_EQ(handles[6], QRectF(1720, 1925, 60, 60));
    EXPECT_EQ(handles[7], QRectF(1720, 2915, 60, 60));
}

TEST(TableGridRules, TheRowsAreTheCountOverTheColumnsRoundedUp)
{
    for (const auto& [count, columns, rows] :
         std::initializer_list<std::tuple<int, int, int>>{{30, 5, 6}, {7, 3, 3}, {1, 10, 1}, {12, 4, 3}, {80, 10, 8}})
        EXPECT_EQ(gridRows(count, columns), rows) << count << " in " << columns;
}

} // namespace
} // namespace morvel
