#include "register/order_entry/whole_order_payment.h"

#include "core/db/transaction.h"
#include "core/records/line_extras.h"
#include "core/records/open_tables.h"
#include "core/records/order_total.h"
#include "core/setting_keys.h"
#include "fiscal/bookings/payment.h"
#include "register/order_entry/order_rows.h"
#include "register/order_entry/voucher_remainder.h"

#include <algorithm>

namespace morvel {
namespace {

/// The lines as they were booked, each followed by its ingredients and side dishes as texts.
std::vector<PaidLine> bookingListOf(Database& db, Id orderNumber)
{
    std::vector<OrderLine> lines = linesOfOrder(db, orderNumber);
    std::ranges::sort(lines, {}, [](const OrderLine& line) { return std::pair(line.booked, line.id); });

    IngredientNames names(db);
    std::vector<PaidLine> list;
    for (const OrderLine& line : lines) {
        list.push_back({line, line.quantity});
        for (const OrderRow& row : extrasOfLine(line, names))
            list.push_back({{.plu = lineKindCode(row.kind), .name = row.text}});
    }
    return list;
}

Payment cashPaymentOf(const Services& services, const OpenTable& order, const QString& tableText)
{
    return {.orderNumber = order.orderNumber,
            .lines = bookingListOf(services.db, order.orderNumber),
            .personalId = order.holderPersonalId(),
            .eatIn = services.settings.isOn(setting::AktImHaus) && order.kind != OrderKind::TakeAway,
            .customerId = order.customerId,
            .discountPercent = order.discountPercent,
            .tableText = tableText,
            .levelId = order.level,
            .tableNumber = order.table,
            .orderKind = order.kind};
}

/// Nobody is there to be asked, and a voucher is not paid out in cash unasked.
void leaveExcessOnVouchers(const Services& services, Payment& payment)
{
    const auto total = [&] { return totalOfOrder(services.db, payment.orderNumber).totalCents(); };
    while (const std::optional<Remainder> remainder = remainderOf(payment.lines, total()))
        setRemainderAside(services, *remainder, payment.lines);
}

} // namespace

std::optional<BookedReceipt> payWholeOrder(const Till& till, Id orderNumber, const QString& tableText)
{
    Transaction transaction(till.db);
    const std::optional<OpenTable> order = findOpenOrder(till.db, orderNumber);
    if (!order)
        return std::nullopt;
    std::optional<BookedReceipt> receipt;
    if (Payment payment = cashPaymentOf(till, *order, tableText); !payment.lines.empty()) {
        leaveExcessOnVouchers(till, payment);
        receipt = SaveBon(till, payment);
    }
    deleteOrderIfEmpty(till.db, orderNumber);
    transaction.commit();
    return receipt;
}

} // namespace morvel
