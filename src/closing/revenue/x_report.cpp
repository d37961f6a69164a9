#include "closing/revenue/x_report.h"

#include "closing/revenue/report_writer.h"
#include "closing/revenue/revenue.h"
#include "core/dates.h"
#include "core/records/closings.h"
#include "core/records/operator_code.h"
#include "core/records/payment_methods.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"

namespace morvel {
namespace {

BillSelection selectionFor(const Services& services, OperatorFigures figures)
{
    const QDateTime now = services.clock.now();
    const qint64 personalId = currentPersonalId(services.session);
    if (figures == OperatorFigures::OpenPeriod)
        return {
            .closing = BillSelection::notClosed, .from = GetLastZDate(services), .to = now, .personalId = personalId};
    const QDate first(now.date().year(), now.date().month(), 1);
    return {.from = first.startOfDay(),
            .to = first.addMonths(1).startOfDay().addSecs(-1),
            .toInclusive = true,
            .personalId = personalId};
}

class XReport {
public:
    XReport(const Services& services, const BillSelection& selection)
        : services(services), selection(selection), revenue(CalcUmsatz(services.db, selection, rules::standard)),
          methods(activePaymentMethods(services.db)), out(services)
    {
    }

    ReportRows write()
    {
        head();
        totals();
        payments();
        counts();
        if (services.settings.isOn(setting::ViewGutschein))
            vouchers();
        divisions();
        cashBalance();
        return out.take();
    }

private:
    void rule() { out.dashes(34, 14); }

    void heading(const QString& title)
    {
        rule();
        out.row(title);
        out.emphasise();
        rule();
    }

    void head()
    {
        out.row(out.text(Text::PeriodFrom) + u' ' + formatDateTime(*selection.from));
        out.row(out.text(Text::PeriodTo) + u' ' + formatDateTime(*selection.to));
        out.row();
        out.row(out.text(Text::OperatorLabel), GetPersonalName(services.db, *selection.personalId, NameForm::UserName));
        out.row();
    }

    /// The open period lists its rates whatever the lines' dates.
    std::vector<Sum> ratesShown() const
    {
        BillSelection rated = selection;
        if (rated.closing)
            rated.from = rated.to = std::nullopt;
        return vatRatesOf(services.db, rated);
    }

    void totals() { out.salesByRate(revenue, ratesShown(), Text::VatShare); }

    void payments()
    {
        heading("Zahlungen");
        for (const PaymentMethod& method : methods) {
            const MethodFigures taken = revenue.method(method.name);
            out.countAndTotal(method.name + u':', Sum(taken.bills), taken.payments.gross);
        }
        const Bucket& redeemed = revenue.vouchersRedeemed;
        if (!redeemed.gross.isZero())
            out.countAndTotal("Gutscheine:", redeemed.quantity, -redeemed.gross);
        rule();
    }

    void counts()
    {
        if (!revenue.tips.isZero())
            out.amount(out.text(Text::Tips), revenue.tips);
        out.amount(out.text(Text::CustomerDiscountTotal), -revenue.discounts.all.gross);
        out.voidsAndCounts(revenue, revenue.bills);
    }

    void voucherPair(const QString& countLabel, Sum count, const QString& totalLabel, Sum total)
    {
        if (count.isZero())
            return;
        out.number(countLabel, count);
        out.amount(totalLabel, total);
        out.row();
    }

    void vouchers()
    {
        const Bucket& sold = revenue.vouchersSold;
        const Bucket& cancelled = revenue.vouchersCancelled;
        const Bucket& redeemed = revenue.vouchersRedeemed;
        heading("Gutscheine");
        voucherPair("Gutscheine verkauft:", sold.quantity, "Gutscheine gesamt:", sold.gross);
        if (!sold.quantity.isZero() || !cancelled.quantity.isZero()) {
            for (const PaymentMethod& method : methods) {
                const Bucket sales = revenue.method(method.name).voucherSales;
                out.countAndTotal(method.name + u':', sales.quantity, sales.gross);
            }
            out.row();
        }
        voucherPair("Gutscheine eingelöst:", redeemed.quantity, "eingelöst gesamt:", -redeemed.gross);
        voucherPair("Gutscheine storniert:", cancelled.quantity, "GS-Storno gesamt:", cancelled.gross);
        rule();
    }

    void divisions()
    {
        if (!revenue.food.gross.isZero()) {
            out.division("Speisen", revenue.food);
            out.row();
        }
        if (!revenue.drinks.gross.isZero())
            out.division("Theke", revenue.drinks);
        if (services.settings.isOn(setting::Gastprotokoll))
            out.number("Kundenanzahl:", revenue.guests);
    }

    void cashBalance()
    {
        const Sum start(GetLastKassenbestand(services.db));
        rule();
        out.amount("Anfangsbestand:", start);
        out.cashMovements(revenue);
        out.amount("Kassenbestand:", revenue.targetCash(start));
        out.emphasise();
    }

    const Services& services;
    const BillSelection selection;
    const Revenue revenue;
    const std::vector<PaymentMethod> methods;
    ReportWriter out;
};

} // namespace

ReportRows FillXAbschlag(const Services& services, OperatorFigures figures)
{
    return XReport(services, selectionFor(services, figures)).write();
}

} // namespace morvel
