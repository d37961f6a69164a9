#pragma once

#include "core/db/value.h"

#include <QString>

#include <vector>

namespace morvel {

class Database;
struct Services;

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
    double value = 0;           ///< GSV_WERT, stored equal to the price

    // How long the template itself is meant to be offered. Shown, never enforced.
    bool templateUnlimited = true; ///< GSV_VVALIDITY
    QString templateFrom;
    QString templateUntil;
};

/// For queries of one's own that select whole rows.
VoucherTemplate readVoucherTemplate(const Row& row);

/// Those that this operator may sell from, oldest first.
std::vector<VoucherTemplate> voucherTemplatesOf(Database& db, Id personalId);

/// All of them, oldest first.
std::vector<VoucherTemplate> allVoucherTemplates(Database& db);

/// The highest template number plus 1; [GLOBAL] GutscheinZNummer for the first.
qint64 GetNextGutscheinVorlageNr(const Services& services);

/// Adds the template when its id is 0, else writes it over the stored one, with the audit row that names
/// `auditNumber`. Returns its GSVID. Throws when the template was deleted meanwhile.
Id saveVoucherTemplate(const Services& services, const VoucherTemplate& voucherTemplate, qint64 auditNumber);

void deleteVoucherTemplate(Database& db, Id id);

} // namespace morvel
