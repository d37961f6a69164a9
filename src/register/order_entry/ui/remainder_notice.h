#pragma once

class QWidget;

namespace morvel {

struct Register;
struct Voucher;

/// The title of every message about a voucher's remainder.
inline constexpr const char* remainderTitle = "Restgutschein...";

/// Tells the operator what has stayed on the voucher, and prints it for the guest.
void announceRemainder(QWidget* owner, Register& reg, const Voucher& voucher);

} // namespace morvel
