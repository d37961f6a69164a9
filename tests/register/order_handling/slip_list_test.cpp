#include "register/order_handling/slip_list.h"

#include "support/fiscal/till_rig.h"

namespace morvel {
namespace {

using testing::ElementsAre;

class SlipList : public RigTest<CoreRig> {
protected:
    OrderLine& add(const QString& name, double quantity = 1, double price = 2.5)
    {
        OrderLine line = articleLine(name, quantity, price);
        line.id = Id(lines.size()) + 1;
        line.group = PrinterGroup::Kitchen;
        return lines.emplace_back(line);
    }

    /// Each row as "course|name|quantity|total".
    QStringList rows(SlipListKind kind, double discount = 0)
    {
        QStringList texts;
        for (const PrintRow& row : BuildBestellList(services, lines, discount, kind))
            texts << QString("%1|%2|%3|%4").arg(row.course).arg(row.name).arg(row.quantity).arg(row.total);
        return texts;
    }

    std::vector<OrderLine> lines;
};

TEST_F(SlipList, EachKindOrdersAndCombinesInItsOwnWay)
{
    add("Suppe").course = "2";
    add("Brot");
    add("Suppe").course = "10";
    OrderLine& partlySent = add("Suppe", 3);
    partlySent.course = "2";
    partlySent.sentQuantity = 1;

    EXPECT_THAT(rows(SlipListKind::ByCourse), ElementsAre("0|Brot|1|250", "10|Suppe|1|250", "2|Suppe|3|1000"));
    EXPECT_THAT(rows(SlipListKind::BySeat), ElementsAre("0|Brot|1|250", "0|Suppe|4|1250"));
    EXPECT_THAT(rows(SlipListKind::InterimBill), ElementsAre("0|Brot|1|250", "0|Suppe|5|1250"));
    EXPECT_THAT(rows(SlipListKind::PerLine, 10),
                ElementsAre("2|Suppe|1|250", "0|Brot|1|250", "10|Suppe|1|250", "2|Suppe|2|750"));
}

TEST_F(SlipList, LinesThatDifferStayApart)
{
    struct Case {
        const char* difference;
        std::function<void(OrderLine&)> change;
        int onSlip;
        int onInterimBill;
    };
    const Case cases[] = {{"seat", [](OrderLine& line) { line.seat = "2"; }, 1, 1},
                          {"price", [](OrderLine& line) { line.price = 3; }, 2, 2},
                          {"ingredients", [](OrderLine& line) { line.ingredients = "a99"; }, 2, 2},
                          {"note", [](OrderLine& line) { line.talonText = "scharf"; }, 2, 1},
                          {"group", [](OrderLine& line) { line.group = PrinterGroup::Counter; }, 2, 1}};
    for (const Case& test : cases) {
        lines.clear();
        add("Suppe");
        test.change(add("Suppe"));
        EXPECT_EQ(rows(SlipListKind::ByCourse).size(), test.onSlip) << test.difference;
        EXPECT_EQ(rows(SlipListKind::InterimBill).size(), test.onInterimBill) << test.difference;
    }
}

TEST_F(SlipList, ExtrasFollowTheirRowAndTheDiscountLeavesVouchersOut)
{
    loadSample();
    OrderLine& steak = add("Steak", 2, 10);
    steak.ingredients = "b3, a1";
    steak.sideDishes = "Pommes##Salat";
    add("Gutschein", 1, -5).plu = "GSA";
    add("Rest", 1, -3).plu = "GSR";

    EXPECT_THAT(rows(SlipListKind::ByCourse, 10),
                ElementsAre("0|Gutschein|1|-500", "0|Rest|1|-300", "0|Steak|2|2000", "0|ohne Zwiebeln|2|0",
                            "0|extra Käse|2|0", "0|BL: Pommes|2|0", "0|BL: Salat|2|0",
                            testing::ResultOf([](const QString& row) { return row.endsWith(" 10%|1|-200"); }, true)));
}

} // namespace
} // namespace morvel
