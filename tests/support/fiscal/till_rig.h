#pragma once

#include "core/records/bills.h"
#include "core/records/closings.h"
#include "core/records/order_lines.h"
#include "core/records/sold_lines.h"
#include "core/records/vouchers.h"
#include "fiscal/bookings/payment.h"
#include "fiscal/till.h"
#include "fiscal/tse/signer.h"
#include "support/core/core_rig.h"
#include "support/fiscal/journal_check.h"
#include "support/fiscal/test_tse.h"

namespace morvel {

inline constexpr Vat generalVat{1, 19};
inline constexpr Vat reducedVat{2, 7};

/// An article line that is not stored yet, with the same VAT for eating in and taking away.
OrderLine articleLine(const QString& name, double quantity, double price, Vat vat = generalVat);

/// The line that pays so much with the voucher, not stored yet.
OrderLine voucherLine(const Voucher& voucher, double amount, LineKind kind = LineKind::VoucherRedeemed);

/// A register with a working software TSE, and short ways to trade on it without a screen.
class TillRig : public CoreRig {
public:
    explicit TillRig(Engine engine = Engine::Sqlite);

    /// A further register, with a TSE of its own, on the first one's database.
    TillRig(const TillRig& first, int registerNumber);

    /// On a program folder filled by `fill`, with the TSE that it holds.
    explicit TillRig(const std::function<void(const QString& home)>& fill);

    /// Stores the line on the order, journalled and signed. The order gets no table row.
    OrderLine addLine(Id orderNumber, OrderLine line);

    /// Pays all that the order holds, in cash, eaten in. Change what the test is about and pass it to SaveBon.
    Payment paymentOf(Id orderNumber);

    /// Books these lines as a bill of their own, paid as `terms` says.
    Bill bookBill(const std::vector<OrderLine>& lines, Payment terms = {});

    /// Sells a voucher, with its bill.
    Voucher sellVoucher(double amount, const QString& method = cashMethodName);

    /// Seals the open period. The closing row gets no figures.
    Closing closePeriod();

    /// The name of the payment method that a new database has beside cash.
    QString cardMethod();

    std::shared_ptr<TestTse> tse = std::make_shared<TestTse>(services.folder.path("tse"), clock);
    Signer signer{services};
    Till till{services, signer};
};

} // namespace morvel
