#include "printing/documents/template_documents.h"

#include "core/dates.h"
#include "core/plain_text.h"
#include "core/records/bills.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"

#include <vector>

namespace morvel {

namespace {

struct Placeholder {
    const char* name;
    QString value;
};
using Placeholders = std::vector<Placeholder>;

/// The placeholders are replaced in their order, the date and the time last.
QString filledTemplate(const DocumentBuilder& out, const SettingKey& fileKey, Placeholders placeholders)
{
    const QDateTime now = out.services().clock.now();
    placeholders.push_back({"[Datum]", formatDate(now.date())});
    placeholders.push_back({"[Zeit]", formatTime(now.time())});

    QString text = ReadTextFile(out.services().folder, out.setting(fileKey));
    for (const Placeholder& placeholder : placeholders)
        text.replace(QLatin1String(placeholder.name), withoutCommands(placeholder.value));
    return text;
}

QString nameOf(const DocumentBuilder& out, Id personalId)
{
    return oneLine(GetPersonalName(out.services().db, personalId, NameForm::UserName));
}

void writeCashReceipt(DocumentBuilder& out, const CashReceipt& receipt, const Bill& bill)
{
    const Placeholders placeholders{
        {"[PersonalName]", nameOf(out, bill.personalId)},
        {"[EinAusSum]", formatAmount(receipt.isWithdrawal ? -receipt.amount : receipt.amount)},
        {"[EinAusMwst]", formatNumber(receipt.vatPercent)},
        {"[EinAusBetreff]", receipt.subject},
        {"[BelegNr]", bill.number},
        {"[Waerung]", out.setting(setting::Currency)},
    };
    const QString body =
        filledTemplate(out, receipt.isWithdrawal ? setting::AusgabeFile : setting::EingabeFile, placeholders);

    out.start().logo(out.printer().topLogo).left().mode(PrintMode::Bold);
    out.fileText(withoutLeadingBlanks(loadCompanyHeader(out.services()).text)).bareLineFeed();
    out.fileText(withoutLeadingBlanks(body)).bareLineFeed().normal().trainingBanner();
    writeTseBlock(out, bill, RegisterSerial::LeftOut);
    out.feed().cut();
}

Placeholders placeholdersOf(const DocumentBuilder& out, const ClosingSummary& summary)
{
    return {
        {"[BonNummer]", QString::number(summary.number)},
        {"[WG-Abrechnung]", summary.categoryBlock},
        {"[PersonalName]", nameOf(out, summary.personalId)},
        {"[Waerung]", out.currency()},
        {"[MengeRechnung]", QString::number(summary.billCount)},
        {"[MengeWare]", QString::number(summary.itemCount)},
        {"[TotalSum]", formatCents(summary.total)},
        {"[TotalNettoSum]", formatCents(summary.total - summary.totalVat)},
        {"[TotalMwSt]", formatCents(summary.totalVat)},
        {"[Datumvon]", summary.from},
        {"[Datumbis]", formatDateTime(summary.until)},
        {"[MwStAbrechnung]", summary.vatBlock},
        {"[StornoWaren]", QString::number(summary.voidedCount)},
        {"[StornoSum]", formatCents(-summary.voided)},
        {"[StornoMwSt]", formatCents(-summary.voidedVat)},
        {"[MengeEingabe]", QString::number(summary.depositCount)},
        {"[SummeEingabe]", formatCents(summary.deposits)},
        {"[MengeAusgabe]", QString::number(summary.withdrawalCount)},
        {"[SummeAusgabe]", formatCents(-summary.withdrawals)},
        {"[SumKundenRabatt]", formatCents(-summary.customerDiscount)},
        {"[UmsatzAbrechnung]", summary.revenueBlock},
        {"[TotalSumBar]", formatCents(summary.cash)},
        {"[TotalMwStBar]", formatCents(summary.cashVat)},
        {"[TotalSumEC]", formatCents(summary.card)},
        {"[TotalMwStEC]", formatCents(summary.cardVat)},
        {"[BarKasse]", formatCents(summary.cash + summary.deposits + summary.withdrawals)},
    };
}

void writeClosingSummary(DocumentBuilder& out, const ClosingSummary& summary)
{
    writeCompanyHeader(out.start().logo(out.printer().topLogo), loadCompanyHeader(out.services()));
    out.left().mode(PrintMode::Bold);
    out.fileText(filledTemplate(out, setting::ZabschlagFile, placeholdersOf(out, summary))).bareLineFeed();
    out.normal().feed().cut();
}

} // namespace

PrintResult PrintEinAusBeleg(Devices& devices, const CashReceipt& receipt)
{
    return devices.print(
        {[&](DocumentBuilder& out) { writeCashReceipt(out, receipt, storedBill(out, receipt.bill)); }});
}

PrintResult PrintZAbschlagBeleg(Devices& devices, const ClosingSummary& summary)
{
    return devices.print({[&](DocumentBuilder& out) { writeClosingSummary(out, summary); }, Route::Report});
}

} // namespace morvel
