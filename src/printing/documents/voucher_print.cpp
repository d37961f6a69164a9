#include "printing/documents/voucher_print.h"

#include "core/dates.h"
#include "core/failure.h"
#include "core/records/vouchers.h"
#include "core/services.h"
#include "printing/devices.h"
#include "printing/documents/blocks.h"

namespace morvel {

namespace {

void writeValidity(DocumentBuilder& out, const Voucher& voucher, int width)
{
    if (!voucher.validFrom.isValid() && !voucher.validUntil.isValid())
        return;
    out.line("Gutschein gültig:");
    if (voucher.validFrom.isValid())
        out.text(" von " + formatDate(voucher.validFrom.date()));
    if (voucher.validUntil.isValid())
        out.text(" bis " + formatDate(voucher.validUntil.date()));
    out.endLine().normal().rule('=', width);
}

void writeVoucher(DocumentBuilder& out, const Voucher& voucher, VoucherMark mark)
{
    const Layout layout = loadLayout(out.services(), ReceiptLayout::Customer);
    const int width = layout.width;
    const auto writeCentredAndWide = [&](const QString& text) {
        out.align(Alignment::Centre).feed().normal().mode(PrintMode::DoubleWidth).line(text).feed().normal();
    };

    writeHeader(out.start().logo(receiptPrinter(out).topLogo), layout.header);
    if (mark == VoucherMark::Copy)
        writeCentredAndWide(" *** KOPIE *** ");
    out.left().mode(PrintMode::DoubleWidth).feed().line(" Gutschein: " + voucher.number).normal().rule('-', width);
    out.left().mode(layout.bodyMode);
    writeCentredAndWide(" Wert: " + amountWithCurrency(out, toCents(voucher.value)));

    if (!voucher.customerText.isEmpty())
        out.rule('=', width).line(voucher.customerText).normal().rule('=', width);
    if (!voucher.description.isEmpty())
        out.rule('-', width).line(voucher.description).normal().rule('=', width);
    writeValidity(out, voucher, width);

    out.feed().feed().rule('-', width).ean13(voucher.code);
    out.normal().feed().feed(2).line("Datum: " + nowText(out)).feed(2).cut();
}

} // namespace

PrintResult PrintGutschein(Devices& devices, const Voucher& voucher, VoucherMark mark)
{
    return devices.print({[&](DocumentBuilder& out) { writeVoucher(out, voucher, mark); }});
}

PrintResult PrintGutscheinByID(Devices& devices, Id voucher, VoucherMark mark)
{
    return devices.print({[&](DocumentBuilder& out) {
        const std::optional<Voucher> stored = findVoucher(out.services().db, voucher);
        if (!stored)
            throw Failure("Der Gutschein wurde nicht gefunden.");
        writeVoucher(out, *stored, mark);
    }});
}

} // namespace morvel
