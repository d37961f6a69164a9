#include "printing/documents/receipt_head.h"

#include "core/db/database.h"

namespace morvel {

ReceiptHead loadReceiptHead(Database& db, Id bill)
{
    const auto read = [](const Row& row) {
        return ReceiptHead{
            .number = row["Rechnungsnr"].text(),
            .date = row["Datum"].dateTime(),
            .personalId = row["PersonalID"].integer(),
            .paymentMethod = row["Cashmode"].text(),
            .tableText = row["TischText"].text(),
            .customerText = row["KundenText"].text(),
            .addressText = row["Artikel"].text(),
            .tse = {row["TSE_TANR"].integer(), row["TSE_TA_SIGZ"].integer(), row["TSE_TA_SIG"].text(),
                    row["BON_START"].text(), row["BON_ENDE"].text()},
        };
    };
    return db.find("SELECT * FROM tbl_bestellungen WHERE ID = ?", {bill}, read).value_or(ReceiptHead{});
}

} // namespace morvel
