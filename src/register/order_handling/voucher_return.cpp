#include "register/order_handling/voucher_return.h"

#include "core/records/vouchers.h"
#include "printing/documents/voucher_print.h"
#include "register/order_entry/register.h"

namespace morvel {

void giveVoucherBack(Database& db, const QString& number, Cents spent)
{
    std::optional<Voucher> voucher = findVoucherByNumber(db, number);
    if (!voucher)
        return;
    voucher->value = voucher->fullValue = fromCents(spent + valueLeftOn(*voucher));
    voucher->status = VoucherStatus::Open;
    updateVoucher(db, *voucher);
}

PrintResult printReturnedVoucher(Register& reg, const QString& number)
{
    const std::optional<Voucher> voucher = findVoucherByNumber(reg.db, number);
    if (!voucher)
        return {};
    const PrintResult result = PrintGutschein(reg.devices, *voucher, VoucherMark::Copy);
    if (!result.refused())
        WriteAuswertung(reg, "Gutschein Kopie drucken: " + number);
    return result;
}

} // namespace morvel
