#include "closing/revenue/month_report.h"

#include "closing/revenue/report_writer.h"
#include "closing/revenue/revenue.h"
#include "core/dates.h"
#include "core/records/payment_methods.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"

namespace morvel {
namespace {

BillSelection monthOf(QDate month)
{
    const QDate first(month.year(), month.month(), 1);
    return {.from = first.startOfDay(), .to = first.addMonths(1).startOfDay().addSecs(-1), .toInclusive = true};
}

class MonthReport {
public:
    MonthReport(const Services& services, QDate month, MonthBlocks blocks)
        : services(services), selection(monthOf(month)), blocks(blocks),
          revenue(CalcUmsatz(services.db, selection, rules::monthReport)), methods(activePaymentMethods(services.db)),
          out(services)
    {
    }

    ReportRows write()
    {
        head();
        if (blocks == MonthBlocks::WithCategories)
            categories();
        totals();
        if (services.settings.isOn(setting::CheckZahlungen))
            payments();
        if (services.settings.isOn(setting::ZViewGutschein))
            vouchers();
        divisions();
        counts();
        footer();
        return out.take();
    }

private:
    void head()
    {
        out.row(out.text(Text::MonthReportMonth) + u' ' + monthName(selection.from->date().month()));
        out.emphasise();
        out.row();
        out.row(out.text(Text::MonthReportFrom) + u' ' + formatDateTime(*selection.from));
        out.row(out.text(Text::MonthReportTo) + u' ' + formatDateTime(*selection.to));
    }

    void categories()
    {
        out.heading(out.text(Text::MonthReportCategories), 48, 22);
        out.row();
        out.categoryBlocks(services.db, revenue);
    }

    /// Every row of the VAT table in its order, so that a rate that two rows share shows twice.
    void rateShares(Text label, Sum Bucket::*figure)
    {
        for (const VatRate& rate : allVatRates(services.db)) {
            const auto found = revenue.rates.find(Sum(rate.vat.percent));
            if (found != revenue.rates.end() && !(found->second.*figure).isZero())
                out.rateShare(label, Sum(rate.vat.percent), found->second.*figure);
        }
    }

    void totals()
    {
        const Sum gross = revenue.sales.gross;
        const Sum vat = revenue.sales.vat.rounded(2);
        out.doubleDashes(28, 14);
        out.amount(out.text(Text::SalesGross), gross);
        out.emphasise();
        rateShares(Text::GrossShare, &Bucket::gross);
        out.amount(out.text(Text::SalesNet), gross - vat);
        out.amount(out.text(Text::SalesVat), vat);
        rateShares(Text::VatShare, &Bucket::vat);
    }

    void payments()
    {
        out.heading(QString(15, u' ') + "Zahlungen", 55, 25);
        for (const PaymentMethod& method : methods) {
            const MethodFigures taken = revenue.method(method.name);
            out.countAndTotal(method.name + u':', Sum(taken.bills), taken.payments.gross.rounded(2));
        }
        if (services.settings.isOn(setting::ZViewGutschein))
            out.countAndTotal("Gutscheine:", revenue.vouchersRedeemed.quantity, -revenue.vouchersRedeemed.gross);
    }

    void vouchers()
    {
        out.heading(QString(13, u' ') + "Gutscheine", 54, 25);
        out.voucherFigures(revenue, methods, ShownWhen::AmountNotZero);
        out.dashes(54, 25);
    }

    void divisions()
    {
        for (const auto& [name, division] : {std::pair{"Speisen", &revenue.food}, {"Theke", &revenue.drinks}}) {
            if (division->gross.isZero())
                continue;
            out.row();
            out.division(name, *division);
        }
    }

    void counts()
    {
        out.row();
        out.voidsAndCounts(revenue, revenue.bills);
        if (!revenue.discounts.all.gross.isZero())
            out.amount(out.text(Text::CustomerDiscountTotal), -revenue.discounts.all.gross);
        out.row();
        out.cashMovements(revenue);
        if (services.settings.isOn(setting::Gastprotokoll))
            out.number("Kundenanzahl:", revenue.guests);
    }

    void footer()
    {
        const QDateTime now = services.clock.now();
        out.doubleDashes(28, 14);
        out.row();
        out.row(out.text(Text::MonthReportDate) + u' ' + formatDate(now.date()));
        out.row(out.text(Text::MonthReportTime) + u' ' + formatTime(now.time()));
        out.row();
    }

    const Services& services;
    const BillSelection selection;
    const MonthBlocks blocks;
    const Revenue revenue;
    const std::vector<PaymentMethod> methods;
    ReportWriter out;
};

} // namespace

ReportRows FillMonatsReport(const Services& services, QDate month, MonthBlocks blocks)
{
    return MonthReport(services, month, blocks).write();
}

std::vector<QDate> monthsSince(const std::optional<QDate>& installed, QDate today)
{
    const QDate first(today.year(), today.month(), 1);
    std::vector<QDate> months{first};
    if (!installed || !installed->isValid() || *installed > today)
        return months;
    const QDate last(installed->year(), installed->month(), 1);
    while (months.back() > last)
        months.push_back(months.back().addMonths(-1));
    return months;
}

} // namespace morvel
