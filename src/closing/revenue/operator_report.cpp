#include "closing/revenue/operator_report.h"

#include "closing/revenue/report_writer.h"
#include "closing/revenue/revenue.h"
#include "core/dates.h"
#include "core/db/database.h"
#include "core/records/payment_methods.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"

namespace morvel {
namespace {

constexpr int ruleWidth = 44;
constexpr int totalsValueRule = 14;
constexpr int categoriesValueRule = 20;

/// What [GLOBAL] `ViewGutschein` shows: "1" the vouchers, "0" each method's VAT, anything else neither.
enum class VoucherView { Vouchers, MethodVat, Neither };

VoucherView voucherViewOf(const Settings& settings)
{
    const QString value = settings.GetINIValue(setting::ViewGutschein).trimmed();
    if (value == u"1")
        return VoucherView::Vouchers;
    return value == u"0" ? VoucherView::MethodVat : VoucherView::Neither;
}

/// A closing's bills are those that carry its number, also those booked in its last second.
BillSelection billsOf(const BillSelection& selection)
{
    BillSelection bills = selection;
    if (selection.closing) {
        bills.from.reset();
        bills.to.reset();
    }
    return bills;
}

/// On a server the bills of a year are joined to their lines in memory.
Revenue revenueOf(Database& db, const BillSelection& selection)
{
    const HashesInMemory forAYear(db);
    return CalcUmsatz(db, billsOf(selection), rules::operatorReport);
}

class Writer {
public:
    Writer(const Services& services, const BillSelection& selection, const QString& operatorText)
        : services(services), selection(selection),
          operatorText(selection.personalId ? operatorText : QStringLiteral("Alle")),
          revenue(revenueOf(services.db, selection)), rates(allVatRates(services.db)),
          methods(activePaymentMethods(services.db)), view(voucherViewOf(services.settings)), out(services)
    {
    }

    OperatorReport write()
    {
        OperatorReport report;
        head();
        categories();
        report.categories = out.take();
        head();
        totals();
        payments();
        if (view == VoucherView::Vouchers)
            vouchers();
        out.dashes(ruleWidth, totalsValueRule);
        voidsAndDiscounts();
        divisions();
        cash();
        report.totals = out.take();
        return report;
    }

private:
    void head()
    {
        out.row(out.text(Text::PeriodFrom) + u' ' + formatDateTime(selection.from));
        out.row(out.text(Text::PeriodTo) + u' ' + formatDateTime(selection.to));
        out.row(out.text(Text::OperatorLabel) + u' ' + operatorText);
        out.row();
    }

    void categories()
    {
        // Entry 0 of the category names is empty.
        out.categoryBlocks(services.db, revenue, {}, QString());
        out.dashes(ruleWidth, categoriesValueRule);
        out.grossNetAndVat(revenue, Text::CategoriesGross, Text::CategoriesNet, Text::CategoriesVat);
    }

    /// Each rate of the VAT table in its order; a rate that two rows share shows its figures twice.
    Bucket ofRate(const std::map<Sum, Bucket>& byRate, const VatRate& rate) const
    {
        const auto found = byRate.find(Sum(rate.vat.percent));
        return found == byRate.end() ? Bucket{} : found->second;
    }

    void totals()
    {
        out.grossNetAndVat(revenue, Text::SalesGross, Text::SalesNet, Text::SalesVat);
        for (const VatRate& rate : rates) {
            const Bucket share = ofRate(revenue.rates, rate);
            if (!share.vat.isZero())
                out.rateShare(Text::VatShare, Sum(rate.vat.percent), share.vat);
        }
    }

    void payments()
    {
        out.heading(QString(15, u' ') + "Zahlungen", ruleWidth, totalsValueRule);
        for (const PaymentMethod& method : methods) {
            const MethodFigures taken = revenue.method(method.name);
            out.countAndTotal(method.name + u':', Sum(taken.bills), taken.payments.gross.rounded(2));
        }
        if (view == VoucherView::Vouchers)
            out.countAndTotal("Gutscheine:", revenue.vouchersRedeemed.quantity, -revenue.vouchersRedeemed.gross);
        if (view == VoucherView::MethodVat)
            for (const PaymentMethod& method : methods)
                methodVat(method.name, revenue.method(method.name));
    }

    void methodVat(const QString& name, const MethodFigures& taken)
    {
        const auto netRows = [&](const QString& suffix, const Bucket& figures) {
            const Sum gross = figures.gross.rounded(2);
            const Sum vat = figures.vat.rounded(2);
            out.amount("davon mit MwSt." + suffix, gross);
            out.amount("davon ohne MwSt." + suffix, gross - vat);
            out.amount("davon MwSt." + suffix, vat);
        };
        out.row();
        const Sum gross = taken.payments.gross.rounded(2);
        const Sum vat = taken.payments.vat.rounded(2);
        out.amount(name + u':', gross);
        out.amount("davon ohne MwSt.:", gross - vat);
        out.amount("davon MwSt.:", vat);
        for (const VatRate& rate : rates)
            netRows(formatNumber(rate.vat.percent) + "%: ", ofRate(taken.rates, rate));
    }

    void vouchers()
    {
        out.heading(QString(13, u' ') + "Gutscheine", ruleWidth, totalsValueRule);
        out.voucherFigures(revenue, methods, ShownWhen::QuantityNotZero);
    }

    void voidsAndDiscounts()
    {
        out.amount(out.text(Text::VoidGross), -revenue.voids.gross);
        out.amount(out.text(Text::VoidVat), -revenue.voids.vat);
        out.number(out.text(Text::VoidQuantity), revenue.voids.quantity);
        out.number(out.text(Text::BillCount), qint64(revenue.bills));
        out.number(out.text(Text::ItemCount), revenue.items.wholeQuantity);
        if (!revenue.articleDiscounts.gross.isZero())
            out.amount(out.text(Text::ArticleDiscountTotal), -revenue.articleDiscounts.gross);
        if (!revenue.discounts.all.gross.isZero())
            out.amount(out.text(Text::CustomerDiscountTotal), -revenue.discounts.all.gross);
        if (!revenue.subtotalDiscounts.gross.isZero())
            out.amount(out.text(Text::SubtotalDiscountTotal), -revenue.subtotalDiscounts.gross);
    }

    void divisions()
    {
        for (const auto& [name, division] : {std::pair{"Speisen", &revenue.food}, {"Theke", &revenue.drinks}}) {
            if (division->gross.isZero())
                continue;
            out.row();
            out.division(name, *division);
            out.row();
        }
    }

    void cash()
    {
        out.cashMovements(revenue);
        if (services.settings.isOn(setting::Gastprotokoll))
            out.number("Kundenanzahl:", revenue.guests);
        if (!revenue.tips.isZero()) {
            out.row();
            out.amount(out.text(Text::TipsTotal), revenue.tips);
        }
        out.row();
        out.amount(out.text(Text::CashBalance), revenue.cash.gross + revenue.cashTips);
        out.emphasise();
    }

    const Services& services;
    const BillSelection selection;
    const QString operatorText;
    const Revenue revenue;
    const std::vector<VatRate> rates;
    const std::vector<PaymentMethod> methods;
    const VoucherView view;
    ReportWriter out;
};

} // namespace

OperatorReport FillBedienerReport(const Services& services, const BillSelection& selection, const QString& operatorText)
{
    return Writer(services, selection, operatorText).write();
}

} // namespace morvel
