#include "printing/documents/cancellation_receipt.h"

#include "core/records/bills.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"
#include "printing/documents/vat_table.h"

namespace morvel {

namespace {

VatTable writeItems(DocumentBuilder& out, const PrintRows& rows)
{
    const ItemLayout items = itemLayout(out);
    VatTable sums;
    for (const PrintRow& row : rows) {
        if (row.isExtra()) {
            writeBillExtra(out, row);
        } else if (!row.isDelivery()) {
            writeItemLine(out, items, row);
            if (row.kind() != LineKind::FreeText) // it has no amount, and so no VAT line
                sums.add(row);
        }
    }
    return sums;
}

Cents writeDeliveries(DocumentBuilder& out, const CancellationReceipt& receipt)
{
    const QString vatOverride = receipt.deliveryAtStandardVat ? out.setting(setting::StandardTax) : QString();
    const ItemLayout items = itemLayout(out);
    Cents sum = 0;
    for (const PrintRow& row : receipt.rows) {
        if (row.isDelivery()) {
            writeItemLine(out, items, row, vatOverride);
            sum += row.total;
        }
    }
    return sum;
}

void writeSurcharge(DocumentBuilder& out, Cents surcharge, int lineWidth)
{
    const QString label = sumLabel(out, Text::ReceiptSurcharge);
    writeSumLine(out.feed().bodyFont(), label, surcharge, lineWidth - label.size() - 4);
    out.normal();
}

/// From the first item to the grand total. Returns the total of the items alone.
Cents writeAmounts(DocumentBuilder& out, const CancellationReceipt& receipt, int lineWidth)
{
    const VatTable sums = writeItems(out, receipt.rows);
    writeSubtotal(out.normal().trainingBanner(), sums.total());
    sums.write(out.feed().bodyFont());

    const Cents deliveries = writeDeliveries(out.normal().feed(), receipt);
    out.trainingBanner();
    if (receipt.surcharge)
        writeSurcharge(out, *receipt.surcharge, lineWidth);
    writeTotal(out.feed(), sums.total() + deliveries + receipt.surcharge.value_or(0));
    return sums.total();
}

void writeReason(DocumentBuilder& out, const QString& reason)
{
    if (!reason.isEmpty())
        out.rule().line("Stornogrund: " + reason);
    const QString form = ReadTextFile(out.services().folder, out.setting(setting::BonStornoFile));
    out.rule().feed().fileText(form).endLine().feed().rule().feed();
}

void writeCancellation(DocumentBuilder& out, const CancellationReceipt& receipt, const Bill& bill)
{
    const Layout layout = loadLayout(out.services(), receipt.layout);
    const PrinterRoleSettings logos = receiptPrinter(out);
    writeHeader(out.start().trainingBanner().logo(logos.topLogo), layout.header);
    writeTitleAndTable(out, receipt.title + u' ' + bill.number, receipt.tableText);

    const Cents total = writeAmounts(out.left().bodyFont().trainingBanner(), receipt, layout.width);
    writePaymentLine(out.feed().bodyFont(), receipt.paymentMethod, total);
    writeIssuer(out, nowText(out), loggedInOperatorText(out));
    writeCustomerBlock(out.trainingBanner(), receipt.customerText);
    if (receipt.showsReason)
        writeReason(out, receipt.reason);

    writeFooter(out, layout.footer);
    writeTseBlock(out.trainingBanner(), bill, RegisterSerial::Shown);
    out.logo(logos.bottomLogo).feed().cut();
}

} // namespace

PrintResult PrintStornoBon(Devices& devices, const CancellationReceipt& receipt, Drawer drawer, Route route)
{
    const auto write = [&](DocumentBuilder& out) { writeCancellation(out, receipt, storedBill(out, receipt.bill)); };
    return devices.print({.write = write, .route = route, .drawer = drawer});
}

} // namespace morvel
