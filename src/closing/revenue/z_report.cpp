#include "closing/revenue/z_report.h"

#include "closing/cash_count.h"
#include "closing/open_table_snapshot.h"
#include "closing/revenue/report_writer.h"
#include "closing/revenue/revenue.h"
#include "closing/switches.h"
#include "core/dates.h"
#include "core/failure.h"
#include "core/records/closings.h"
#include "core/records/monitoring.h"
#include "core/records/operator_code.h"
#include "core/records/payment_methods.h"
#include "core/records/staff.h"
#include "core/records/vat_rates.h"
#include "core/records/vouchers.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"

#include <algorithm>
#include <iterator>

namespace morvel {
namespace {

constexpr int ruleWidth = 55;
constexpr int ruleValueWidth = 25;

/// Where the renderings differ.
struct Variant {
    RevenueRules rules;
    bool countsOpenVouchersNow;
    int doubleRuleWidth; ///< of the footer, and of the totals unless given
    int doubleRuleValueWidth;
    const char* afterCategoriesHeading;
    const char* belowCashBalance;
    int totalsRuleWidth = doubleRuleWidth;
    int totalsRuleValueWidth = doubleRuleValueWidth;
    /// The register office's: every row of the rate table, the cash movements before the numbers and without the
    /// start money, which the target cash leaves out too, and neither tips nor vouchers per method.
    bool registerOffice = false;
};

constexpr Variant journal{rules::journalReport, false, 27, 12, "", "    "};
constexpr Variant justClosed{rules::printedReport, true, 28, 13, "     ", ""};
constexpr Variant registerOffice{.rules = rules::registerOfficeReport,
                                 .countsOpenVouchersNow = false,
                                 .doubleRuleWidth = 27,
                                 .doubleRuleValueWidth = 12,
                                 .afterCategoriesHeading = "",
                                 .belowCashBalance = "    ",
                                 .totalsRuleWidth = 28,
                                 .totalsRuleValueWidth = 13,
                                 .registerOffice = true};

QString indented(int blanks, const QString& text)
{
    return QString(blanks, u' ') + text;
}

class ZReport {
public:
    ZReport(const Services& services, const Closing& closing, const Variant& variant)
        : ZReport(services, closing, variant, CalcUmsatz(services.db, {.closing = closing.Nr}, variant.rules))
    {
    }

    /// For the closing that has just counted the revenue and the open vouchers.
    ZReport(const Services& services, const JustClosedPeriod& closed)
        : ZReport(services, closed.closing, justClosed, closed.printed)
    {
        vouchersNow = closed.openVouchers;
        namedOperator = closed.personalId;
    }

    ReportRows write()
    {
        head();
        section(setting::CheckWG, &ZReport::categories);
        totals();
        if (variant.registerOffice)
            out.cashMovements(revenue);
        numbers();
        cashBalance();
        section(setting::CheckZahlungen, &ZReport::payments);
        if (!variant.registerOffice) {
            section(setting::ZViewTrinkgeld, &ZReport::tips);
            section(setting::ZViewGutschein, &ZReport::vouchers);
        }
        section(setting::CheckStornoProtokol0, &ZReport::immediateVoids);
        section(setting::CheckStornoProtokol1, &ZReport::voidsAfterSending);
        section(setting::CheckStornoProtokol2, &ZReport::returns);
        section(setting::CheckSpeiseTheke, &ZReport::divisions);
        section(setting::CheckOTische, &ZReport::openTables);
        section(setting::CheckZprot, &ZReport::cashCount);
        footer();
        return out.take();
    }

private:
    bool shows(const SettingKey& key) const { return isOnOrUnreadable(services.settings, key); }

    void section(const SettingKey& key, void (ZReport::*writeRows)())
    {
        if (shows(key))
            (this->*writeRows)();
    }

    void heading(const QString& title, int width = ruleWidth)
    {
        out.dashes(width, ruleValueWidth);
        out.row(title);
        out.emphasise();
        out.dashes(width, ruleValueWidth);
    }

    void doubleRule() { out.doubleDashes(variant.doubleRuleWidth, variant.doubleRuleValueWidth); }

    void head()
    {
        out.row(out.text(Text::ZReportNumber) + u' ' + QString::number(closing.Nr));
        out.emphasise();
        out.row();
        out.row(out.text(Text::ZReportFrom) + u' ' + formatDateTime(closing.DatumVon));
        out.row(out.text(Text::ZReportTo) + "  " + formatDateTime(closing.DatumBis));
    }

    void categories()
    {
        heading(out.text(Text::ZReportCategories) + variant.afterCategoriesHeading);
        out.categoryBlocks(db, revenue);
    }

    void rateShares(Text label, Sum Bucket::*figure)
    {
        if (variant.registerOffice) {
            // Each row of the rate table, also one that no line used, so that a rate two rows share shows twice.
            for (const VatRate& rate : allVatRates(db)) {
                const auto found = revenue.rates.find(Sum(rate.vat.percent));
                out.rateShare(label, Sum(rate.vat.percent),
                              found == revenue.rates.end() ? Sum() : found->second.*figure);
            }
            return;
        }
        for (const auto& [rate, share] : revenue.rates) {
            if (!(share.*figure).isZero())
                out.rateShare(label, rate, share.*figure);
        }
    }

    void totals()
    {
        const Sum gross = revenue.sales.gross;
        const Sum vat = revenue.sales.vat.rounded(2);
        out.doubleDashes(variant.totalsRuleWidth, variant.totalsRuleValueWidth);
        out.amount(out.text(Text::SalesGross), gross);
        out.emphasise();
        rateShares(Text::GrossShare, &Bucket::gross);
        out.amount(out.text(Text::SalesNet), gross - vat);
        out.amount(out.text(Text::SalesVat), vat);
        rateShares(Text::VatShare, &Bucket::vat);
        out.row();
        out.voidsAndCounts(revenue, closing.MengeRechnung);
        if (!revenue.tips.isZero())
            out.amount(out.text(Text::TipsTotal), revenue.tips);
        if (!revenue.discounts.all.gross.isZero())
            out.amount(out.text(Text::CustomerDiscountTotal), -revenue.discounts.all.gross);
        out.row();
    }

    void numbers()
    {
        if (shows(setting::Gastprotokoll))
            out.number("Kundenanzahl:", revenue.guests);
        out.row("letzter Rechnungsnummer:", closing.RNummer);
        out.row("Anzahl den Bestellbons", closing.BNummer);
        out.row();
    }

    void cashBalance()
    {
        const Sum start(closing.Startgeld);
        // The register office's target is what went through the drawer, without the start money and the tips.
        const Sum target = variant.registerOffice ? revenue.cash.gross.rounded(2) : revenue.targetCash(start);
        const Sum counted(count ? fromCents(count->total()) : 0);
        if (!variant.registerOffice) {
            out.amount("Anfangsbestand:", start);
            out.cashMovements(revenue);
            out.row();
        }
        out.amount("Kassenendbestand (Soll):", target);
        out.emphasise();
        out.amount("Kassenbestand (Ist):", counted);
        if (shows(setting::CheckZprot))
            out.amount("Bargeld-Differenz:", counted - target);
        out.row({}, variant.belowCashBalance);
    }

    void payments()
    {
        heading(indented(15, "Zahlungen"));
        for (const PaymentMethod& method : methods) {
            const MethodFigures taken = revenue.method(method.name);
            out.countAndTotal(method.name + u':', Sum(taken.bills), taken.payments.gross);
        }
        if (shows(setting::ZViewGutschein))
            out.countAndTotal("Gutscheine:", revenue.vouchersRedeemed.quantity, -revenue.vouchersRedeemed.gross);
    }

    void tips()
    {
        heading(indented(15, "Trinkgeld"));
        for (const PaymentMethod& method : methods)
            out.amount(method.name + u':', revenue.method(method.name).tips);
    }

    void voucherPair(const QString& countLabel, Sum number, const QString& totalLabel, Sum total)
    {
        out.number(countLabel, number);
        out.amount(totalLabel, total);
        out.row();
    }

    void voucherSalesByMethod()
    {
        for (const PaymentMethod& method : methods) {
            const Bucket sales = revenue.method(method.name).voucherSales;
            out.amount(method.name + u':', sales.gross);
            out.number("Anzahl:", sales.quantity);
        }
        out.row();
    }

    void vouchers()
    {
        const OpenVouchers open = !variant.countsOpenVouchersNow
                                      ? OpenVouchers{qint64(closing.TotalMengeGS), closing.TotalSumGS}
                                  : vouchersNow ? *vouchersNow
                                                : openVouchers(db);
        const Bucket& sold = revenue.vouchersSold;
        const Bucket& cancelled = revenue.vouchersCancelled;
        const Bucket& redeemed = revenue.vouchersRedeemed;
        const bool anySold = !sold.gross.isZero();
        const bool anyCancelled = !cancelled.quantity.isZero();

        heading(indented(13, "Gutscheine"), ruleWidth - 1);
        if (open.count != 0)
            voucherPair("Offene Gutscheine:", Sum(double(open.count)), "Gutscheine gesamt:", Sum(open.value));
        if (anySold)
            voucherPair("Gutscheine verkauft:", sold.quantity, "Gutscheine gesamt:", sold.gross);
        if (anyCancelled)
            voucherPair("Gutscheine storniert:", cancelled.quantity, "Gutscheine Storno gesamt:", cancelled.gross);
        if (anySold || anyCancelled)
            voucherSalesByMethod();
        if (!redeemed.gross.isZero()) {
            out.number("Gutscheine eingelöst:", redeemed.quantity);
            out.amount("eingelöst gesamt:", -redeemed.gross);
        }
    }

    /// The period's logged voids of one mode, all read once.
    std::vector<LoggedVoid> logged(MonitoringMode mode)
    {
        if (!loggedOfPeriod)
            loggedOfPeriod = loggedVoids(db, closing.DatumVon, closing.DatumBis);
        std::vector<LoggedVoid> ofMode;
        std::ranges::copy_if(*loggedOfPeriod, std::back_inserter(ofMode),
                             [mode](const LoggedVoid& entry) { return entry.mode == mode; });
        return ofMode;
    }

    const std::vector<VoidReason>& reasons()
    {
        if (!voidReasons)
            voidReasons = allVoidReasons(db);
        return *voidReasons;
    }

    void immediateVoids()
    {
        const std::vector<LoggedVoid> voids = logged(MonitoringMode::AtOnce);
        if (voids.empty())
            return;
        Cents total = 0;
        for (const LoggedVoid& entry : voids)
            total += toCents(entry.unitPrice * entry.quantity);
        heading(indented(13, "Sofort Storno"));
        out.number("Anzahl der storn. Waren:", int(voids.size()));
        out.amount("Gesamt:", Sum(fromCents(total)));
    }

    void byReason(const std::vector<VoidReason>& reasons, const std::map<Id, Bucket>& voids)
    {
        for (const VoidReason& reason : reasons) {
            const auto found = voids.find(reason.id);
            if (found != voids.end() && !found->second.quantity.isZero())
                out.countAndTotal(reason.text + u':', found->second.quantity, found->second.gross);
        }
    }

    void voidsAfterSending()
    {
        std::map<Id, Bucket> voids;
        for (const LoggedVoid& entry : logged(MonitoringMode::AfterSaldo))
            voids[entry.reason.id].add(Bucket::ofLine(entry.quantity, entry.unitPrice, 0));
        if (voids.empty())
            return;
        heading(indented(11, "Storno nach Saldo"));
        byReason(reasons(), voids);
    }

    void returns()
    {
        if (revenue.voidReasons.empty() || std::ranges::none_of(reasons(), [&](const VoidReason& reason) {
                return revenue.voidReasons.contains(reason.id);
            }))
            return;
        heading(indented(13, "Warenrückgabe"));
        byReason(reasons(), revenue.voidReasons);
    }

    void divisions()
    {
        heading(indented(14, "Hauptsparten"));
        if (!revenue.food.gross.isZero())
            out.division("Speisen", revenue.food);
        if (!revenue.drinks.gross.isZero()) {
            out.row();
            out.division("Theke", revenue.drinks);
        }
    }

    void openTables()
    {
        const std::vector<RecordedTable> tables = tablesOpenAt(services, closing.Nr);
        if (tables.empty())
            return;
        heading(indented(14, "Offene Tische"));
        QString level;
        for (const RecordedTable& table : tables) {
            if (std::exchange(level, table.level) != table.level && !level.isEmpty())
                out.row("Ebene: " + level);
            out.amount("  Tisch: " + table.name, Sum(table.amount));
        }
    }

    void cashCount()
    {
        if (!count)
            return;
        heading(indented(13, "Zählprotokoll"));
        for (std::size_t index = 0; index < denominations.size(); ++index) {
            const QString pieces = QString::number(count->pieces[index]).rightJustified(10);
            const QString value = formatCents(denominations[index].value).rightJustified(7);
            out.row(pieces + " x " + value + u' ' + out.currency() + " =",
                    u' ' + out.amountText(Sum(fromCents(count->worth(index)))));
        }
        out.dashes(ruleWidth, ruleValueWidth);
        out.amount(indented(18, "Gesamt ="), Sum(fromCents(count->total())));
    }

    /// The code is read with the number of the register that closed, which need not be this one.
    QString operatorName() const
    {
        const Id personalId = StripKassenPrefix(closing.KassenID, closing.PersonalID);
        if (namedOperator == personalId)
            return closing.PersonalName; // read under that number a moment ago
        const QString name = GetPersonalName(db, personalId, NameForm::UserName);
        return name.isEmpty() ? closing.PersonalName : name;
    }

    void footer()
    {
        out.row();
        doubleRule();
        out.row(out.text(Text::ZReportMadeBy));
        out.row(operatorName());
        out.row(out.text(Text::ZReportDate) + u' ' + formatDate(closing.DatumBis.date()));
        out.row(out.text(Text::ZReportTime) + u' ' + formatTime(closing.DatumBis.time()));
        out.row("Gedruckt am");
        out.row(formatDateTime(services.clock.now()));
        out.row();
    }

    ZReport(const Services& services, const Closing& closing, const Variant& variant, Revenue revenue)
        : services(services), db(services.db), closing(closing), variant(variant), revenue(std::move(revenue)),
          methods(activePaymentMethods(db)), count(cashCountOf(db, closing.Nr)), out(services)
    {
    }

    const Services& services;
    Database& db;
    const Closing& closing;
    const Variant& variant;
    const Revenue revenue;
    const std::vector<PaymentMethod> methods;
    const std::optional<CashCount> count;
    std::optional<OpenVouchers> vouchersNow;
    std::optional<Id> namedOperator; ///< whose name the closing holds as it was just read
    std::optional<std::vector<LoggedVoid>> loggedOfPeriod;
    std::optional<std::vector<VoidReason>> voidReasons;
    ReportWriter out;
};

} // namespace

ReportRows FillZReportList(const Services& services, qint64 closingNumber, ZReportKind kind)
{
    const std::optional<Closing> closing = findClosing(services.db, closingNumber);
    if (!closing)
        throw Failure(QString("Der Z-Abschlag Nr. %1 wurde nicht gefunden.").arg(closingNumber));
    const Variant& variant = kind == ZReportKind::Journal      ? journal
                             : kind == ZReportKind::JustClosed ? justClosed
                                                               : registerOffice;
    return ZReport(services, *closing, variant).write();
}

ReportRows FillZReportList(const Services& services, const JustClosedPeriod& closed)
{
    return ZReport(services, closed).write();
}

} // namespace morvel
