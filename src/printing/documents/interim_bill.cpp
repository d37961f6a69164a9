#include "printing/documents/interim_bill.h"

#include "core/plain_text.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"

namespace morvel {

namespace {

constexpr int indent = 5;

QString itemLine(const PrintRow& row)
{
    if (row.seat == 0)
        return quantityAndName(row.quantity, 4, row.name, 33);
    return QString::number(row.seat).leftJustified(2) + quantityAndName(row.quantity, 4, row.name, 28);
}

void writeLine(DocumentBuilder& out, const PrintRow& row)
{
    if (row.kind() == LineKind::FreeText || row.kind() == LineKind::TalonText || row.name.isEmpty())
        out.line(blanks(indent) + oneLine(row.name));
    else
        out.line(itemLine(row)).line(blanks(indent) + amountWithCurrency(out, row.total));
}

Cents writeItems(DocumentBuilder& out, const PrintRows& rows)
{
    Cents total = 0;
    for (const PrintRow& row : rows) {
        if (row.isExtra()) {
            writeBillExtra(out, row);
        } else if (!row.isDelivery()) {
            writeLine(out, row);
            total += row.total;
        }
    }
    return total;
}

void writeInterimBill(DocumentBuilder& out, const InterimBill& bill)
{
    const Layout layout = loadLayout(out.services(), bill.layout);
    writeHeader(out.start().trainingBanner().logo(out.printer().topLogo), layout.header);
    writeTitleAndTable(out, bill.title + u' ' + bill.titleSuffix, bill.tableText);

    const Cents total = writeItems(out.left().mode(layout.bodyMode).trainingBanner(), bill.rows);
    writeSubtotal(out.normal().trainingBanner(), total);
    writeIssuer(out.feed().bodyFont(), nowText(out), loggedInOperatorText(out));
    writeCustomerBlock(out, bill.customerText);

    writeFooter(out.trainingBanner(), layout.footer);
    out.feed().cut();
}

} // namespace

PrintResult PrintZwischenrechnung(Devices& devices, const InterimBill& bill)
{
    const auto write = [&](DocumentBuilder& out) { writeInterimBill(out, bill); };
    return devices.print({.write = write, .copies = Copies::AsConfigured});
}

} // namespace morvel
