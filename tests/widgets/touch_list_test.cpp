#include "support/widgets/ui.h"
#include "widgets/lists/totals_row.h"
#include "widgets/lists/touch_list.h"

#include <QBoxLayout>

#include <QScrollBar>
#include <QtTest/qtestmouse.h>

#include <gmock/gmock.h>

namespace morvel {
namespace {

using testing::ElementsAre;

struct Line {
    QString name;
    QString amount;
    QString date;
};

class Lists : public testing::Test {
protected:
    Lists()
    {
        list.setRows({{"Tisch 10", "EUR 1.200,50", "01.02.2026 09:00:00"},
                      {"tisch 2", "-3,00", "31.01.2026"},
                      {"Äpfel", "99,00", "01.02.2026 08:59:59"}});
        showScreen(&list, {600, 300});
    }

    void drag(const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, from);
        QTest::mouseMove(list.viewport(), to);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, to);
    }

    RowList<Line> list{"lv",
                       {{"Name", &Line::name, SortMode::Text, 1},
                        {"Betrag", &Line::amount, SortMode::Amount},
                        {"Datum", &Line::date, SortMode::Date}}};
};

TEST_F(Lists, SortByTextAmountAndDateWithSelectionAndTicksFollowing)
{
    list.setSorting(Sorting::FirstAscending);
    list.rowModel().setCheckable(true);
    tickRow(&list, "lv", 1);
    clickRow(&list, "lv", "Äpfel");

    clickHeader(&list, "lv", 0);
    EXPECT_THAT(columnOf(&list, "lv", 0), ElementsAre("Äpfel", "tisch 2", "Tisch 10"));
    clickHeader(&list, "lv", 1);
    clickHeader(&list, "lv", 1);
    EXPECT_THAT(columnOf(&list, "lv", 0), ElementsAre("Tisch 10", "Äpfel", "tisch 2"));
    SortListView(&list, 2, Qt::AscendingOrder);
    EXPECT_THAT(columnOf(&list, "lv", 0), ElementsAre("tisch 2", "Äpfel", "Tisch 10"));

    EXPECT_EQ(list.selected()->name, "Äpfel");
    EXPECT_THAT(list.rowModel().checkedRows(), ElementsAre(testing::Field(&Line::name, "tisch 2")));
    snapshot(&list, "list");
}

TEST_F(Lists, NoHeadingIsCutAndATotalIsAsWideAsItNeeds)
{
    // At a width that cannot hold all, the text column gives way, though never below its heading.
    QWidget screen;
    auto* layout = new QVBoxLayout(&screen);
    RowList<Line> lines{"lv",
                        {{"Bezeichnung des Artikels", &Line::name, SortMode::Text, 1},
                         {"Betrag", &Line::amount, SortMode::Amount},
                         {"Datum", &Line::date, SortMode::Date}}};
    TotalsRow<QString> totals("lvTotal", lines, {{"Betrag", [](const QString& total) { return total; }}});
    layout->addWidget(&lines);
    layout->addWidget(&totals);
    lines.setRows({{"Wiener Schnitzel mit Pommes frites und Salat", "3,50", "01.02.2026 09:00:00"}});
    totals.setTotal("EUR 1.234.567,89");
    showScreen(&screen, {300, 300});
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(lines.columnWidth(column), lines.horizontalHeader()->sectionSizeHint(column)) << column;
    EXPECT_GT(totals.columnWidth(1), totals.fontMetrics().horizontalAdvance("EUR 1.234.567,89"));
    EXPECT_EQ(totals.columnWidth(1), lines.columnWidth(1));
}

TEST_F(Lists, ANameWithALineBreakIsShownOnOneLine)
{
    list.setRows({{"Tisch\n10", "1,00", ""}, {"Wiener\r\nSchnitzel", "2,00", ""}});
    EXPECT_THAT(columnOf(&list, "lv", 0), ElementsAre("Tisch 10", "Wiener Schnitzel"));
}

TEST_F(Lists, DraggingScrollsWithoutSelecting)
{
    list.setRows(std::vector<Line>(100));
    settle();
    drag({50, 200}, {50, 80});
    EXPECT_EQ(list.verticalScrollBar()->value(), 120);
    EXPECT_EQ(list.selected(), nullptr);
}

TEST_F(Lists, DraggingMovesTheRowWhereThatIsAllowed)
{
    list.setRowsMovable(true);
    drag({50, 10}, {50, list.rowViewportPosition(2) + 10});
    EXPECT_THAT(columnOf(&list, "lv", 0), ElementsAre("tisch 2", "Äpfel", "Tisch 10"));
    EXPECT_EQ(list.selectedRow(), 2);
}

} // namespace
} // namespace morvel
