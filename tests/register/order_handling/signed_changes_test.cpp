#include "core/db/transaction.h"
#include "core/records/open_tables.h"
#include "core/records/void_reasons.h"
#include "fiscal/bookings/payment.h"
#include "register/order_entry/line_booking.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/marked_rows.h"
#include "register/order_handling/item_move.h"
#include "register/order_handling/line_voids.h"
#include "support/fiscal/journal_check.h"
#include "support/register/register_rig.h"

#include <map>

namespace morvel {
namespace {

/// The sample restaurant with Anna at table 3, and a happy hour for the line that offers one.
class EveningRig : public RegisterRig {
public:
    EveningRig() : RegisterRig(Engine::Sqlite)
    {
        loadSample();
        actAs(sample::anna);
        seat(3);
    }

    void seat(Id table)
    {
        order = {.lngBonID = table, .intTischNr = table, .intOrderMode = OrderKind::Table, .caption = "Tisch"};
        if (!findOpenOrder(db, table))
            registerOpenOrder(reg);
    }

    OrderLine book(const QString& plu, double quantity = 1)
    {
        return BookArtikel(reg, *chooseByPlu(db, plu, quantity, {}));
    }

    OrderLine sent(const OrderLine& line)
    {
        db.update("tbl_temp", {{"tpBestellPrint", line.quantity}}, "ID = ?", {line.id});
        return findOrderLine(db, line.id).value();
    }

    /// Name and quantity of what the journal signed under the order while it is open.
    std::map<QString, double> signedFor(Id orderNumber)
    {
        std::map<QString, double> sums;
        db.forEach("SELECT TSE_VORGANGSDATEN FROM TSE_Transaktionen WHERE BON_ID = ? AND TSE_TA_VORGANGSART = ?",
                   {QString::number(orderNumber), "Bestellung-V1"}, [&](const Row& row) {
                       const QStringList parts = row.at(0).text().split(u';');
                       sums[parts.at(1).mid(1).chopped(1)] += parts.at(0).toDouble();
                   });
        std::erase_if(sums, [](const auto& sum) { return sum.second == 0; });
        return sums;
    }

    std::map<QString, double> heldBy(Id orderNumber)
    {
        std::map<QString, double> sums;
        for (const OrderLine& line : linesOfOrder(db, orderNumber))
            if (line.kind() != LineKind::FreeText)
                sums[line.name] += line.quantity;
        return sums;
    }

    /// At each moment that counts, the order's signed quantities are what it holds.
    void expectSignedAsHeld(Id orderNumber)
    {
        EXPECT_EQ(signedFor(orderNumber), heldBy(orderNumber)) << "order " << orderNumber;
    }

    void moveFirstUnit(Id targetTable)
    {
        MarkedRows grid;
        LoadUmbuchenGrid(reg, grid);
        MoveMarkedItems(reg, {grid.rows().front()}, {targetTable, 0});
    }
};

using SignedChanges = RigTest<EveningRig>;

TEST_F(SignedChanges, EveryChangeOfAnOrderIsSignedAndAddsUpToWhatItHeld)
{
    const OrderLine pils = book("211", 2);
    IncLineMenge(till, pils);
    DecLineMenge(till, pils);
    const OrderLine cocktail = book("233");
    db.update("tbl_temp", {{"tpHHRabatt", 1}}, "ID = ?", {cocktail.id});
    ApplyHappyHourPrice(till, cocktail);
    AddFreeTextLine(reg, "bitte schnell", PrinterGroup::Kitchen, {});
    const OrderLine soup = sent(book("101", 3));
    voidSentUnit(reg, soup, VoidReason{1, "Gast"});
    expectSignedAsHeld(3);

    const OrderLine dish = book("126");
    removeJustBookedLine(till, dish);
    voidSentLine(reg, sent(book("122")), VoidReason{1, "Gast"});
    voidAtOnce(reg, book("123"));
    expectSignedAsHeld(3);

    moveFirstUnit(5);
    expectSignedAsHeld(3);
    expectSignedAsHeld(5);

    SaveBon(till, paymentOf(3));
    seat(5);
    book("211");
    SaveBon(till, paymentOf(5));

    EXPECT_TRUE(linesOfOrder(db, 3).empty() && linesOfOrder(db, 5).empty());
    expectSoundJournal(db, JournalCheck::SignedOrders);
}

} // namespace
} // namespace morvel
