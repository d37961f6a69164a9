#include "printing/documents/receipt.h"

#include "core/dates.h"
#include "core/plain_text.h"
#include "core/records/bills.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"
#include "printing/documents/vat_table.h"

namespace morvel {

namespace {

void writeTop(DocumentBuilder& out, const Layout& layout, const Bill& bill)
{
    out.start().trainingBanner().logo(out.printer().topLogo);
    writeHeader(out, layout.header);
    out.left().titleFont().line(out.wording(Text::ReceiptNumber) + u' ' + bill.number).normal();
    if (!bill.tableText.trimmed().isEmpty())
        out.feed().line(oneLine(bill.tableText));
    out.trainingBanner().rule();
}

VatTable writeItems(DocumentBuilder& out, const PrintRows& rows)
{
    const ItemLayout items = itemLayout(out);
    VatTable sums;
    for (const PrintRow& row : rows) {
        if (row.isExtra()) {
            writeBillExtra(out, row);
        } else if (row.kind() == LineKind::FreeText) {
            out.line(blanks(4) + oneLine(row.name));
        } else if (!row.isDelivery()) {
            writeItemLine(out, items, row);
            sums.add(row);
        }
    }
    return sums;
}

void writeAddresses(DocumentBuilder& out, const Bill& bill)
{
    // A customer attached in the checkout also fills the delivery address with the customer's own.
    const auto plain = [](const QString& text) { return QString(text).remove(u'\r').trimmed(); };
    const bool hasCustomer = !plain(bill.customerText).isEmpty();
    const bool hasAddress = !plain(bill.text).isEmpty() && plain(bill.text) != plain(bill.customerText);
    if (hasCustomer || hasAddress)
        out.feed().rule();
    if (hasCustomer)
        out.left().bodyFont().line(bill.customerText);
    if (hasCustomer && hasAddress)
        out.normal().rule().feed();
    if (hasAddress)
        out.left().bodyFont().line(bill.text).normal().rule();
}

void writeReceipt(DocumentBuilder& out, const Receipt& receipt, const Bill& bill)
{
    const Layout layout = loadLayout(out.services(), receipt.layout);
    writeTop(out, layout, bill);

    out.left().mode(layout.bodyMode);
    const VatTable sums = writeItems(out, receipt.rows);
    out.normal().trainingBanner();
    writeTotal(out, sums.total());
    sums.write(out.bodyFont().feed());

    out.trainingBanner().feed().bodyFont();
    writePaymentLine(out, bill.paymentMethod, sums.total());
    const bool knowsLogin = receipt.booked && out.isOn(setting::BedienerName);
    writeIssuer(out, formatDateTime(bill.date),
                knowsLogin ? oneLine(receipt.bookedOperatorLogin)
                           : operatorText(out, bill.personalId, QString::number(bill.personalId)));
    writeAddresses(out, bill);

    writeFooter(out, layout.footer);
    writeTseBlock(out.trainingBanner(), bill, RegisterSerial::Shown);
    out.logo(out.printer().bottomLogo).feed().cut();
}

} // namespace

PrintResult PrintBon(Devices& devices, const Receipt& receipt, Drawer drawer, Copies copies)
{
    const auto write = [&](DocumentBuilder& out) {
        writeReceipt(out, receipt, receipt.booked ? *receipt.booked : storedBill(out, receipt.bill));
    };
    return devices.print({.write = write, .copies = copies, .drawer = drawer});
}

} // namespace morvel
