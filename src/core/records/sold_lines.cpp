#include "core/records/sold_lines.h"

#include "core/services.h"

namespace morvel {
namespace {

/// The part of a discount line that falls on the lines of its VAT rate that still stand.
Cents standingDiscount(const SoldLine& discount, const std::vector<SoldLine>& lines)
{
    Cents discounted = 0;
    Cents standing = 0;
    for (const SoldLine& line : lines) {
        const LineKind kind = line.kind();
        if (line.vat.key != discount.vat.key || line.vat.percent != discount.vat.percent || paysByVoucher(kind) ||
            kind == LineKind::CustomerDiscount || kind == LineKind::Tip)
            continue;
        discounted += line.totalCents();
        standing += line.voided ? 0 : line.totalCents();
    }
    if (discounted == 0 || standing == discounted)
        return discount.totalCents();
    return toCents(fromCents(discount.totalCents() * standing) / double(discounted));
}

std::vector<SoldLine> standingLines(const std::vector<SoldLine>& lines)
{
    std::vector<SoldLine> standing;
    for (SoldLine line : lines) {
        const bool isDiscount = line.kind() == LineKind::CustomerDiscount;
        if (isDiscount) {
            line.price = fromCents(standingDiscount(line, lines));
            line.quantity = 1;
        }
        if (!line.voided && !(isDiscount && line.price == 0))
            standing.push_back(line);
    }
    return standing;
}

} // namespace

SoldLine readSoldLine(const Row& row)
{
    return {.id = row["ID"].integer(),
            .billId = row["BonNr"].integer(),
            .plu = row["PLU"].text(),
            .name = row["ProdName"].text(),
            .price = row["ProdPrice"].number(),
            .quantity = row["ProdVol"].number(),
            .vat = {row["ProdTaxID"].toInt(), row["ProdTax"].number()},
            .date = row["Date"].dateTime(),
            .personalId = row["KellnerID"].integer(),
            .registerId = row["KassenID"].text(),
            .categoryId = row["CatID"].integer(),
            .group = row["Mode"].as<PrinterGroup>(),
            .voided = row["Storno"].flag(),
            .voidReasonId = row["StornoID"].integer(),
            .discountPercent = row["KundenRabatt"].number(),
            .ingredients = row["vZutaten"].text(),
            .surcharges = row["vZutatenText"].text(),
            .sideDishes = row["vBeilage"].text(),
            .voucherNumber = row["prodEAN"].text()};
}

std::vector<SoldLine> LoadBillLines(Database& db, Id billId, VoidedLines voided)
{
    const auto lines = db.list("SELECT * FROM tbl_vwaren WHERE BonNr = ? AND ProdName IS NOT NULL ORDER BY ID",
                               {billId}, readSoldLine);
    return voided == VoidedLines::Skip ? standingLines(lines) : lines;
}

QDateTime GetFirstVWarenDate(Database& db)
{
    return db.value("SELECT MIN(Date) FROM tbl_vwaren").dateTime();
}

namespace {

Fields soldLineFields(const Services& services, const SoldLine& line)
{
    const QString subject = line.kind() == LineKind::VoucherSaleCancelled ? "Storno Gutschein" : line.name;
    const QString checkValue = services.cipher.checkValue(subject + formatAmount(line.price), CipherKey::SoldLine);
    return {{"BonNr", line.billId},
            {"PLU", line.plu},
            {"ProdName", line.name},
            {"ProdPrice", line.price},
            {"ProdVol", line.quantity},
            {"ProdTax", line.vat.percent},
            {"ProdTaxID", line.vat.key},
            {"Date", line.date},
            {"KellnerID", line.personalId},
            {"KassenID", line.registerId},
            {"CatID", line.categoryId},
            {"Mode", line.group},
            {"Storno", line.voided},
            {"StornoID", line.voidReasonId},
            {"KundenRabatt", line.discountPercent},
            {"vZutaten", line.ingredients},
            {"vZutatenText", line.surcharges},
            {"vBeilage", line.sideDishes},
            {"prodEAN", line.voucherNumber},
            {"Checkprotocol", checkValue}};
}

} // namespace

void insertSoldLines(const Services& services, const std::vector<SoldLine>& lines)
{
    std::vector<Fields> rows;
    rows.reserve(lines.size());
    for (const SoldLine& line : lines)
        rows.push_back(soldLineFields(services, line));
    services.db.insertRows("tbl_vwaren", rows);
}

void markSoldLineVoided(Database& db, Id id)
{
    db.execute("UPDATE tbl_vwaren SET Storno = 1 WHERE ID = ?", {id});
}

} // namespace morvel
