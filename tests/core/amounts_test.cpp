#include "core/amounts.h"
#include "core/dates.h"
#include "core/failure.h"
#include "support/core/qt_values.h"

#include <gtest/gtest.h>

namespace morvel {

TEST(Amounts, TiesGoToTheEvenNeighbourOfTheDecimalValue)
{
    const std::pair<double, Cents> cases[] = {
        {2.675, 268}, {2.665, 266},    {1.005, 100},     {-1.015, -102}, {0.005, 0},
        {0.00501, 1}, {0.1 * 0.35, 4}, {3 * 1.115, 334}, {-0.004, 0},    {1234567.895, 123456790}};
    for (const auto& [amount, cents] : cases)
        EXPECT_EQ(toCents(amount), cents) << amount;
    EXPECT_THROW(toCents(1e30), Failure);
}

TEST(Amounts, DiscountsAgreeWithExactArithmetic)
{
    for (Cents gross = 1; gross < 20'000; gross += 7)
        for (const int percent : {3, 5, 10, 15, 25, 50}) {
            const qint64 exact = gross * percent;
            const Cents expected = exact / 100 + (exact % 100 > 50 || (exact % 100 == 50 && exact / 100 % 2 == 1));
            ASSERT_EQ(toCents(fromCents(gross) / 100 * percent), expected) << gross << " at " << percent;
        }
}

TEST(Amounts, AreShownInGermanAndNeverAsNegativeZero)
{
    EXPECT_EQ(formatAmount(1234567.5), "1.234.567,50");
    EXPECT_EQ(formatAmount(-123), "-123,00");
    EXPECT_EQ(formatAmount(-0.001), "0,00");
    EXPECT_EQ(formatWithPoint(1500, 2), "1500.00");
    EXPECT_EQ(formatFixed(0.05, 3), "0,050");
    EXPECT_EQ(formatNumber(1000), "1000");
    EXPECT_EQ(formatNumber(0.1 + 0.2), "0,3");
}

TEST(Amounts, AreGroupedAndPaddedAtEveryLength)
{
    const std::pair<double, const char*> grouped[] = {
        {0, "0,00"},        {0.07, "0,07"},           {-0.5, "-0,50"},        {100, "100,00"},
        {1000, "1.000,00"}, {-12345.6, "-12.345,60"}, {100000, "100.000,00"}, {999999999.99, "999.999.999,99"}};
    for (const auto& [amount, text] : grouped)
        EXPECT_EQ(formatAmount(amount), text) << amount;

    const struct {
        double value;
        int places;
        const char* text;
    } pointed[] = {{0, 0, "0"},
                   {-7, 0, "-7"},
                   {0.004, 2, "0.00"},
                   {-0.006, 2, "-0.01"},
                   {1e-5, 5, "0.00001"},
                   {-1234.5, 5, "-1234.50000"},
                   {12345678901, 3, "12345678901.000"}};
    for (const auto& [value, places, text] : pointed) {
        EXPECT_EQ(formatWithPoint(value, places), text) << value;
        QByteArray bytes("x");
        appendWithPoint(bytes, value, places);
        EXPECT_EQ(bytes, QByteArray("x") + text) << value;
    }
    EXPECT_EQ(formatFixed(-0.05, 3), "-0,050");
    EXPECT_EQ(formatNumber(-1234.25), "-1234,25");
}

TEST(Amounts, AreReadAsTyped)
{
    const std::pair<const char*, double> readable[] = {{"1.234,50", 1234.5},  {"2.50", 2.5}, {" -3 ", -3},
                                                       {",5", 0.5},           {"7,", 7},     {"1.234", 1.234},
                                                       {"1.234.567", 1234567}};
    for (const auto& [text, amount] : readable)
        EXPECT_EQ(parseAmount(text), amount) << text;
    for (const char* text : {"", "-", ",", "1,2,3", "1,234.50", "12.34,5", "1e3", "nan", "5 EUR", "1000000000"})
        EXPECT_FALSE(parseAmount(text)) << text;
}

TEST(Dates, OnlyRealOnesAreRead)
{
    EXPECT_EQ(formatDateTime(*parseDateTime("1.2.26 7:05")), "01.02.2026 07:05:00");
    EXPECT_EQ(formatIsoDateTime(*parseDateTime("24.12.2026")), "2026-12-24T00:00:00");
    for (const char* text : {"", "31.02.2026", "01.01.2026 24:00", "01.01.2026 x", "01.01.2026 10:00 ') OR 1"})
        EXPECT_FALSE(parseDateTime(text)) << text;
}

TEST(Dates, WeeksBeginOnSundayAndTheFirstHoldsTheFirstOfJanuary)
{
    const struct {
        QDate date;
        int week;
    } cases[] = {
        {{2022, 1, 1}, 1},                       // a Saturday
        {{2022, 1, 2}, 2},                       // the Sunday after it
        {{2023, 1, 1}, 1},                       // a Sunday
        {{2023, 1, 7}, 1},                       // the Saturday of the same week
        {{2023, 1, 8}, 2}, {{2026, 12, 31}, 53}, // a Thursday
        {{2027, 1, 1}, 1},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(weekFromSunday(entry.date), entry.week) << entry.date.toString().toStdString();
}

} // namespace morvel
