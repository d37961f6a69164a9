#include "closing/revenue/start_figures.h"

#include "closing/revenue/report_writer.h"
#include "closing/revenue/revenue.h"
#include "core/dates.h"
#include "core/records/closings.h"
#include "core/records/payment_methods.h"
#include "core/records/vouchers.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"

namespace morvel {
namespace {

QString indented(int blanks, const QString& title)
{
    return QString(blanks, u' ') + title;
}

class StartReport {
public:
    explicit StartReport(const Services& services)
        : services(services), selection(BillSelection::openPeriod()),
          revenue(CalcUmsatz(services.db, selection, rules::startPage)), methods(activePaymentMethods(services.db))
    {
    }

    StartFigures write() { return {.totals = totals(), .categories = categories(), .gross = revenue.sales.gross}; }

private:
    /// The oldest open bill's time, or now when there is none.
    QDateTime start(const QDateTime& now) const
    {
        const QDateTime oldest =
            services.db.value("SELECT MIN(Datum) FROM tbl_bestellungen WHERE Zabschlag = '0'").dateTime();
        return oldest.isValid() ? oldest : now;
    }

    ReportRows categories() const
    {
        ReportWriter out(services);
        out.categoryBlocks(services.db, revenue, revenue.tips);
        out.dashes(44, 20);
        out.grossNetAndVat(revenue, Text::CategoriesGross, Text::CategoriesNet, Text::CategoriesVat);
        return out.take();
    }

    ReportRows totals() const
    {
        ReportWriter out(services);
        const QDateTime now = services.clock.now();
        out.row(out.text(Text::PeriodFrom) + u' ' + formatDateTime(start(now)));
        out.row(out.text(Text::PeriodTo) + u' ' + formatDateTime(now));
        out.row();
        // Every rate of the open period's lines, also one that took nothing in the end.
        out.salesByRate(revenue, vatRatesOf(services.db, selection), Text::StartPageVatShare);
        payments(out);
        if (services.settings.isOn(setting::ZViewGutschein))
            vouchers(out);
        out.voidsAndCounts(revenue, revenue.bills, &Bucket::quantity);
        if (services.settings.isOn(setting::Gastprotokoll))
            out.number("Kundenanzahl:", revenue.guests);
        if (!revenue.tips.isZero())
            out.amount(out.text(Text::Tips), revenue.tips);
        if (!revenue.discounts.all.gross.isZero())
            out.amount(out.text(Text::CustomerDiscount), -revenue.discounts.all.gross);
        for (const auto& [name, division] : {std::pair{"Speisen", &revenue.food}, {"Theke", &revenue.drinks}}) {
            if (division->gross.isZero())
                continue;
            out.row();
            out.division(name, *division);
        }
        cashBalance(out);
        return out.take();
    }

    void payments(ReportWriter& out) const
    {
        out.heading(indented(15, "Zahlungen"), 55, 14);
        for (const PaymentMethod& method : methods) {
            const MethodFigures taken = revenue.method(method.name);
            out.countAndTotal(method.name + u':', Sum(taken.bills), taken.payments.gross.rounded(2));
        }
        if (revenue.tips.isZero())
            return;
        out.heading(indented(15, "Trinkgeld"), 55, 14);
        for (const PaymentMethod& method : methods)
            out.amount(method.name + u':', revenue.method(method.name).tips.rounded(2));
    }

    void vouchers(ReportWriter& out) const
    {
        const Bucket& redeemed = revenue.vouchersRedeemed;
        out.countAndTotal("Gutscheine:", redeemed.quantity, -redeemed.gross);
        out.heading(indented(13, "Gutscheine"), 54, 14);
        const OpenVouchers open = openVouchers(services.db);
        if (open.count != 0) {
            out.number("Offene Gutscheine:", open.count);
            out.amount("Offene Gutscheine gesamt:", Sum(open.value));
            out.row();
        }
        out.voucherFigures(revenue, methods, ShownWhen::QuantityNotZero);
        if (!redeemed.quantity.isZero())
            out.row();
        out.dashes(54, 14);
    }

    void cashBalance(ReportWriter& out) const
    {
        // Read each time: another register may have closed meanwhile.
        const Sum startMoney(GetLastKassenbestand(services.db));
        out.row();
        out.amount("Anfangsbestand:", startMoney);
        out.cashMovements(revenue);
        out.row();
        out.amount(out.text(Text::CashBalance), revenue.targetCash(startMoney));
        out.emphasise();
    }

    const Services& services;
    const BillSelection selection;
    const Revenue revenue;
    const std::vector<PaymentMethod> methods;
};

} // namespace

StartFigures FillStartFigures(const Services& services)
{
    return StartReport(services).write();
}

} // namespace morvel
