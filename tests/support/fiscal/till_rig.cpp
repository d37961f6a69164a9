#include "support/fiscal/till_rig.h"

#include "core/db/transaction.h"
#include "core/records/payment_methods.h"
#include "fiscal/bookings/voucher_trade.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/period.h"
#include "fiscal/receipt_numbers.h"

namespace morvel {

namespace {

constexpr Id orderOfLoneBills = 900'000;
constexpr Vat taxFreeVat{6, 0};

} // namespace

OrderLine articleLine(const QString& name, double quantity, double price, Vat vat)
{
    OrderLine line;
    line.plu = "100";
    line.name = name;
    line.quantity = quantity;
    line.price = line.basePrice = price;
    line.takeAwayVat = line.eatInVat = vat;
    line.group = PrinterGroup::Kitchen;
    line.orderKind = OrderKind::Table;
    return line;
}

OrderLine voucherLine(const Voucher& voucher, double amount, LineKind kind)
{
    OrderLine line = articleLine("Gutschein " + formatAmount(amount), 1, -amount, taxFreeVat);
    line.plu = lineKindCode(kind);
    line.basePrice = amount;
    line.group = PrinterGroup::None;
    line.voucherNumber = voucher.number;
    return line;
}

TillRig::TillRig(Engine engine) : CoreRig(engine)
{
    EXPECT_EQ(signer.CheckTSEAtStart(tse), QString());
}

TillRig::TillRig(const TillRig& first, int registerNumber) : CoreRig(first, registerNumber)
{
    EXPECT_EQ(signer.CheckTSEAtStart(tse), QString());
}

TillRig::TillRig(const std::function<void(const QString& home)>& fill) : CoreRig(fill)
{
    EXPECT_EQ(signer.CheckTSEAtStart(tse), QString());
}

OrderLine TillRig::addLine(Id orderNumber, OrderLine line)
{
    line.orderNumber = orderNumber;
    line.booked = clock.now();
    line.waiter = currentOperatorCode(session);
    line.registerId = session.strKassenID;

    // as a booking does it: the line's id comes with the order's facts
    Transaction transaction(db);
    const OrderFacts facts = readOrderFacts(till, orderNumber, line.categoryId, true);
    line = addOrderLineLater(db, line, facts.nextLineId);
    journalOrderLine(till, line, facts);
    transaction.commit();
    return line;
}

Payment TillRig::paymentOf(Id orderNumber)
{
    Payment payment;
    payment.orderNumber = payment.tableNumber = orderNumber;
    payment.lines = paidInFull(linesOfOrder(db, orderNumber));
    payment.tableText = "Tisch " + QString::number(orderNumber);
    return payment;
}

Bill TillRig::bookBill(const std::vector<OrderLine>& lines, Payment terms)
{
    Transaction transaction(db);
    terms.orderNumber = orderOfLoneBills;
    for (const OrderLine& line : lines)
        terms.lines.push_back({addLine(orderOfLoneBills, line), line.quantity});
    const BookedReceipt booked = SaveBon(till, terms);
    transaction.commit();
    return findBill(db, booked.billId).value();
}

Voucher TillRig::sellVoucher(double amount, const QString& method)
{
    Transaction transaction(db);
    Voucher voucher;
    VoucherSale sale;
    voucher.number = sale.receiptNumber = GetNextBonNr(transaction, db);
    voucher.code = sale.code = "25" + voucher.number + "000000";
    voucher.value = sale.amount = amount;
    sale.method = method;
    const Id id = SaveGutschein(services, voucher);
    SaveGutscheinVerkauf(till, sale);
    transaction.commit();
    return findVoucher(db, id).value();
}

Closing TillRig::closePeriod()
{
    Transaction transaction(db);
    const Closing closing = SaveZAbschlag(transaction, services, {}, PendingCashCount::TakeOver);
    transaction.commit();
    return closing;
}

QString TillRig::cardMethod()
{
    return allPaymentMethods(db).at(1).name;
}

} // namespace morvel
