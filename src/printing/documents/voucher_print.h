#pragma once

#include "core/db/value.h"
#include "printing/print_result.h"

namespace morvel {

class Devices;
struct Voucher;

/// A voucher that is printed again, after a void gave it back, says so.
enum class VoucherMark { None, Copy };

/// The voucher for the guest: its open value, its validity and its barcode.
PrintResult PrintGutschein(Devices& devices, const Voucher& voucher, VoucherMark mark);

/// By GSID. A voucher that does not exist is not printed, and counts as refused.
PrintResult PrintGutscheinByID(Devices& devices, Id voucher, VoucherMark mark);

} // namespace morvel
