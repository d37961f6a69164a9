#include "closing/revenue/report_writer.h"

#include "closing/revenue/revenue.h"
#include "core/records/categories.h"
#include "core/records/payment_methods.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"

#include <algorithm>

namespace morvel {

ReportWriter::ReportWriter(const Services& services)
    : texts(services.texts), currencySymbol(services.settings.GetINIValue(setting::smCurrency))
{
}

QString ReportWriter::text(Text key) const
{
    return texts.GetLangText(key);
}

QString ReportWriter::amountText(Sum amount) const
{
    return formatCents(amount.cents()) + u' ' + currencySymbol;
}

void ReportWriter::row(const QString& label, const QString& value)
{
    rows.push_back({.label = label, .value = value});
}

void ReportWriter::amount(const QString& label, Sum amount)
{
    row(label, amountText(amount));
}

void ReportWriter::number(const QString& label, Sum number)
{
    row(label, formatNumber(number.value()));
}

void ReportWriter::number(const QString& label, qint64 number)
{
    row(label, QString::number(number));
}

void ReportWriter::dashes(int labelWidth, int valueWidth)
{
    row(QString(labelWidth, u'-'), QString(valueWidth, u'-'));
    rows.back().look = ReportRow::Look::Rule;
}

void ReportWriter::doubleDashes(int labelWidth, int valueWidth)
{
    row(QString(labelWidth, u'='), QString(valueWidth, u'='));
    rows.back().look = ReportRow::Look::DoubleRule;
}

void ReportWriter::emphasise()
{
    rows.back().look = ReportRow::Look::Strong;
}

void ReportWriter::heading(const QString& title, int labelWidth, int valueWidth)
{
    dashes(labelWidth, valueWidth);
    row(title);
    emphasise();
    dashes(labelWidth, valueWidth);
}

void ReportWriter::block(const QString& label, const Block& block, Text vatLabel, const QString& category)
{
    amount(label, block.all.gross);
    rows.back().category = category;
    amount(text(vatLabel), block.all.vat);
    if (block.voided.gross.isZero())
        return;
    amount(text(Text::BlockVoidGross), -block.voided.gross);
    amount(text(Text::BlockVoidVat), -block.voided.vat);
}

void ReportWriter::categoryBlocks(Database& db, const Revenue& revenue, Sum tips, const QString& uncategorised)
{
    constexpr int nameWidth = 24;
    std::map<Id, Block> blocks = revenue.categories;
    if (std::ranges::any_of(blocks, [](const auto& block) { return block.first != 0; }))
        blocks.erase(0);
    else if (revenue.lines > 0)
        blocks.try_emplace(0);
    std::map<Id, QString> names;
    if (!blocks.empty())
        for (const Category& category : allCategories(db))
            names.emplace(category.id, category.name);
    for (const auto& [id, block] : blocks) {
        const QString name = names.contains(id) ? names.at(id) : QString();
        const QString shown = id == 0 ? uncategorised : name.isEmpty() ? QStringLiteral(" ") : name.left(nameWidth);
        this->block(shown, block, Text::VatShare, QString::number(id));
    }
    if (!revenue.freeItems.all.gross.isZero())
        this->block(text(Text::FreeItems), revenue.freeItems, Text::VatShare);
    if (!tips.isZero())
        amount(text(Text::Tips), tips);
    if (!revenue.discounts.all.gross.isZero())
        this->block(text(Text::CustomerDiscount), revenue.discounts, Text::VatShare);
}

void ReportWriter::grossNetAndVat(const Revenue& revenue, Text gross, Text net, Text vat)
{
    const Sum sales = revenue.sales.gross;
    const Sum tax = revenue.sales.vat.rounded(2);
    amount(text(gross), sales);
    emphasise();
    amount(text(net), sales - tax);
    amount(text(vat), tax);
}

void ReportWriter::voucherFigures(const Revenue& revenue, const std::vector<PaymentMethod>& methods, ShownWhen shown)
{
    const auto shows = [shown](const Bucket& figures) {
        return !(shown == ShownWhen::QuantityNotZero ? figures.quantity : figures.gross).isZero();
    };
    const Bucket& sold = revenue.vouchersSold;
    const Bucket& cancelled = revenue.vouchersCancelled;
    const Bucket& redeemed = revenue.vouchersRedeemed;
    if (shows(sold)) {
        number("Gutscheine verkauft:", sold.quantity);
        amount("Gutscheine gesamt:", sold.gross);
        row();
    }
    if (!cancelled.quantity.isZero()) {
        number("Gutscheine storniert:", cancelled.quantity);
        amount("Gutscheine Storno gesamt:", cancelled.gross);
        row();
    }
    if (shows(sold) || !cancelled.quantity.isZero()) {
        for (const PaymentMethod& method : methods) {
            const Bucket sales = revenue.method(method.name).voucherSales;
            amount(method.name + u':', sales.gross.rounded(3));
            number("Anzahl:", sales.quantity);
        }
        row();
    }
    if (shows(redeemed)) {
        number("Gutscheine eingelöst:", redeemed.quantity);
        amount("eingelöst gesamt:", -redeemed.gross);
    }
}

void ReportWriter::salesByRate(const Revenue& revenue, const std::vector<Sum>& rated, Text vatShare)
{
    std::map<Sum, Bucket> rates = revenue.rates;
    for (const Sum rate : rated)
        rates.try_emplace(rate);
    const Sum gross = revenue.sales.gross;
    const Sum vat = revenue.sales.vat.rounded(2);
    amount(text(Text::SalesGross), gross);
    emphasise();
    for (const auto& [rate, share] : rates)
        rateShare(Text::GrossShare, rate, share.gross);
    amount(text(Text::SalesNet), gross - vat);
    amount(text(Text::SalesVat), vat);
    for (const auto& [rate, share] : rates)
        rateShare(vatShare, rate, share.vat);
}

void ReportWriter::rateShare(Text label, Sum rate, Sum share)
{
    amount(text(label) + formatNumber(rate.value()) + "%: ", share);
}

void ReportWriter::countAndTotal(const QString& label, Sum count, Sum total)
{
    number(label, count);
    amount("   Gesamt:", total);
}

void ReportWriter::voidsAndCounts(const Revenue& revenue, qint64 bills, Sum Bucket::*voidQuantity)
{
    amount(text(Text::VoidGross), -revenue.voids.gross);
    amount(text(Text::VoidVat), -revenue.voids.vat);
    number(text(Text::VoidQuantity), revenue.voids.*voidQuantity);
    number(text(Text::BillCount), bills);
    number(text(Text::ItemCount), revenue.items.wholeQuantity);
}

void ReportWriter::cashMovements(const Revenue& revenue)
{
    number(text(Text::DepositCount), revenue.deposits.lines);
    amount(text(Text::DepositSum), revenue.deposits.unitPrices);
    number(text(Text::WithdrawalCount), revenue.withdrawals.lines);
    amount(text(Text::WithdrawalSum), -revenue.withdrawals.unitPrices);
}

void ReportWriter::division(const QString& name, const Bucket& division)
{
    number(name + u':', division.quantity);
    amount("Gesamt " + name + u':', division.gross);
    amount("davon MwSt.:", division.vat);
    amount("davon ohne MwSt.:", division.gross - division.vat);
}

} // namespace morvel
