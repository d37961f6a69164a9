#include "core/records/voucher_templates.h"

#include "core/amounts.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {

VoucherTemplate readVoucherTemplate(const Row& row)
{
    return {.id = row["GSVID"].integer(),
            .number = row["GSV_NAME"].integer(),
            .price = row["GSV_PRICE"].number(),
            .unlimited = row["GSV_VALIDITY"].integer() != 0,
            .validFrom = row["GSV_VON"].text(),
            .validUntil = row["GSV_BIS"].text(),
            .text = row["GSV_TEXT"].text(),
            .personalId = row["GSV_USER"].integer(),
            .needsCustomer = row["GSV_PERSON"].integer() == 1,
            .value = row["GSV_WERT"].number(),
            .templateUnlimited = row["GSV_VVALIDITY"].integer() != 0,
            .templateFrom = row["GSV_VVON"].text(),
            .templateUntil = row["GSV_VBIS"].text()};
}

std::vector<VoucherTemplate> voucherTemplatesOf(Database& db, Id personalId)
{
    return db.list("SELECT * FROM TBL_GSVORLAGE WHERE GSV_USER = 0 OR GSV_USER = ? ORDER BY GSVID", {personalId},
                   readVoucherTemplate);
}

std::vector<VoucherTemplate> allVoucherTemplates(Database& db)
{
    return db.list("SELECT * FROM TBL_GSVORLAGE ORDER BY GSVID", {}, readVoucherTemplate);
}

qint64 GetNextGutscheinVorlageNr(const Services& services)
{
    const Value highest = services.db.value("SELECT MAX(GSV_NAME) FROM TBL_GSVORLAGE");
    if (highest.isNull())
        return parseInteger(services.settings.GetINIValue(setting::GutscheinZNummer)).value_or(0);
    return highest.integer() + 1;
}

Id saveVoucherTemplate(const Services& services, const VoucherTemplate& voucherTemplate, qint64 auditNumber)
{
    const Fields fields = {{"GSV_NAME", voucherTemplate.number},
                           {"GSV_PRICE", voucherTemplate.price},
                           {"GSV_WERT", voucherTemplate.price},
                           {"GSV_VALIDITY", int(voucherTemplate.unlimited)},
                           {"GSV_VON", voucherTemplate.validFrom},
                           {"GSV_BIS", voucherTemplate.validUntil},
                           {"GSV_VVALIDITY", int(voucherTemplate.templateUnlimited)},
                           {"GSV_VVON", voucherTemplate.templateFrom},
                           {"GSV_VBIS", voucherTemplate.templateUntil},
                           {"GSV_TEXT", voucherTemplate.text},
                           {"GSV_USER", voucherTemplate.personalId},
                           {"GSV_PERSON", int(voucherTemplate.needsCustomer)}};
    Transaction transaction(services.db);
    Id id = voucherTemplate.id;
    if (id == 0)
        id = services.db.insert("TBL_GSVORLAGE", fields);
    else if (services.db.update("TBL_GSVORLAGE", fields, "GSVID = ?", {id}) == 0)
        throw Failure("Die Vorlage wurde inzwischen gelöscht.");
    WriteAuswertung(services, QString(voucherTemplate.id == 0 ? "Einstellungen - neue Gutschein-Vorlage: %1 speichern"
                                                              : "Einstellungen - Gutschein-Vorlage: %1 speichern")
                                  .arg(auditNumber));
    transaction.commit();
    return id;
}

void deleteVoucherTemplate(Database& db, Id id)
{
    db.execute("DELETE FROM TBL_GSVORLAGE WHERE GSVID = ?", {id});
}

} // namespace morvel
