#include "simulation/actions.h"

#include <QRegularExpression>

namespace morvel::simulation {
namespace {

void showVoucher(Stage& stage, const GiftVoucher& voucher)
{
    if (textOf(stage.window(), "txtGTNr").isEmpty())
        stage.enter("txtGTNr", stage.dice.chance(50) ? voucher.number : voucher.code);
    stage.tap("cmdGSSuche");
    stage.expectShown("lblPreis", "Preis: " + money(voucher.balance) + " EUR");
}

void redeem(Order& order, GiftVoucher& voucher, Cents amount)
{
    voucher.balance -= amount;
    voucher.state = voucher.balance > 0 ? GiftVoucher::State::Waiting : GiftVoucher::State::Used;
    order.items.push_back({.kind = Item::Kind::Voucher,
                           .name = "Gutschein " + money(amount),
                           .price = -amount,
                           .voucher = &voucher,
                           .leavesRest = voucher.balance > 0});
}

QString barcodeIn(const std::vector<CapturedJob>& prints)
{
    static const QRegularExpression barcode(R"(\[barcode (25\d+)\])");
    for (const CapturedJob& job : prints) {
        if (const QRegularExpressionMatch match = barcode.match(job.text()); match.hasMatch())
            return match.captured(1);
    }
    fault("no voucher with a barcode was printed");
}

void openVoucherDialog(Stage& stage)
{
    stage.tap("btnPic5");
    stage.tap("cmdGutschein");
    stage.takePrints();
}

} // namespace

std::vector<GiftVoucher*> usableVouchers(Stage& stage, const Order& order)
{
    std::vector<GiftVoucher*> usable;
    for (GiftVoucher& voucher : stage.ledger.vouchers) {
        // Two of equal value on one order could not be told apart.
        const bool hasTwin = std::ranges::count(order.items, -voucher.balance, &Item::price) > 0;
        if (voucher.state == GiftVoucher::State::Open && voucher.balance > 0 && !hasTwin)
            usable.push_back(&voucher);
    }
    return usable;
}

void redeemOnOrderScreen(Stage& stage, Order& order)
{
    GiftVoucher& voucher = *stage.dice.oneOf(usableVouchers(stage, order));
    if (stage.dice.sometimes("voucher: scan", 50, voucher.code.startsWith("25")))
        typeKeys(stage.window(), voucher.code + u'\n');
    else
        stage.tap("cmdGutschein2");
    showVoucher(stage, voucher);
    stage.tap("cmdGutscheinEIn");

    const Cents total = order.total();
    if (stage.dice.sometimes("voucher: keep the rest on the order screen", 70, total > 0 && voucher.balance > total)) {
        stage.tap("cmdRestgutschein");
        return redeem(order, voucher, total);
    }
    if (voucher.balance > total)
        stage.tap("cmdWeiterKassieren");
    redeem(order, voucher, voucher.balance);
}

void redeemInCheckout(Stage& stage, Order& order)
{
    GiftVoucher& voucher = *stage.dice.oneOf(usableVouchers(stage, order));
    stage.tap("cmdGutschein");
    showVoucher(stage, voucher);
    stage.tap("cmdGutscheinEIn");
    redeem(order, voucher, voucher.balance);
}

void sellVoucher(Stage& stage)
{
    Dice& dice = stage.dice;
    openVoucherDialog(stage);
    stage.tap("cmdGutscheinAus");
    const bool fixed = dice.sometimes("voucher: sell a fixed amount", 40);
    const Cents amount = fixed ? dice.between(1, 2) * 2500 : dice.between(500, 12000);
    clickRow(stage.window(), "LvVorlage", fixed ? money(amount) : "frei");
    if (!fixed)
        stage.tapKeypad("cmdGS0", typed(amount));
    if (dice.sometimes("voucher: sell to a customer", 15)) {
        stage.tap("cmdKunden");
        stage.tapKeypad("cmdZClear", dice.oneOf(stage.restaurant.regulars).card);
        stage.tap("cmdBarOK");
    }
    const bool cash = dice.chance(60);
    if (!cash) {
        stage.tap("cmdTitleZahlung");
        stage.tapText("frmGutschein", "EC-Karte");
    }

    GiftVoucher& voucher = stage.ledger.sellVoucher(amount, cash);
    if (dice.sometimes("voucher: sell a preprinted one", 15)) {
        voucher.code = "77" + voucher.number;
        stage.tap("cmdGSNrManuell");
        stage.enter("txtGSNummer", voucher.code);
    }
    stage.tap("cmdBonPrint");
    const std::vector<CapturedJob> prints = stage.takePrints();
    expectReceipt(voucher.number, prints, amount);
    if (voucher.code.isEmpty())
        voucher.code = barcodeIn(prints);
}

void refundVoucher(Stage& stage)
{
    GiftVoucher& voucher = *stage.dice.oneOf(usableVouchers(stage, {}));
    const Cents refund = voucher.balance;
    const bool cash = stage.dice.chance(60);
    openVoucherDialog(stage);
    showVoucher(stage, voucher);
    stage.tap("cmdGSStorno");
    choose(stage.window(), "ComboZahlung", cash ? "Bar" : "EC-Karte");
    stage.enter("txtDescr", "Gast zieht um");
    stage.tapAndAnswer("cmdGSSave", "OK");
    stage.ledger.refundVoucher(voucher, cash);
    expectReceipt(stage.ledger.lastReceiptNumber(), stage.takePrints(), -refund);
}

} // namespace morvel::simulation
