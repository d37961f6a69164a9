#pragma once

#include "core/amounts.h"
#include "core/db/value.h"
#include "printing/documents/item_formula.h"
#include "printing/documents/layout.h"

#include <QString>

// The pieces that several documents share.

namespace morvel {

struct PrintRow;
struct Bill;

/// The settings that say whether a document shows ingredient rows and side-dish rows.
struct ExtraSwitches {
    const SettingKey& ingredients;
    const SettingKey& sideDishes;
};

/// An empty one when there is no such bill.
Bill storedBill(const DocumentBuilder& out, Id bill);

/// Whether the document shows this ingredient or side-dish row.
bool showsExtra(const DocumentBuilder& out, const PrintRow& extra, const ExtraSwitches& switches);

/// An ingredient or side-dish row of a bill, where the settings want it.
void writeBillExtra(DocumentBuilder& out, const PrintRow& extra);

/// The item formulas of the settings, for the rows of one document.
ItemLayout itemLayout(const DocumentBuilder& out);

/// A row of a bill, laid out by the item formulas.
void writeItemLine(DocumentBuilder& out, const ItemLayout& items, const PrintRow& row, const QString& vatOverride = {});

/// "   2 x Pils": the quantity whole, the name cut.
QString quantityAndName(double quantity, int quantityWidth, const QString& name, int nameWidth);

/// "12,50 EUR"
QString amountWithCurrency(const DocumentBuilder& out, Cents amount);

/// The operator's login, or the given number where the settings want no names.
QString operatorText(const DocumentBuilder& out, Id personalId, const QString& number);
QString loggedInOperatorText(const DocumentBuilder& out);

/// The present date and time.
QString nowText(const DocumentBuilder& out);

/// The receipt printer's logos, which some documents show on whichever printer they go to.
PrinterRoleSettings receiptPrinter(const DocumentBuilder& out);

/// Each in its own alignment and print mode.
void writeHeader(DocumentBuilder& out, const TextBlock& header);
void writeFooter(DocumentBuilder& out, const TextBlock& footer);

/// The header of reports, which ends in a bare line feed.
void writeCompanyHeader(DocumentBuilder& out, const TextBlock& header);

/// The title line and the table below it, down to the rule above the items.
void writeTitleAndTable(DocumentBuilder& out, const QString& title, const QString& tableText);

/// " Gesamt EUR:", which opens a line with a sum.
QString sumLabel(const DocumentBuilder& out, Text wording);

/// The label, then the amount ending as many characters behind it as given; a longer amount follows at once.
void writeSumLine(DocumentBuilder& out, const QString& label, Cents amount, qsizetype amountWidth);

/// A sum in the title font between a single and a double rule.
void writeSubtotal(DocumentBuilder& out, Cents amount);
void writeTotal(DocumentBuilder& out, Cents amount);

/// It ends in a bare line feed.
void writePaymentLine(DocumentBuilder& out, const QString& method, Cents amount);

/// Date, operator and register.
void writeIssuer(DocumentBuilder& out, const QString& date, const QString& operatorText);

/// A text between two rules; nothing for a blank one.
void writeCustomerBlock(DocumentBuilder& out, const QString& customerText);

/// Whether the TSE block ends with the register's serial number.
enum class RegisterSerial { Shown, LeftOut };

/// The values stored with the bill, so that no receipt can show another's signature.
void writeTseBlock(DocumentBuilder& out, const Bill& bill, RegisterSerial serial);

} // namespace morvel
