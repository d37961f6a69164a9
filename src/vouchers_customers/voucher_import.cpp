#include "vouchers_customers/voucher_import.h"

#include "core/amounts.h"
#include "core/csv.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/records/vouchers.h"
#include "core/services.h"

#include <QHash>

namespace morvel {

std::vector<QStringList> linesOfVoucherFile(const QByteArray& bytes)
{
    CsvTable table = readCsv(bytes, {.dropByteOrderMark = true,
                                     .utf8WhereValid = true,
                                     .lineFeedEndsLine = true,
                                     .trimFile = true,
                                     .trimFields = true});
    if (!table.beyond.isEmpty())
        throw Failure("Die Gutscheindatei wird nicht gelesen: " + table.beyond);
    std::vector<QStringList> lines = std::move(table.rows);
    if (!lines.empty() && lines.back() == QStringList{QString()})
        lines.pop_back();
    return lines;
}

std::vector<ImportedVoucher> vouchersOfLines(const std::vector<QStringList>& lines, bool firstIsHeader, int numberField,
                                             int valueField)
{
    const auto field = [](const QStringList& line, int number) { return number > 0 ? line.value(number - 1) : ""; };
    std::vector<ImportedVoucher> vouchers;
    for (size_t index = firstIsHeader ? 1 : 0; index < lines.size(); ++index)
        vouchers.push_back({int(index) + 1, field(lines[index], numberField), field(lines[index], valueField)});
    return vouchers;
}

QStringList importRefusals(Database& db, const std::vector<ImportedVoucher>& vouchers)
{
    QStringList refusals;
    QHash<QString, int> firstLineOf;
    for (const ImportedVoucher& voucher : vouchers) {
        const QString line = QString("Zeile %1: ").arg(voucher.line);
        const std::optional<double> value = parseAmount(voucher.value);
        const QString folded = voucher.number.toCaseFolded();
        QString refusal;
        if (voucher.number.isEmpty())
            refusal = line + "Die Nummer fehlt.";
        else if (!value)
            refusal = line + "Der Wert ist keine Zahl.";
        else if (toCents(*value) <= 0)
            refusal = line + "Der Wert muss über 0 liegen.";
        else if (firstLineOf.contains(folded))
            refusal = line + QString("Die Nummer steht schon in Zeile %1.").arg(firstLineOf[folded]);
        else if (GutscheinExists(db, voucher.number))
            refusal = line + "Die Nummer ist schon vergeben.";
        // Only a row that is imported takes its number: a later row may bring the one that a refused row held.
        if (refusal.isEmpty())
            firstLineOf.insert(folded, voucher.line);
        refusals << refusal;
    }
    return refusals;
}

int importVouchers(const Services& services, const std::vector<ImportedVoucher>& vouchers)
{
    Transaction transaction(services.db);
    const QStringList refusals = importRefusals(services.db, vouchers);
    for (const QString& refusal : refusals)
        if (!refusal.isEmpty())
            throw Failure("Es wurde nichts importiert. " + refusal);
    const QString login = GetPersonalLogin(services);
    for (const ImportedVoucher& imported : vouchers) {
        const double value = roundTo(*parseAmount(imported.value), 2);
        SaveGutschein(services,
                      {.number = imported.number,
                       .code = imported.number,
                       .value = value,
                       .seller = currentOperatorCode(services.session),
                       .sellerLogin = login},
                      "Gutschein importieren: " + imported.number + " | Preis: " + imported.value);
    }
    transaction.commit();
    return int(vouchers.size());
}

} // namespace morvel
