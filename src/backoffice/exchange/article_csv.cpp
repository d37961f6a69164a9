#include "backoffice/exchange/article_csv.h"

#include "backoffice/catalogue/article_input.h"
#include "core/amounts.h"
#include "core/csv.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/articles.h"
#include "core/records/programming_protocol.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "fiscal/vat.h"

namespace morvel {

CsvPreview csvPreviewOf(const QByteArray& bytes)
{
    const CsvTable table = readCsv(bytes, {.utf8WhereValid = true, .lineFeedEndsLine = true, .trimFile = true});
    CsvPreview preview{.beyond = table.beyond};
    if (table.rows.empty())
        return preview;
    preview.lines = int(table.rows.size()) - 1;
    preview.columns = int(table.rows.front().size()) - 1;
    for (const QStringList& fields : table.rows) {
        if (fields.size() < 2 || preview.columns < 1)
            continue;
        // The text after the last ";" is never shown.
        preview.rows.push_back(fields.mid(0, std::min<qsizetype>(fields.size() - 1, preview.columns)));
    }
    return preview;
}

CsvPreview ReadCSVPreview(const QString& path)
{
    QByteArray bytes;
    try {
        bytes = readFile(path);
    } catch (const std::exception&) {
        throw Failure(QString("Die Datei \"%1\" kann nicht gelesen werden.").arg(path));
    }
    if (bytes.contains('\0'))
        throw Failure(QString("Die Datei \"%1\" ist keine Textdatei. Speichern Sie die Tabelle als CSV-Datei "
                              "mit \";\" als Trennzeichen.")
                          .arg(path));
    CsvPreview preview = csvPreviewOf(bytes);
    if (!preview.beyond.isEmpty())
        throw Failure(QString("Die Datei \"%1\" wird nicht gelesen: %2").arg(path, preview.beyond));
    if (preview.columns < 1)
        throw Failure(QString("Die Datei \"%1\" ist keine durch \";\" getrennte Textdatei: ihre erste Zeile enthält "
                              "kein \";\".")
                          .arg(path));
    return preview;
}

int defaultField(ImportField field, int columns)
{
    const int number = int(field) + 1;
    return number <= columns ? number : 0;
}

std::vector<ImportRow> mappedRows(const CsvPreview& preview, const CsvMapping& mapping)
{
    std::vector<ImportRow> rows;
    const auto field = [&](const QStringList& fields, ImportField which) {
        const int number = mapping.fields[std::size_t(which)];
        return number > 0 && number <= fields.size() ? fields[number - 1] : QString();
    };
    for (std::size_t i = mapping.skipHeader ? 1 : 0; i < preview.rows.size(); ++i) {
        const QStringList& fields = preview.rows[i];
        rows.push_back({field(fields, ImportField::Plu), field(fields, ImportField::Name),
                        field(fields, ImportField::Price), field(fields, ImportField::HappyHourPrice),
                        field(fields, ImportField::Rate)});
    }
    return rows;
}

namespace {

/// The article of a row, or nothing when a value cannot be read.
std::optional<Article> articleOf(Database& db, const ImportRow& row, const ImportVat& vat)
{
    const std::optional<double> price = readPrice(row.price);
    const std::optional<double> happyHourPrice = readPrice(row.happyHourPrice);
    if (!price || !happyHourPrice)
        return std::nullopt;
    Article article{.plu = row.plu, .name = row.name, .price = *price, .happyHourPrice = *happyHourPrice};
    if (vat.fromFile) {
        const std::optional<double> rate = readPrice(row.rate);
        if (!rate || !TaxRateExists(db, *rate))
            return std::nullopt;
        article.takeAwayVat = article.eatInVat = Vat{0, *rate};
    } else if (vat.chosen) {
        article.takeAwayVat = article.eatInVat = *vat.chosen;
    }
    return article;
}

} // namespace

std::vector<std::size_t> unreadableRows(Database& db, const std::vector<ImportRow>& rows, const ImportVat& vat)
{
    std::vector<std::size_t> unreadable;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].name.isEmpty() && !articleOf(db, rows[i], vat))
            unreadable.push_back(i);
    }
    return unreadable;
}

int saveImportedArticles(const Services& services, const std::vector<ImportRow>& rows, Id categoryId,
                         const ImportVat& vat)
{
    Database& db = services.db;
    if (const std::vector<std::size_t> wrong = unreadableRows(db, rows, vat); !wrong.empty()) {
        QStringList numbers;
        for (const std::size_t row : wrong)
            numbers << QString::number(row + 1);
        throw Failure(QString("Es wurde nichts gespeichert: Preis, HH-Preis oder MwSt. der markierten Zeilen %1 sind "
                              "keine Zahl oder kein Steuersatz der Kasse.")
                          .arg(numbers.join(", ")));
    }
    std::vector<Article> articles;
    for (const ImportRow& row : rows) {
        if (!row.name.isEmpty())
            articles.push_back(*articleOf(db, row, vat));
    }

    const Language& texts = services.texts;
    Transaction transaction(db);
    for (Article& article : articles) {
        article.categoryId = categoryId;
        article.position = CountArtikelInKategorie(db, categoryId) + 1;
        insertArticle(services, article);
        const QString price = formatNumber(article.price);
        WritePProtokoll(services, {.action = "neuer Artikel",
                                   .description = "Import",
                                   .newName = article.name,
                                   .newPrice = price,
                                   .oldPrice = "0"});
        WriteAuswertung(services, texts.GetLangText(Text::AuditImportedArticle) + " " + article.name +
                                      texts.GetLangText(Text::AuditImportedPlu) + " " + article.plu +
                                      texts.GetLangText(Text::AuditImportedPrice) + " " + price);
    }
    transaction.commit();
    return int(articles.size());
}

std::vector<ExportArticle> exportArticles(Database& db, Id categoryId)
{
    QString sql = "SELECT a.PLU, a.ProdName, a.Price, a.PriceHH, a.ProdTax, c.Catname FROM tbl_artikel a "
                  "INNER JOIN tbl_kategorien c ON c.ID = a.CatID";
    Values values;
    if (categoryId > 0) {
        sql += " WHERE a.CatID = ?";
        values.push_back(categoryId);
    }
    return db.list(sql + " ORDER BY a.SortID, a.ID", values, [](const Row& row) {
        return ExportArticle{.plu = row.at(0).text(),
                             .name = row.at(1).text(),
                             .price = row.at(2).number(),
                             .happyHourPrice = row.at(3).number(),
                             .rate = row.at(4).number(),
                             .categoryName = row.at(5).text()};
    });
}

QStringList exportFields(const ExportArticle& article)
{
    return {article.plu,
            article.name,
            formatAmount(article.price),
            article.happyHourPrice == 0 ? QString() : formatAmount(article.happyHourPrice),
            formatNumber(article.rate),
            article.categoryName};
}

} // namespace morvel
