#include "fiscal/journal/master_data.h"

#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/records/closings.h"
#include "core/records/vat_rates.h"
#include "core/services.h"
#include "fiscal/journal/rows.h"
#include "fiscal/tse/tse.h"

#include <set>

namespace morvel {

namespace {

constexpr int certificateColumnLength = 1000;

void insertVatRow(const Services& services, Id period, const Vat& vat, const QString& description)
{
    insertPeriodRow(services, "Stamm_USt", period,
                    {{"UST_SCHLUESSEL", vat.key}, {"UST_SATZ", vat.percent}, {"UST_BESCHR", description}});
}

} // namespace

Id openPeriodTseId(Database& db, const QString& serial)
{
    return db.steadyValue(periodTseIdRead, {GetNextZAbschlagNr(db), serial}).integer();
}

void knowOpenPeriodTseId(Database& db, Id period, const QString& serial, const Value& id)
{
    db.knowSteadyValue(periodTseIdRead, {period, serial}, id);
}

Id enrolTse(Transaction&, const Services& services, const TseIdentity& identity)
{
    Database& db = services.db;
    Id id = openPeriodTseId(db, identity.serial);
    if (id == 0) {
        const Id period = GetNextZAbschlagNr(db);
        id = db.value("SELECT MAX(TSE_ID) FROM Stamm_TSE WHERE Z_NR = ?", {period}).integer() + 1;
        insertPeriodRow(services, "Stamm_TSE", period,
                        {{"TSE_ID", id},
                         {"TSE_SERIAL", identity.serial},
                         {"TSE_SIG_ALGO", identity.algorithm},
                         {"TSE_ZEITFORMAT", identity.timeFormat},
                         {"TSE_PD_ENCODING", "UTF-8"},
                         {"TSE_PUBLIC_KEY", identity.publicKey},
                         {"TSE_ZERTIFIKAT_I", identity.certificate.left(certificateColumnLength)},
                         {"TSE_ZERTIFIKAT_II", identity.certificate.mid(certificateColumnLength)}});
    }
    return id;
}

void InsertStammUSt(const Services& services, const Vat& vat, const QString& description)
{
    Transaction transaction(services.db);
    insertVatRow(services, GetNextZAbschlagNr(services.db), vat, description);
    transaction.commit();
}

void completeVatMasterData(Transaction&, const Services& services, Id period)
{
    // Each rate with whether the period has its key; two rates may share a key, which gets one row.
    std::set<int> known;
    std::vector<VatRate> missing;
    services.db.forEach("SELECT tbl_Tax.*, (SELECT COUNT(*) FROM Stamm_USt WHERE Stamm_USt.Z_NR = ? AND "
                        "Stamm_USt.UST_SCHLUESSEL = tbl_Tax.UST_SCHLUESSEL) AS periodRows FROM tbl_Tax ORDER BY ID",
                        {period}, [&](const Row& row) {
                            const VatRate rate = readVatRate(row);
                            if (row["periodRows"].integer() == 0 && known.insert(rate.vat.key).second)
                                missing.push_back(rate);
                        });
    for (const VatRate& rate : missing)
        insertVatRow(services, period, rate.vat, rate.description);
}

void carryMasterDataForward(Database& db, Id period)
{
    const QStringList notCopied{"ID", "Z_ERSTELLUNG", "Z_NR"};
    for (const char* table : {"Stamm_Kassen", "Stamm_Orte", "Stamm_Terminals", "Stamm_USt", "Stamm_TSE"}) {
        QStringList columns;
        for (const Column& column : tableNamed(table).columns)
            if (!notCopied.contains(column.name))
                columns << column.name;
        db.executeLater(QString("INSERT INTO %1 (Z_NR, %2) SELECT Z_NR + 1, %2 FROM %1 WHERE Z_NR = ? ORDER BY ID")
                            .arg(table, columns.join(", ")),
                        {period});
    }
}

} // namespace morvel
