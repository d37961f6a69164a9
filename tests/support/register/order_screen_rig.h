#pragma once

#include "register/order_entry/ui/order_screen.h"
#include "support/register/register_rig.h"
#include "support/widgets/ui.h"

namespace morvel {

/// The sample restaurant with its order screen, on the numbered grid. Change settings and data first, add the panels
/// under test to `*screen`, then `logIn(sample::anna); openTable(3);`.
class OrderScreenRig : public RegisterRig {
public:
    explicit OrderScreenRig(Engine engine = Engine::Sqlite);
    /// A further register, with a screen of its own, on the first one's database.
    OrderScreenRig(const OrderScreenRig& first, int registerNumber);

    /// Shows the screen at 1024 x 768 and loads it for this operator.
    void logIn(int personalId);
    /// Taps a table of the numbered grid, from the table view.
    void openTable(int table);
    /// The name of a table's key in the numbered grid.
    static QString tableKey(int table);

private:
    static std::unique_ptr<OrderScreen> makeScreen(RegisterRig& rig);

    std::unique_ptr<OrderScreen> ownedScreen = makeScreen(*this);

public:
    OrderScreen* const screen = ownedScreen.get();
};

} // namespace morvel
