#include "register/order_handling/voucher_return.h"

#include "core/records/vouchers.h"
#include "printing/documents/voucher_print.h"
#include "register/order_entry/register.h"

namespace morvel {
namespace {

/// Imported vouchers may share a number; the one meant is the one redeemed last.
std::optional<Voucher> spentVoucher(Database& db, const QString& number)
{
    std::vector<Voucher> vouchers = vouchersMatching(db, number);
    std::erase_if(vouchers, [&](const Voucher& voucher) { return voucher.number != number; });
    if (number.isEmpty() || vouchers.empty())
        return std::nullopt;
    return std::ranges::max(vouchers, {}, [](const Voucher& voucher) {
        return std::pair(voucher.status == VoucherStatus::RemainderPending, voucher.redeemed);
    });
}

Cents valueLeftOn(const Voucher& voucher)
{
    const bool hasValue = voucher.status == VoucherStatus::Open || voucher.status == VoucherStatus::RemainderPending;
    return hasValue ? toCents(voucher.value) : 0;
}

} // namespace

void giveVoucherBack(Database& db, const QString& number, Cents spent)
{
    std::optional<Voucher> voucher = spentVoucher(db, number);
    if (!voucher)
        return;
    voucher->value = voucher->fullValue = fromCents(spent + valueLeftOn(*voucher));
    voucher->status = VoucherStatus::Open;
    updateVoucher(db, *voucher);
}

PrintResult printReturnedVoucher(Register& reg, const QString& number)
{
    const std::optional<Voucher> voucher = spentVoucher(reg.db, number);
    if (!voucher)
        return {};
    const PrintResult result = PrintGutschein(reg.devices, *voucher, VoucherMark::Copy);
    if (!result.refused())
        WriteAuswertung(reg, "Gutschein Kopie drucken: " + number);
    return result;
}

} // namespace morvel
