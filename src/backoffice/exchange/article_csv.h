#pragma once

#include "core/db/value.h"
#include "core/records/vat.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// A ";"-separated file as the import shows it before the mapping.
struct CsvPreview {
    std::vector<QStringList> rows; ///< every line with a ";", its fields up to the first line's count
    int columns = 0;               ///< the number of ";" in the first line
    int lines = 0;                 ///< the number of line ends
    QString beyond = {};           ///< why the file lies beyond the reader's bounds; "" when it does not
};

/// How many of its rows the preview lists; the mapping takes them all.
inline constexpr int previewRows = 200;

/// Reads a ";"-separated file for the preview. A file that cannot be read, lies beyond the reader's bounds, or whose
/// first line has no ";" (a spreadsheet's binary file, say), throws a Failure with a German message.
CsvPreview ReadCSVPreview(const QString& path);
/// The same for bytes already read; gives no columns for a first line without ";".
CsvPreview csvPreviewOf(const QByteArray& bytes);

/// The article fields that the mapping fills, in the order of its five choices.
enum class ImportField { Plu, Name, Price, HappyHourPrice, Rate };

/// Which field of the preview each article field takes, from 1; 0 for none.
struct CsvMapping {
    std::array<int, 5> fields{1, 2, 3, 4, 5};
    bool skipHeader = true; ///< "Keine Kopfzeile": the first row is not listed
};

/// The default choice of an article field for a file of `columns` fields: field k + 1 where there is one.
int defaultField(ImportField field, int columns);

/// One row of the import list, as texts; nothing is read until it is saved.
struct ImportRow {
    QString plu;
    QString name;
    QString price;
    QString happyHourPrice;
    QString rate;
};

std::vector<ImportRow> mappedRows(const CsvPreview& preview, const CsvMapping& mapping);

/// How the import sets the VAT: the file's rate with key 0, or one rate chosen for all; neither when nothing is
/// chosen, which leaves the columns' defaults.
struct ImportVat {
    bool fromFile = true;
    std::optional<Vat> chosen;
};

/// The places of the rows with a name whose price, happy-hour price or (from the file) rate is no number, or whose
/// rate the VAT table lacks; the booking would find no VAT key for it.
std::vector<std::size_t> unreadableRows(Database& db, const std::vector<ImportRow>& rows, const ImportVat& vat);

/// Stores the rows with a name as new articles at the end of the category, with their protocol rows, in one
/// transaction, the button's and the drop's alike. A row whose price, happy-hour price or (from the file) rate is no
/// number, or whose rate the VAT table lacks, stores nothing: this throws a Failure naming those rows, counted from 1.
/// Returns the number stored.
int saveImportedArticles(const Services& services, const std::vector<ImportRow>& rows, Id categoryId,
                         const ImportVat& vat);

/// An article as the export lists it.
struct ExportArticle {
    QString plu;
    QString name;
    double price = 0;
    double happyHourPrice = 0; ///< 0 for none
    double rate = 0;           ///< take-away
    QString categoryName;
};

/// The articles of one slot, or of all for 0, whose category exists, in their keys' order.
std::vector<ExportArticle> exportArticles(Database& db, Id categoryId);

/// A row of the article CSV file: PLU, name, price, happy-hour price (empty for none), rate, category.
QStringList exportFields(const ExportArticle& article);

} // namespace morvel
