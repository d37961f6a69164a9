#include "core/records/sold_lines.h"

#include "core/services.h"

namespace morvel {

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
    auto lines = db.list("SELECT * FROM tbl_vwaren WHERE BonNr = ? AND ProdName IS NOT NULL ORDER BY ID", {billId},
                         readSoldLine);
    if (voided == VoidedLines::Skip)
        std::erase_if(lines, [](const SoldLine& line) { return line.voided; });
    return lines;
}

QDateTime GetFirstVWarenDate(Database& db)
{
    return db.value("SELECT MIN(Date) FROM tbl_vwaren").dateTime();
}

Id insertSoldLine(const Services& services, const SoldLine& line)
{
    const QString subject = line.kind() == LineKind::VoucherSaleCancelled ? "Storno Gutschein" : line.name;
    const QString checkValue = services.cipher.checkValue(subject + formatAmount(line.price), CipherKey::SoldLine);
    return services.db.insert("tbl_vwaren", {{"BonNr", line.billId},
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
                                             {"Checkprotocol", checkValue}});
}

void markSoldLineVoided(Database& db, Id id)
{
    db.execute("UPDATE tbl_vwaren SET Storno = 1 WHERE ID = ?", {id});
}

} // namespace morvel
