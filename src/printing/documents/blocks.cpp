#include "printing/documents/blocks.h"

#include "core/dates.h"
#include "core/plain_text.h"
#include "core/records/bills.h"
#include "core/records/operator_code.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/documents/item_formula.h"
#include "printing/documents/print_row.h"

namespace morvel {

namespace {

enum class ValuePlace { SameLine, NextLine };

void writeTseEntry(DocumentBuilder& out, const QString& label, const QString& value,
                   ValuePlace place = ValuePlace::SameLine)
{
    out.mode(PrintMode::SmallBold).text(label);
    if (place == ValuePlace::NextLine)
        out.endLine();
    out.mode(PrintMode::Small).line(value);
}

/// The amount gets the width of its label, less a little, so that the line also fits in double width.
void writeFramedSum(DocumentBuilder& out, Text wording, Cents amount, int narrowerBy)
{
    const QString label = sumLabel(out, wording);
    out.rule().titleFont();
    writeSumLine(out, label, amount, label.size() - narrowerBy);
    out.normal().rule('=');
}

} // namespace

Bill storedBill(const DocumentBuilder& out, Id bill)
{
    return findBill(out.services().db, bill).value_or(Bill{});
}

bool showsExtra(const DocumentBuilder& out, const PrintRow& extra, const ExtraSwitches& switches)
{
    return out.isOn(extra.kind() == LineKind::Ingredient ? switches.ingredients : switches.sideDishes);
}

void writeBillExtra(DocumentBuilder& out, const PrintRow& extra)
{
    if (showsExtra(out, extra, {setting::ZutatenPrint, setting::BeilagenPrint}))
        out.line(blanks(4) + oneLine(extra.name));
}

ItemLayout itemLayout(const DocumentBuilder& out)
{
    return {out.services().texts, {out.setting(setting::BonFormulaOne), out.setting(setting::BonFormulaMany)}};
}

void writeItemLine(DocumentBuilder& out, const ItemLayout& items, const PrintRow& row, const QString& vatOverride)
{
    out.line(items.line(row, vatOverride));
}

QString quantityAndName(double quantity, int quantityWidth, const QString& name, int nameWidth)
{
    return formatNumber(quantity).rightJustified(quantityWidth) + " x " +
           oneLine(withoutCommands(name)).left(nameWidth);
}

QString amountWithCurrency(const DocumentBuilder& out, Cents amount)
{
    return formatCents(amount) + u' ' + out.currency();
}

QString operatorText(const DocumentBuilder& out, Id personalId, const QString& number)
{
    return out.isOn(setting::BedienerName) ? oneLine(GetPersonalName(out.services().db, personalId, NameForm::Login))
                                           : number;
}

QString loggedInOperatorText(const DocumentBuilder& out)
{
    const Session& session = out.services().session;
    return operatorText(out, currentPersonalId(session), session.strPersonalID);
}

QString nowText(const DocumentBuilder& out)
{
    return formatDateTime(out.services().clock.now());
}

PrinterRoleSettings receiptPrinter(const DocumentBuilder& out)
{
    return LoadPrinterRoleSettings(out.services().settings, PrinterRole::Receipt);
}

void writeHeader(DocumentBuilder& out, const TextBlock& header)
{
    out.align(header.alignment).mode(header.mode).fileText(withoutLeadingBlanks(header.text)).endLine().normal();
}

void writeFooter(DocumentBuilder& out, const TextBlock& footer)
{
    out.feed().align(footer.alignment).mode(footer.mode);
    out.fileText(withoutTrailingBlanks(footer.text)).endLine().normal();
}

void writeCompanyHeader(DocumentBuilder& out, const TextBlock& header)
{
    out.align(header.alignment).mode(header.mode).fileText(header.text).bareLineFeed().normal();
}

void writeTitleAndTable(DocumentBuilder& out, const QString& title, const QString& tableText)
{
    out.left().titleFont().line(title).normal().bodyFont();
    if (!tableText.trimmed().isEmpty())
        out.feed().line(oneLine(tableText));
    out.normal().rule();
}

QString sumLabel(const DocumentBuilder& out, Text wording)
{
    return u' ' + out.wording(wording) + u' ' + out.currency() + u':';
}

void writeSumLine(DocumentBuilder& out, const QString& label, Cents amount, qsizetype amountWidth)
{
    const QString number = formatCents(amount);
    out.line(label + blanks(amountWidth - number.size()) + number);
}

void writeSubtotal(DocumentBuilder& out, Cents amount)
{
    writeFramedSum(out, Text::ReceiptSubtotal, amount, 2);
}

void writeTotal(DocumentBuilder& out, Cents amount)
{
    writeFramedSum(out, Text::ReceiptTotal, amount, 4);
}

void writePaymentLine(DocumentBuilder& out, const QString& method, Cents amount)
{
    out.text(out.wording(Text::ReceiptPayment) + u' ' + method + blanks(2) + amountWithCurrency(out, amount));
    out.bareLineFeed();
}

void writeIssuer(DocumentBuilder& out, const QString& date, const QString& operatorText)
{
    out.line(out.wording(Text::ReceiptDate) + u' ' + date);
    out.line(out.wording(Text::OperatorLabel) + u' ' + operatorText);
    out.line("Kasse: " + out.services().session.strKassenID).normal();
}

void writeCustomerBlock(DocumentBuilder& out, const QString& customerText)
{
    if (!customerText.trimmed().isEmpty())
        out.feed().rule().left().bodyFont().line(customerText).normal().rule().feed();
}

void writeTseBlock(DocumentBuilder& out, const Bill& bill, RegisterSerial serial)
{
    out.feed().rule().left().normal();
    writeTseEntry(out, "TSE-Transaktion    : ", QString::number(bill.tseTransaction));
    writeTseEntry(out, "TSE-Start          : ", bill.started);
    writeTseEntry(out, "TSE-Ende           : ", bill.ended);
    writeTseEntry(out, "TSE-Signaturnr.    : ", QString::number(bill.tseCounter));
    writeTseEntry(out, "TSE-Zeitformat     : ", out.setting(setting::TSE_ZEITFORMAT));
    writeTseEntry(out, "TSE-HashAlgorithmus: ", out.setting(setting::TSE_SIG_ALGO));
    writeTseEntry(out, "TSE-Seriennummer   : ", out.setting(setting::TSE_SERIAL), ValuePlace::NextLine);
    writeTseEntry(out, "TSE-Signatur       : ", bill.tseSignature, ValuePlace::NextLine);
    writeTseEntry(out, "TSE-PublicKey      : ", out.setting(setting::TSE_PUBLIC_KEY), ValuePlace::NextLine);
    if (serial == RegisterSerial::Shown)
        writeTseEntry(out, "Kasse-Seriennummer : ", out.setting(setting::KASSENSERIENNUMMER));
    out.normal().rule();
}

} // namespace morvel
