#include "printing/documents/slips.h"

#include "core/plain_text.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"

#include <functional>

namespace morvel {

namespace {

constexpr int indent = 5;

PrintResult printForGroup(Devices& devices, PrinterGroup group, Copies copies,
                          std::function<void(DocumentBuilder&)> write)
{
    if (group != PrinterGroup::Kitchen && group != PrinterGroup::Counter)
        return {};
    const Route route = group == PrinterGroup::Kitchen ? Route::Kitchen : Route::Counter;
    return devices.print({std::move(write), route, RoleRange::AllRoles, copies});
}

QString dateLine(const DocumentBuilder& out)
{
    return out.wording(Text::SlipDate) + u' ' + nowText(out);
}

QString operatorLine(const DocumentBuilder& out, const QString& gap = {})
{
    return out.wording(Text::OperatorLabel) + gap + loggedInOperatorText(out);
}

void writeSlipTitle(DocumentBuilder& out, const QString& title, std::optional<PrintMode> mode = std::nullopt)
{
    out.normal().feed().left().titleFont().mode(mode).line(withoutLeadingBlanks(title));
    out.normal().rule().left().bodyFont();
}

void writeSlipEnd(DocumentBuilder& out, const QString& note)
{
    out.normal().rule();
    if (!note.trimmed().isEmpty())
        out.feed().left().bodyFont().line(note).rule().normal().feed();
    out.feed().cut();
}

bool belongsOnSlip(const PrintRow& row, PrinterGroup group)
{
    return row.group == group && row.quantity > 0 && !paysByVoucher(row.kind()) && row.kind() != LineKind::TalonText;
}

void writeOrderedRow(DocumentBuilder& out, const PrintRow& row)
{
    if (row.kind() == LineKind::FreeText) {
        out.line(blanks(indent) + oneLine(row.name));
    } else if (row.isExtra()) {
        if (!row.name.isEmpty() && showsExtra(out, row, {setting::ZutatenSaldoPrint, setting::BeilagenSaldoPrint}))
            out.line(blanks(indent) + oneLine(withoutCommands(row.name)).left(35));
    } else if (!row.name.isEmpty()) {
        out.line(quantityAndName(row.quantity, 4, row.name, 33));
        if (out.isOn(setting::SaldoPreis) && row.unitPrice != 0)
            out.line(blanks(indent) + amountWithCurrency(out, toCents(row.quantity * row.unitPrice)));
    }
    if (!row.note.isEmpty())
        out.endLine().line(row.note).endLine();
}

void writeOrderSlip(DocumentBuilder& out, const OrderSlip& slip)
{
    out.start().logo(out.printer().topLogo).left().titleFont().text(oneLine(slip.tableText)).bareLineFeed();
    out.normal().feed().line(dateLine(out)).left().line(operatorLine(out));
    writeSlipTitle(out, slip.title);

    int course = 0;
    for (const PrintRow& row : slip.rows) {
        if (!belongsOnSlip(row, slip.group))
            continue;
        if (slip.showsCourses && row.course != course && row.course != 0)
            out.line(blanks(indent) + "Gang: " + QString::number(row.course));
        course = row.course;
        writeOrderedRow(out, row);
    }
    writeSlipEnd(out, slip.note);
}

void writeCancellationSlip(DocumentBuilder& out, const CancellationSlip& slip)
{
    out.start().logo(out.printer().topLogo).left().bodyFont().text(oneLine(slip.tableText)).bareLineFeed();
    out.line(dateLine(out)).line(operatorLine(out));
    writeSlipTitle(out, slip.title, PrintMode::DoubleWidth);
    if (!slip.name.isEmpty())
        out.line("Storno").line(quantityAndName(slip.quantity, 2, slip.name, 30));
    writeSlipEnd(out, slip.note);
}

void openTalon(DocumentBuilder& out, const Talons& talons, int counter, const PrintRow& row)
{
    out.start().left().titleFont();
    out.line(out.wording(Text::TalonTitle) + u' ' + talons.number + u'-' + QString::number(counter) + u' ');
    out.normal().left().bodyFont().line(oneLine(talons.tableText)).normal().feed().rule().bodyFont();
    out.line(oneLine(row.name) + blanks(3) + amountWithCurrency(out, toCents(row.unitPrice)));
    if (!row.note.isEmpty())
        out.endLine().line(row.note);
}

void closeTalon(DocumentBuilder& out)
{
    out.normal().rule().bodyFont().line(dateLine(out)).line(operatorLine(out, " ")).normal().feed().cut();
}

void writeTalons(DocumentBuilder& out, const Talons& talons)
{
    int counter = 0;
    for (const PrintRow& row : talons.rows) {
        if (row.group != talons.group || row.kind() == LineKind::CustomerDiscount)
            continue;
        if (!row.isExtra()) {
            if (counter > 0)
                closeTalon(out);
            openTalon(out, talons, ++counter, row);
        } else if (showsExtra(out, row, {setting::ZutatenTalonPrint, setting::BeilagenTalonPrint})) {
            out.line(blanks(4) + oneLine(row.name));
        }
    }
    closeTalon(out);
}

} // namespace

PrintResult PrintBestellBon(Devices& devices, const OrderSlip& slip)
{
    return printForGroup(devices, slip.group, Copies::UnlessRefused,
                         [&](DocumentBuilder& out) { writeOrderSlip(out, slip); });
}

PrintResult PrintStornoBestellung(Devices& devices, const CancellationSlip& slip)
{
    return printForGroup(devices, slip.group, Copies::None,
                         [&](DocumentBuilder& out) { writeCancellationSlip(out, slip); });
}

PrintResult PrintTalon(Devices& devices, const Talons& talons)
{
    return printForGroup(devices, talons.group, Copies::AsConfigured,
                         [&](DocumentBuilder& out) { writeTalons(out, talons); });
}

} // namespace morvel
