#include "register/order_entry/talons.h"

#include "core/setting_keys.h"
#include "support/register/register_rig.h"

namespace morvel {
namespace {

using testing::ElementsAre;

class TalonPrinting : public RigTest<RegisterRig> {
protected:
    TalonPrinting()
    {
        order.lngBonID = 7;
        settings.SetINIValue(setting::Bonnummer, "41");
    }

    Id add(OrderLine line, PrinterGroup group = PrinterGroup::Kitchen)
    {
        line.orderNumber = order.lngBonID;
        line.group = group;
        return insertOrderLine(db, line).id;
    }

    std::pair<double, double> countersOf(Id id)
    {
        const OrderLine line = findOrderLine(db, id).value();
        return {line.sentQuantity, line.talonQuantity};
    }
};

TEST_F(TalonPrinting, PrintsEachNewUnitOfTheGroupOnce)
{
    const Id steak =
        add({.plu = "1", .name = "Steak", .quantity = 3, .sentQuantity = 1, .talonQuantity = 1, .sideDishes = "Reis"});
    const Id text = add({.plu = "FRTEXT", .name = "eilig", .sentQuantity = 1});
    const Id beer = add({.plu = "2", .name = "Pils", .quantity = 1}, PrinterGroup::Counter);
    add({.plu = "GSA", .name = "Gutschein", .price = -5, .quantity = 1});

    QStringList names;
    for (const PrintRow& row : BuildTalonList(db, 7, PrinterGroup::Kitchen))
        names << row.name;
    EXPECT_THAT(names, ElementsAre("Steak", "BL: Reis", "Steak", "BL: Reis"));

    EXPECT_TRUE(printTalons(reg, {.replacesSlip = true}).taken());
    EXPECT_FALSE(printTalons(reg, {.replacesSlip = true}).taken());
    EXPECT_THAT(spooler.devices(), ElementsAre("Küche"));
    EXPECT_TRUE(spooler.last().text().contains("42-2"));
    EXPECT_EQ(nextSlipNumber(settings), 43);
    EXPECT_EQ(countersOf(steak), std::pair(3.0, 3.0));
    EXPECT_EQ(countersOf(text), std::pair(1.0, 0.0));
    EXPECT_EQ(countersOf(beer), std::pair(0.0, 0.0));
}

TEST_F(TalonPrinting, AReusedSlipNumberLeavesTheCounterAlone)
{
    const Id beer = add({.plu = "2", .name = "Pils", .quantity = 2}, PrinterGroup::Counter);
    printTalons(reg, {.group = PrinterGroup::Counter, .slipNumber = 40});
    EXPECT_TRUE(spooler.last().text().contains("40-1"));
    EXPECT_EQ(nextSlipNumber(settings), 42);
    EXPECT_EQ(countersOf(beer), std::pair(0.0, 2.0));
}

} // namespace
} // namespace morvel
