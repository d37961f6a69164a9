#include "printing/documents/receipt.h"

#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"
#include "printing/documents/receipt_head.h"
#include "printing/documents/vat_table.h"

namespace morvel {

namespace {

void writeTop(DocumentBuilder& out, const Layout& layout, const ReceiptHead& head)
{
    out.start().trainingBanner().logo(out.printer().topLogo);
    writeHeader(out, layout.header);
    out.left().titleFont().line(out.wording(Text::ReceiptNumber) + u' ' + head.number).normal();
    if (!head.tableText.trimmed().isEmpty())
        out.feed().line(head.tableText);
    out.trainingBanner().rule();
}

VatTable writeItems(DocumentBuilder& out, const PrintRows& rows)
{
    VatTable sums;
    for (const PrintRow& row : rows) {
        if (row.isExtra()) {
            writeBillExtra(out, row);
        } else if (row.kind() == LineKind::FreeText) {
            out.line(blanks(4) + row.name);
        } else if (!row.isDelivery()) {
            writeItemLine(out, row);
            sums.add(row);
        }
    }
    return sums;
}

void writeAddresses(DocumentBuilder& out, const ReceiptHead& head)
{
    const bool hasCustomer = !head.customerText.trimmed().isEmpty();
    const bool hasAddress = !head.addressText.trimmed().isEmpty();
    if (hasCustomer || hasAddress)
        out.feed().rule();
    if (hasCustomer)
        out.left().bodyFont().line(head.customerText);
    if (hasCustomer && hasAddress)
        out.normal().rule().feed();
    if (hasAddress)
        out.left().bodyFont().line(head.addressText).normal().rule();
}

void writeReceipt(DocumentBuilder& out, const Receipt& receipt, const ReceiptHead& head)
{
    const Layout layout = loadLayout(out.services(), receipt.layout);
    writeTop(out, layout, head);

    out.left().mode(layout.bodyMode);
    const VatTable sums = writeItems(out, receipt.rows);
    out.normal().trainingBanner();
    writeTotal(out, sums.total());
    sums.write(out.bodyFont().feed());

    out.trainingBanner().feed().bodyFont();
    writePaymentLine(out, head.paymentMethod, sums.total());
    writeIssuer(out, formatDateTime(head.date), operatorText(out, head.personalId, QString::number(head.personalId)));
    writeAddresses(out, head);

    writeFooter(out, layout.footer);
    writeTseBlock(out.trainingBanner(), head.tse, RegisterSerial::Shown);
    out.logo(out.printer().bottomLogo).feed().cut();
}

} // namespace

PrintResult PrintBon(Devices& devices, const Receipt& receipt, Drawer drawer, Copies copies)
{
    const auto write = [&](DocumentBuilder& out) {
        writeReceipt(out, receipt, loadReceiptHead(out.services().db, receipt.bill));
    };
    return devices.print({.write = write, .copies = copies, .drawer = drawer});
}

} // namespace morvel
