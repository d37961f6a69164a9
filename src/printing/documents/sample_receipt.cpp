#include "printing/documents/sample_receipt.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"
#include "printing/printer_commands.h"

namespace morvel {

namespace {

constexpr Cents sampleGross = 1100;
constexpr Cents sampleNet = 924; // 11,00 / 1,19
constexpr int sampleRate = 19;
constexpr qsizetype taxColumn = 8;

struct Wording {
    QString number, totalLabel, vatHeading, date, operatorLine;
    qsizetype amountWidth; ///< where the total ends, counted from the start of its line
};

Wording wordingOf(const DocumentBuilder& out, SampleWording wording)
{
    if (wording == SampleWording::Language) {
        const QString total = sumLabel(out, Text::TestReceiptTotal);
        return {out.wording(Text::TestReceiptNumber),     total,
                out.wording(Text::TestReceiptVatHeading), out.wording(Text::TestReceiptDate),
                out.wording(Text::TestReceiptOperator),   total.size() - 2};
    }
    // The total is padded as if its label said "Summe", which is one letter shorter.
    const QString total = " Gesamt " + out.currency() + u':';
    return {"Rechnung:", total, "MwSt.%     Brutto   Netto   Steuer", "Datum:", "Bediener: 1", total.size() - 3};
}

/// The logo that only the layout's test print knows, kept for each of the three main roles.
Logo layoutLogo(const Services& services)
{
    using namespace setting;
    static constexpr std::array<std::pair<SettingKey, SettingKey>, 3> keys{
        {{BPLogo, BPLogoModus}, {KPLogo, KPLogoModus}, {TPLogo, TPLogoModus}}};
    const int role = services.settings.number(RechnungPrint);
    if (role < 1 || role > 3)
        return {};
    const auto byte = [&](const SettingKey& key) { return parseByte(services.settings.GetINIValue(key)).value_or(0); };
    return {byte(keys[role - 1].first), byte(keys[role - 1].second)};
}

PrinterRoleSettings commandsFor(const Services& services, const QString& printer, SampleLogos logos)
{
    PrinterRoleSettings role = LoadPrinterRoleSettings(
        services.settings, static_cast<PrinterRole>(services.settings.number(setting::RechnungPrint)),
        RoleRange::MainRoles);
    role.printerName = printer;
    if (logos != SampleLogos::Role)
        role.topLogo = role.bottomLogo = {};
    if (logos == SampleLogos::LayoutKeys)
        role.topLogo = layoutLogo(services);
    return role;
}

void writeTitle(DocumentBuilder& out, const SampleReceipt& sample)
{
    if (sample.title == SampleTitle::RoleFont)
        out.titleFont();
    else
        out.mode(PrintMode::DoubleWidth);
}

void writeSample(DocumentBuilder& out, const SampleReceipt& sample, const Layout& layout)
{
    const Wording words = wordingOf(out, sample.wording);
    out.start().logo(out.printer().topLogo);
    writeHeader(out, layout.header);

    out.left();
    writeTitle(out, sample);
    out.line(words.number + u' ' + out.setting(setting::StartBonNummer)).normal().rule('-', layout.width);

    const std::optional<PrintMode> bodyMode =
        sample.bodyModeShown ? std::optional(static_cast<PrintMode>(*sample.bodyModeShown)) : layout.bodyMode;
    out.left().mode(bodyMode);
    if (!sample.body.isEmpty())
        out.text(sample.body).bareLineFeed();
    out.normal().rule('-', layout.width);

    writeTitle(out, sample);
    writeSumLine(out, words.totalLabel, sampleGross, words.amountWidth);
    out.normal().text(QString(std::max(layout.width, 0), u'=')).bareLineFeed();

    out.feed().line(words.vatHeading);
    out.line("A=" + QString::number(sampleRate).rightJustified(sample.rateWidth) + u'%' +
             formatCents(sampleGross).rightJustified(taxColumn) + formatCents(sampleNet).rightJustified(taxColumn) +
             formatCents(sampleGross - sampleNet).rightJustified(taxColumn));
    out.feed().line(words.date + u' ' + nowText(out)).line(words.operatorLine);

    writeFooter(out, layout.footer);
    out.logo(out.printer().bottomLogo).feed().cut();
}

} // namespace

PrintResult PrintSampleReceipt(const Services& services, Devices& devices, const QString& printer,
                               const SampleReceipt& sample)
{
    DocumentBuilder out(services, commandsFor(services, printer, sample.logos));
    writeSample(out, sample, loadLayout(services, sample.layout));
    return devices.WriteRawPrintJob(printer, out.bytes());
}

} // namespace morvel
