#include "closing/closing_journal.h"

#include "core/amounts.h"
#include "core/csv.h"
#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"

#include <algorithm>

namespace morvel {
namespace {

enum class Format { Plain, Moment, Amount };

struct ExportField {
    Text header;
    const char* column;
    Format format;
};

constexpr ExportField exportFields[] = {
    {Text::ClosingsCsvNumber, "Nr", Format::Plain},
    {Text::ClosingsCsvFrom, "DatumVon", Format::Moment},
    {Text::ClosingsCsvTo, "DatumBis", Format::Moment},
    {Text::ClosingsCsvOperatorCode, "PersonalID", Format::Plain},
    {Text::ClosingsCsvOperatorName, "PersonalName", Format::Plain},
    {Text::ClosingsCsvBillCount, "MengeRechnung", Format::Plain},
    {Text::ClosingsCsvItemCount, "MengeWare", Format::Plain},
    {Text::ClosingsCsvDepositCount, "Eingabe", Format::Plain},
    {Text::ClosingsCsvDepositSum, "EingabeSum", Format::Amount},
    {Text::ClosingsCsvWithdrawalCount, "Ausgabe", Format::Plain},
    {Text::ClosingsCsvWithdrawalSum, "AusgabeSum", Format::Amount},
    {Text::ClosingsCsvVoidQuantity, "StornoWare", Format::Plain},
    {Text::ClosingsCsvVoidGross, "StornoSum", Format::Amount},
    {Text::ClosingsCsvVoidVat, "StornoMwSt", Format::Amount},
    {Text::ClosingsCsvGross, "TotalSum", Format::Amount},
    {Text::ClosingsCsvVat, "TotalMwSt", Format::Amount},
    {Text::ClosingsCsvCashGross, "TotalSumBar", Format::Amount},
    {Text::ClosingsCsvCashVat, "TotalMwStBar", Format::Amount},
    {Text::ClosingsCsvCardGross, "TotalSumEC", Format::Amount},
    {Text::ClosingsCsvCardVat, "TotalMwStEC", Format::Amount},
    {Text::ClosingsCsvCustomerDiscount, "TotalKundenRabatt", Format::Amount},
};

QString cellOf(const Row& closing, const ExportField& field)
{
    const Value& value = closing[field.column];
    if (value.isNull())
        return {};
    if (field.format == Format::Moment)
        return formatDateTime(value.dateTime());
    return field.format == Format::Amount ? formatAmount(value.number()) : value.text();
}

} // namespace

std::vector<ListedClosing> closingsEndedIn(Database& db, const Period& period, ClosingOrder order)
{
    QString sql = "SELECT Nr, DatumBis, TotalSum FROM tbl_zabschlag WHERE 1 = 1";
    Values bounds;
    if (period.from) {
        sql += " AND DatumBis >= ?";
        bounds.emplace_back(*period.from);
    }
    if (period.to) {
        sql += " AND DatumBis <= ?";
        bounds.emplace_back(*period.to);
    }
    sql += order == ClosingOrder::NewestFirst ? " ORDER BY ID DESC" : " ORDER BY ID";
    return db.list(sql, bounds, [](const Row& row) {
        return ListedClosing{row["Nr"].integer(), row["DatumBis"].dateTime(), row["TotalSum"].number()};
    });
}

std::optional<ClosingRange> closingsMadeOn(Database& db, QDate first, QDate last)
{
    const std::vector<ListedClosing> made = closingsEndedIn(db, {QDateTime(first, {}), QDateTime(last, {23, 59, 59})});
    if (made.empty())
        return std::nullopt;
    const auto [oldest, newest] = std::ranges::minmax(made, {}, &ListedClosing::number);
    return ClosingRange{oldest.number, newest.number};
}

QStringList closingExportHeaders(const Language& texts)
{
    QStringList headers;
    for (const ExportField& field : exportFields)
        headers << texts.GetLangText(field.header);
    return headers;
}

void exportClosings(const Services& services, const std::vector<qint64>& numbers, const QStringList& headers,
                    const QString& path)
{
    Q_ASSERT(headers.size() == qsizetype(std::size(exportFields)));
    std::vector<QStringList> lines{headers};
    for (const qint64 number : numbers) {
        services.db.forEach("SELECT * FROM tbl_zabschlag WHERE Nr = ?", {number}, [&](const Row& closing) {
            QStringList& cells = lines.emplace_back();
            for (const ExportField& field : exportFields)
                cells << cellOf(closing, field);
        });
    }
    writeCsv(path, lines);
}

} // namespace morvel
