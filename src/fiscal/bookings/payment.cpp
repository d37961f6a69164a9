#include "fiscal/bookings/payment.h"

#include "core/db/dialect.h"
#include "core/db/transaction.h"
#include "core/records/closings.h"
#include "core/records/operator_code.h"
#include "core/records/order_total.h"
#include "core/records/register_data.h"
#include "core/records/stock.h"
#include "core/records/vouchers.h"
#include "fiscal/bookings/receipt.h"
#include "fiscal/bookings/receipt_journal.h"
#include "fiscal/journal/master_data.h"
#include "fiscal/journal/order_journal.h"
#include "fiscal/journal/rows.h"
#include "fiscal/receipt_numbers.h"
#include "fiscal/tse/signer.h"
#include "fiscal/vat.h"

#include <algorithm>
#include <map>
#include <set>

namespace morvel {

namespace {

constexpr int longestLineName = 50;

double quantityLeft(const PaidLine& paid)
{
    return withoutNoise(paid.line.quantity - paid.quantity);
}

/// The row with the line as it is stored now. Each line can be claimed once.
PaidLine claim(std::map<Id, OrderLine>& unclaimed, const PaidLine& wanted)
{
    const auto stored = unclaimed.extract(wanted.line.id);
    if (stored) {
        const OrderLine& line = stored.mapped();
        const bool goesWhole = line.quantity == 0 || paysByVoucher(line.kind());
        const PaidLine paid{line, goesWhole ? line.quantity : wanted.quantity};
        const bool enoughLeft = paid.quantity * line.quantity >= 0 && quantityLeft(paid) * line.quantity >= 0;
        if (enoughLeft && toCents(line.price) == toCents(wanted.line.price))
            return paid;
    }
    throw StaleBooking(QString("\"%1\" wurde inzwischen bezahlt, storniert oder geändert.\n"
                               "Es wurde nichts gebucht. Bitte prüfen Sie die Bestellung.")
                           .arg(wanted.line.name));
}

/// The booking list, checked against the order as it stands inside the transaction.
struct CheckedLines {
    std::vector<PaidLine> paid;
    bool orderKeepsLines = false; ///< once the paid ones are taken off
};

/// Whether a line stays when those paid in full go, each with the lines that hang on it.
bool keepsLines(const std::vector<OrderLine>& unpaid, const std::vector<PaidLine>& paid)
{
    std::set<Id> gone;
    for (const PaidLine& line : paid)
        if (line.line.id != 0 && quantityLeft(line) == 0)
            gone.insert(line.line.id);
    const auto stays = [&](const OrderLine& line) {
        return !gone.contains(line.id) && (line.parentId == 0 || !gone.contains(line.parentId));
    };
    return std::ranges::any_of(unpaid, stays) ||
           std::ranges::any_of(paid, [&](const PaidLine& line) { return line.line.id != 0 && stays(line.line); });
}

CheckedLines checkedLines(const std::vector<OrderLine>& stored, const Payment& payment)
{
    std::map<Id, OrderLine> unclaimed;
    for (const OrderLine& line : stored)
        unclaimed.emplace(line.id, line);

    CheckedLines checked;
    for (const PaidLine& wanted : payment.lines) {
        const LineKind kind = wanted.line.kind();
        if (isExtra(kind) && wanted.line.id == 0) {
            checked.paid.push_back({wanted.line, 0});
        } else if (kind != LineKind::CustomerDiscount) {
            const PaidLine paid = claim(unclaimed, wanted);
            if (paid.quantity != 0 || paid.line.quantity == 0)
                checked.paid.push_back(paid);
        }
    }
    if (checked.paid.empty())
        throw Failure("Es ist nichts zum Bezahlen ausgewählt.");
    std::vector<OrderLine> unpaid;
    for (const auto& [id, line] : unclaimed)
        unpaid.push_back(line);
    checked.orderKeepsLines = keepsLines(unpaid, checked.paid);
    return checked;
}

ReceiptLine receiptLineOf(Database& db, const Payment& payment, const PaidLine& paid, qint64 journalPositions)
{
    const OrderLine& line = paid.line;
    SoldLine sold;
    sold.plu = paysByVoucher(line.kind()) ? lineKindCode(LineKind::VoucherRedeemed) : line.plu;
    sold.name = line.name.left(longestLineName);
    sold.price = roundTo(line.price, 2);
    sold.quantity = paid.quantity;
    sold.vat = paid.quantity == 0 ? line.vat(payment.eatIn) : withVatKey(db, line.vat(payment.eatIn));
    sold.categoryId = line.categoryId;
    sold.group = line.group;
    sold.discountPercent = payment.discountPercent;
    sold.ingredients = line.ingredients;
    sold.surcharges = line.surcharges;
    sold.sideDishes = line.sideDishes;
    sold.voucherNumber = line.voucherNumber;
    return {sold, line.id, paid.quantity != 0 && quantityLeft(paid) == 0 && journalPositions > 0};
}

/// One line per VAT rate. Each takes what its rate adds to the discount on all rates so far, so that together they
/// are the order's discount, rounded once.
std::vector<ReceiptLine> discountLines(const std::vector<ReceiptLine>& lines, double percent)
{
    std::map<std::pair<int, double>, std::vector<const SoldLine*>> byRate;
    for (const ReceiptLine& line : lines)
        byRate[{line.sold.vat.key, line.sold.vat.percent}].push_back(&line.sold);

    std::vector<ReceiptLine> discounts;
    OrderTotal total(percent);
    for (const auto& [rate, soldLines] : byRate) {
        const Cents before = total.discountCents();
        for (const SoldLine* sold : soldLines)
            total.add(sold->kind(), sold->quantity, sold->price);
        if (total.discountCents() == before)
            continue;
        discounts.push_back(singleLine(lineKindCode(LineKind::CustomerDiscount),
                                       "K-Rabatt " + formatNumber(percent) + u'%', before - total.discountCents(),
                                       {rate.first, rate.second}));
        discounts.back().sold.discountPercent = percent;
    }
    return discounts;
}

void describeBill(Bill& bill, const Payment& payment)
{
    if (payment.personalId != 0)
        bill.personalId = payment.personalId;
    bill.text = typedBillText(payment.address);
    bill.given = payment.given;
    bill.paid = payment.paid;
    bill.customerId = payment.customerId;
    bill.discountPercent = payment.discountPercent;
    bill.customerText = payment.customerText;
    bill.tableText = payment.tableText;
    bill.levelId = payment.levelId;
    bill.tableNumber = payment.tableNumber;
    bill.orderKind = payment.orderKind;
    bill.guests = payment.guests;
    bill.eatIn = payment.eatIn;
}

/// Another register may have attached or removed a customer since the checkout showed its total. Without a customer,
/// a table row's discount counts for nothing.
void checkCustomer(const Row& row, const Payment& payment)
{
    if (row["TableRow"].isNull())
        return;
    const Id customer = std::max<Id>(row["TableCustomer"].integer(), 0);
    const double discount = customer > 0 ? row["TableDiscount"].number() : 0;
    if (customer != payment.customerId || discount != payment.discountPercent)
        throw StaleBooking("Kunde oder Rabatt wurden inzwischen geändert.\n"
                           "Es wurde nichts gebucht. Bitte prüfen Sie die Bestellung.");
}

/// What the payment needs of the data that no register changes while this one holds the write turn.
struct SteadyValues {
    PaymentMethod method;
    QString operatorLogin;
    std::optional<QString> receiptCounter; ///< the counter's row, when it has only one
};

/// What the payment reads, in one statement, under the lock.
struct OrderReading {
    CheckedLines lines;
    SteadyValues steady;
    qint64 orderPositions = 0;             ///< in the order's journal
    std::map<Id, qint64> positionsOfLines; ///< those of them that each line's receipt position would take over
};

/// Takes the steady values from their row and tells the transaction what journalling and signing are going to read:
/// the order's journal start, the period, the TSE's id, the register's serial, the last final BON_ID and the
/// highest bill ID.
SteadyValues steadyValuesOf(const Till& till, const Payment& payment, const Row& row)
{
    Database& db = till.db;
    if (payment.customerAsShown)
        checkCustomer(row, payment);
    const Id period = row["LastClosing"].integer() + 1;
    knowOpenPeriod(db, period);
    knowOrderJournalStart(db, payment.orderNumber, row["OrderStart"]);
    knowOpenPeriodTseId(db, period, till.tse.serial(), row["TseId"]);
    knowKasseSeriennr(db, period, row["RegisterSerial"]);
    knowLastFinalBonId(db, row["LastBonId"]);
    knowLastBillId(db, row["LastBill"]);
    const bool oneCounter = row["Counters"].integer() == 1;
    return {row["ZMID"].isNull() ? paymentMethodNamed(db, payment.method) : readPaymentMethod(row),
            row["OperatorLogin"].text(), oneCounter ? std::optional(row["Counter"].text()) : std::nullopt};
}

/// The read of a payment's steady values beside its lines, in the dialect's words: each of them as its record reads
/// it alone.
QString steadyRowText(const Dialect& dialect)
{
    // The first method of that name, and the lone values beside it; the aggregates keep to the tables' indexes.
    const QString period = "COALESCE(" + lastClosingRead.inside(dialect) + ", 0) + 1";
    return "SELECT z.ZMID, z.ZMNAME, z.ZMAKTIV, z.ZMBAR, z.ZMDRAWER, z.ZMMESSAGE, z.ZAHLART_TYP, z.ZMTEXT, " +
           lastClosingRead.inside(dialect) + " AS LastClosing, " + orderJournalStartRead.inside(dialect, {"?"}) +
           " AS OrderStart, "
           "(SELECT COUNT(*) FROM Bonpos WHERE BON_ID = ?) AS OrderPositions, "
           "(SELECT Login FROM tbl_personal WHERE PersonalID = ?) AS OperatorLogin, " +
           periodTseIdRead.inside(dialect, {period, "?"}) + " AS TseId, " +
           registerSerialRead.inside(dialect, {period}) +
           " AS RegisterSerial, "
           "(SELECT COUNT(*) FROM tbl_BonNr) AS Counters, (SELECT MAX(BonNr) FROM tbl_BonNr) AS Counter, " +
           lastFinalBonIdRead.inside(dialect) + " AS LastBonId, " + lastBillIdRead.inside(dialect) +
           " AS LastBill, "
           "(SELECT MIN(ID) FROM tbl_tische WHERE BonNr = ? AND BonNr <> 0) AS TableRow, "
           "(SELECT KundenNr FROM tbl_tische WHERE ID = (SELECT MIN(ID) FROM tbl_tische WHERE BonNr = ?)) "
           "AS TableCustomer, "
           "(SELECT KundenRabatt FROM tbl_tische WHERE ID = (SELECT MIN(ID) FROM tbl_tische WHERE BonNr = ?)) "
           "AS TableDiscount "
           "FROM (SELECT 1 AS One) one LEFT JOIN TBL_ZAHLUNG z ON z.ZMID = "
           "(SELECT MIN(ZMID) FROM TBL_ZAHLUNG WHERE fold(ZMNAME) = fold(?))";
}

/// The order's lines checked against the booking list, read with the steady values and the receipt counter.
OrderReading readOrder(const Till& till, const Payment& payment)
{
    const Id personalId = payment.personalId != 0 ? payment.personalId : currentPersonalId(till.session);
    const QString& steadyRow = onceForEachEngine<steadyRowText>(till.db.dialect());
    std::optional<Row> steady;
    std::map<Id, qint64> positionsOfLines;
    const QString journalId = QString::number(payment.orderNumber);
    const std::vector<OrderLine> stored = linesOfOrderBeside(
        till.db, payment.orderNumber, steadyRow,
        {journalId, journalId, personalId, till.tse.serial(), payment.orderNumber, payment.orderNumber,
         payment.orderNumber, payment.method},
        [&](const Row& row) { steady = row; }, countLinePositions(payment.orderNumber, positionsOfLines));
    CheckedLines lines = checkedLines(stored, payment);
    return {std::move(lines), steadyValuesOf(till, payment, *steady), (*steady)["OrderPositions"].integer(),
            std::move(positionsOfLines)};
}

DraftReceipt receiptOf(Transaction& transaction, const Till& till, const Payment& payment, const OrderReading& read)
{
    const Services& services = till;
    const SteadyValues& steady = read.steady;
    const QString number = steady.receiptCounter ? GetNextBonNrAfter(transaction, services.db, *steady.receiptCounter)
                                                 : GetNextBonNr(transaction, services.db);
    DraftReceipt receipt = newReceipt(services, number, steady.method);
    receipt.operatorLogin = steady.operatorLogin;
    receipt.orderNumber = payment.orderNumber;
    describeBill(receipt.bill, payment);
    for (const PaidLine& paid : read.lines.paid) {
        const auto positions = read.positionsOfLines.find(paid.line.id);
        receipt.lines.push_back(receiptLineOf(services.db, payment, paid,
                                              positions == read.positionsOfLines.end() ? 0 : positions->second));
    }
    if (payment.discountPercent > 0)
        std::ranges::copy(discountLines(receipt.lines, payment.discountPercent), std::back_inserter(receipt.lines));
    if (const Cents tip = toCents(payment.tip); tip > 0)
        receipt.lines.push_back(singleLine(lineKindCode(LineKind::Tip), "Trinkgeld", tip, {vat_key::notTaxable, 0}));
    return receipt;
}

/// The units paid count as the ones already printed, so that a unit not yet sent still reaches the kitchen.
double printedOfRest(double printed, const PaidLine& paid)
{
    const double left = quantityLeft(paid);
    return std::clamp(withoutNoise(printed - paid.quantity), std::min(left, 0.0), std::max(left, 0.0));
}

/// A line paid in part keeps the rest; the others go with one statement.
void takeOffOrder(Database& db, const std::vector<PaidLine>& lines)
{
    std::vector<Id> gone;
    std::vector<OrderLine> rests;
    Id orderNumber = 0;
    for (const PaidLine& paid : lines) {
        if (paid.line.id == 0)
            continue;
        OrderLine rest = paid.line;
        orderNumber = rest.orderNumber;
        rest.quantity = quantityLeft(paid);
        if (rest.quantity == 0) {
            gone.push_back(rest.id);
            continue;
        }
        rest.sentQuantity = printedOfRest(rest.sentQuantity, paid);
        rest.talonQuantity = printedOfRest(rest.talonQuantity, paid);
        rests.push_back(rest);
    }
    updateLinesLeftLater(db, rests); // read under the lock with the payment's other lines
    deleteOrderLines(db, orderNumber, gone);
}

/// Vouchers may share a number; the one that the line redeemed is the one that waits for this bill.
void reopenRemainder(Database& db, const QString& number)
{
    for (Voucher& voucher : vouchersMatching(db, number))
        if (voucher.number == number && voucher.status == VoucherStatus::RemainderPending) {
            voucher.status = VoucherStatus::Open;
            voucher.fullValue = voucher.value;
            return updateVoucher(db, voucher);
        }
}

void settle(Database& db, const std::vector<PaidLine>& lines)
{
    takeOffOrder(db, lines);
    std::map<Id, double> sold;
    for (const PaidLine& paid : lines) {
        if (paid.line.kind() == LineKind::Article)
            sold[paid.line.articleNumber] -= paid.quantity;
        if (paid.line.kind() == LineKind::VoucherRemainder)
            reopenRemainder(db, paid.line.voucherNumber);
    }
    addToStock(db, sold);
}

/// Whether the order's journal keeps positions once the receipt has taken over those of the lines it pays in full.
bool orderKeepsPositions(const OrderReading& read, const DraftReceipt& receipt)
{
    qint64 left = read.orderPositions;
    for (const ReceiptLine& line : receipt.lines)
        if (line.takesOverPosition)
            left -= read.positionsOfLines.at(line.orderLineId);
    return left > 0;
}

} // namespace

std::vector<PaidLine> paidInFull(const std::vector<OrderLine>& lines)
{
    std::vector<PaidLine> paid;
    for (const OrderLine& line : lines)
        paid.push_back({line, line.quantity});
    return paid;
}

BookedReceipt SaveBon(const Till& till, const Payment& payment)
{
    Transaction transaction(till.db);
    const OrderReading read = readOrder(till, payment);
    const CheckedLines& lines = read.lines;
    DraftReceipt receipt = receiptOf(transaction, till, payment, read);
    if (payment.orderNumber != 0)
        receipt.bill.started = orderJournalStart(till.db, payment.orderNumber);
    // The order's rows that the receipt leaves get their final id with the receipt's, drawn after it.
    const bool endsJournal = !receipt.bill.started.isEmpty() && !lines.orderKeepsLines;
    const std::vector<QString> journalIds = nextFinalBonIds(transaction, till.db, endsJournal ? 2 : 1);
    receipt.bill.journalId = journalIds.front();
    const bool keepsPositions = orderKeepsPositions(read, receipt);
    BookedReceipt booked = storeReceipt(transaction, till, std::move(receipt), [&] {
        settle(till.db, lines.paid);
        if (payment.orderNumber != 0)
            knowOrderHasLines(till.db, payment.orderNumber, lines.orderKeepsLines); // as the lines now stand
        if (endsJournal)
            endOpenOrderJournal(till, payment.orderNumber, journalIds.back(), keepsPositions);
    });
    transaction.commit();
    return booked;
}

} // namespace morvel
