#pragma once

#include "core/records/open_tables.h"
#include "core/records/order_lines.h"
#include "register/order_entry/register.h"
#include "support/fiscal/till_rig.h"
#include "support/printing/captured_devices.h"
#include "support/widgets/preset_dialogs.h"

#include <functional>
#include <vector>

namespace morvel {

/// The waiters of the sample restaurant, by PersonalID; its README tells their rights.
namespace sample {
inline constexpr int anna = 3;
inline constexpr int jonas = 4;
inline constexpr int lena = 5;
} // namespace sample

/// What may become of another operator's table while the question whether to take it over is open, and what the
/// register then says.
struct ChangeWhileAsked {
    const char* what;
    std::function<void()> meanwhile;
    QString says;
};

/// A till with its five printers installed, whose jobs, port writes and dialogs are captured.
class RegisterRig : public TillRig {
public:
    explicit RegisterRig(Engine engine = Engine::Sqlite);
    /// A further register, with devices of its own, on the first one's database.
    RegisterRig(const RegisterRig& first, int registerNumber);

    /// Stores an unsigned line of 20,00 on the open order.
    OrderLine addDish();
    /// Stores an order with one such line, held by an operator at a register ("0": an order terminal).
    void seatOrder(Id number, int personalId, const QString& registerId = "1", OrderKind kind = OrderKind::Table);
    /// The table is paid on another register, or paid there and seated anew by `seatedBy`.
    std::vector<ChangeWhileAsked> changesWhileAsked(Id table, int seatedBy);

    CapturedSpooler spooler;
    CapturedPorts ports;
    Devices devices{services, spooler, ports};
    PresetDialogs dialogs;
    OpenOrder order;
    Register reg{till, devices, order};
};

} // namespace morvel
