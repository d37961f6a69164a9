#pragma once

#include "core/db/value.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;

/// A row of TBL_GSVORLAGE: what a voucher sold from it is worth, says and requires.
struct VoucherTemplate {
    Id id = 0;             ///< GSVID
    qint64 number = 0;     ///< GSV_NAME
    double price = 0;      ///< 0: the amount is typed at the sale
    bool unlimited = true; ///< GSV_VALIDITY; else the two days apply
    QString validFrom;     ///< "24.12.2026" or ""
    QString validUntil;
    QString text;
    Id personalId = 0;          ///< GSV_USER: the one operator who may sell it; 0 for all
    bool needsCustomer = false; ///< GSV_PERSON
};

/// For queries of one's own that select whole rows.
VoucherTemplate readVoucherTemplate(const Row& row);

/// Those that this operator may sell from, oldest first.
std::vector<VoucherTemplate> voucherTemplatesOf(Database& db, Id personalId);

} // namespace morvel
