#pragma once

// Voids on the open order. Each is one transaction that works on the line as it is stored now, and throws when the
// line has been paid, voided or moved meanwhile.

#include "core/records/order_lines.h"
#include "printing/documents/slips.h"

namespace morvel {

enum class Right;
struct Register;
struct Services;
struct VoidReason;

/// The right that taking this line, or its talon text, off the order needs.
Right rightToVoid(const OrderLine& line);

/// Voids a line that nobody was sent, and signs that. Throws when it has been sent meanwhile.
void voidAtOnce(Register& reg, const OrderLine& shown);

/// Voids a whole line that was sent; gives the slip that would tell its group.
CancellationSlip voidSentLine(Register& reg, const OrderLine& shown, const VoidReason& reason);

/// Takes the line's talon text off, with the right that taking the line off as shown needs.
void removeTalonText(Register& reg, const OrderLine& shown);

/// Single units are voided only by the operator who holds the line.
bool mayVoidUnitOf(const Services& services, const OrderLine& line);

/// Voids one of several units of a line that was sent.
CancellationSlip voidSentUnit(Register& reg, const OrderLine& shown, const VoidReason& reason);

/// Gives a redeemed voucher back, and removes every open line that spends it.
void voidVoucherLine(Register& reg, const OrderLine& shown);

} // namespace morvel
