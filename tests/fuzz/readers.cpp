#include "readers.h"

#include "backoffice/exchange/article_csv.h"
#include "backoffice/exchange/statement_file.h"
#include "core/amounts.h"
#include "core/csv.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/language.h"
#include "core/records/line_extras.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "core/text_keys.h"
#include "printing/documents/item_formula.h"
#include "printing/printer_commands.h"
#include "printing/printer_text.h"

#include <QRegularExpression>

#include <stdexcept>

namespace morvel {

namespace {

/// Ten cells, none wider than any paper.
constexpr int longestItemLine = 3000;

void require(bool holds, const char* property)
{
    if (!holds)
        throw std::logic_error(property);
}

bool isRefused(const QString& settingsFile)
{
    try {
        Settings{settingsFile};
        return false;
    } catch (const Failure&) {
        return true;
    }
}

void requireSameValues(const IniFile& first, const IniFile& second, const QString& text)
{
    for (const QString& line : text.split(u'\n')) {
        const QString key = line.section(u'=', 0, 0).trimmed();
        for (const char* section : {"", "GLOBAL", "BON"})
            require(first.value(section, key) == second.value(section, key), "a rewrite keeps every value");
    }
}

void checkSettings(const QByteArray& input, const QString& path)
{
    const QString text = decodeText(input);
    IniFile file(input);
    require(isRefused(path) == file.damagedLine().has_value(), "a damaged file is refused, and no other");
    if (file.damagedLine())
        file = {};

    file.setValue("GLOBAL", "DiverseText1", text);
    const IniFile rewritten(file.content());
    require(!rewritten.damagedLine(), "what we write is intact");
    require(rewritten.value("GLOBAL", "DiverseText1") == QString(text).remove(QChar::Null), "any value survives");
    requireSameValues(file, rewritten, text);
    require(rewritten.content() == file.content(), "a second rewrite changes nothing");
}

QString itemLine(const Language& texts, const QString& formula, const QString& name, double quantity)
{
    return FormatBonLine(texts, {formula, formula},
                         {.plu = "17", .name = name, .quantity = quantity, .unitPrice = 4.5, .total = 123456});
}

void checkLanguage(const QByteArray& input, const QString& path)
{
    const Language texts(path);
    for (const Text key : {Text::FormulaArticle, Text::FormulaPrice, Text::FormulaAmount, Text::ExitTitle})
        require(!texts.GetLangText(key).isEmpty(), "every text has a wording");
    require(texts.caption("Login", "cmdOK") == IniFile(input).value("Login", "cmdOK").value_or(""),
            "a damaged line costs no other");
    require(itemLine(texts, setting::BonFormulaMany.initial, "Pils", 2).size() < longestItemLine,
            "an item line can be printed in any language");
}

void checkPrinterSequence(const QByteArray& input, const QString&)
{
    const QString text = decodeText(input);
    QByteArray forPort;
    WriteCtrlSeqToPort(forPort, text);
    if (const std::optional<QByteArray> bytes = parseCtrlSeq(text)) {
        require(bytes->size() == text.count(u')') && *bytes == forPort, "each group is one byte, on either way");
        require(!text.left(text.lastIndexOf(u')') + 1).contains(QChar::Null), "damage is no number");
    } else {
        require(DecodeCtrlSeq(text).isEmpty(), "no part of a wrong command reaches the printer");
    }

    QString written;
    for (const uchar byte : input)
        written += (byte % 2 ? "(&H" + QString::number(byte, 16) : '(' + QString::number(byte)) + u')';
    require(parseCtrlSeq(written) == input, "any bytes can be written as a command");

    const QString shown = DecodeCharCodes(text);
    require(shown.trimmed().isEmpty() || DecodeCharCodes(EncodeCharCodes(shown)) == shown, "display codes come back");
    require(ReplaceSonderzeichen(text, {text.section(u'=', 0, 0), text.section(u'=', 1)}).size() <= text.size(),
            "special characters never make a text grow");
}

void checkItemFormula(const QByteArray& input, const QString&)
{
    static const Language texts("");
    const QString text = decodeText(input);
    for (int place = 0; place < 10; ++place)
        require(formulaCell(text, place).width < longestItemLine, "a cell fits on paper");
    for (const double quantity : {1.0, 12.0}) {
        const QString line = itemLine(texts, text, "Pils", quantity);
        require(line.size() < longestItemLine, "a line fits on paper");
        const FormulaCell first = formulaCell(text, 0);
        require(first.field != "Summe" || first.width == 0 || line.contains("1.234,56"), "an amount is never cut");
    }
    const QString line = itemLine(texts, setting::BonFormulaOne.initial, text, 1);
    require(line == withoutCommands(line), "a name is no command");
    require(line.contains("1.234,56"), "a name never displaces the amount");
}

void checkIngredientCodes(const QByteArray& input, const QString&)
{
    const QString text = decodeText(input);
    IngredientChoices choices = readIngredientChoices(text.section(u'|', 0, 0), text.section(u'|', 1));
    const IngredientChoices stored = readIngredientChoices(ingredientCodes(choices), ingredientSurcharges(choices));
    require(surchargeTotal(stored) == surchargeTotal(choices), "storing changes no cent");
    for (IngredientChoice& choice : choices)
        choice.surcharge = roundTo(choice.surcharge, 2);
    require(stored == choices, "stored choices come back");
}

/// By whole numbers alone, for a text of up to four decimals.
std::optional<Cents> exactCents(const QString& text)
{
    static const QRegularExpression form(R"(\A(-?)([0-9]{1,9})[.,]([0-9]{0,4})\z)");
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 exact = (match.captured(2) + match.captured(3).leftJustified(4, u'0')).toLongLong();
    const Cents cents = exact / 100 + (exact % 100 > 50 || (exact % 100 == 50 && exact / 100 % 2 == 1));
    return match.captured(1).isEmpty() ? cents : -cents;
}

void checkAmount(const QByteArray& input, const QString&)
{
    static const QRegularExpression whole(R"(\A[-+]?[0-9]+\z)");
    const QString text = decodeText(input);
    require(!parseInteger(text) || whole.match(text.trimmed()).hasMatch(), "a whole number is digits alone");

    const std::optional<double> amount = parseAmount(text);
    if (!amount)
        return;
    const Cents cents = toCents(*amount);
    require(exactCents(text).value_or(cents) == cents, "rounding agrees with exact arithmetic");
    require(parseAmount(formatAmount(*amount)) == fromCents(cents), "a box reads back the amount it shows");
    require(parseAmount(formatNumber(*amount)) == roundTo(*amount, 6), "a box reads back the quantity it shows");
    require(formatAmount(*amount) != "-0,00", "no negative zero");
}

QString joined(const std::vector<QStringList>& rows, const QString& lineEnd)
{
    QStringList lines;
    for (const QStringList& fields : rows)
        lines << fields.join(u';');
    return lines.join(lineEnd);
}

void checkCsv(const QByteArray& input, const QString&)
{
    const CsvTable plain = readCsv(input);
    if (!plain.beyond.isEmpty())
        return require(fromAnsi(input).startsWith(joined(plain.rows, "\r\n")), "the rows begin the file");
    require(!plain.rows.empty(), "every file has a row");
    require(joined(plain.rows, "\r\n") == fromAnsi(input), "the rows are the file, split and nothing lost");

    const CsvTable headed = readCsv(input, {.firstLineIsHeader = true});
    require(headed.header == plain.rows.front() && headed.rows.size() + 1 == plain.rows.size(),
            "the header is the first line and no row");

    const CsvTable loose = readCsv(input, {.dropByteOrderMark = true, .lineFeedEndsLine = true, .trimFields = true});
    for (const QStringList& fields : loose.rows) {
        for (const QString& field : fields) {
            require(!field.contains(u'\n'), "a line feed ends a line");
            require(!field.startsWith(u' ') && !field.endsWith(u' '), "fields are trimmed");
        }
    }
    const QByteArray mark("\xef\xbb\xbf");
    const QString unmarked = input.startsWith(mark) ? QString::fromUtf8(input.mid(mark.size())) : fromAnsi(input);
    require(joined(readCsv(input, {.dropByteOrderMark = true}).rows, "\r\n") == unmarked,
            "the byte-order mark goes, and a marked file is UTF-8");

    const CsvTable trimmed = readCsv(input, {.trimFile = true});
    const QString text = joined(trimmed.rows, "\r\n");
    require(!text.startsWith(u' ') && !text.endsWith(u' '), "the file's blanks go");
}

} // namespace

void checkCsvPreview(const QByteArray& input, const QString&)
{
    const CsvPreview preview = csvPreviewOf(input);
    require(preview.columns >= 0 && preview.lines >= 0, "counts are never negative");
    for (const QStringList& row : preview.rows)
        require(row.size() <= preview.columns, "no row is wider than the first line");
    const std::vector<ImportRow> rows = mappedRows(preview, {.fields = {1, 2, 3, 4, 9}});
    require(rows.size() + 1 >= preview.rows.size(), "every row but the header is listed");
}

void checkStatementText(const QByteArray& input, const QString&)
{
    // Any text parses or is refused with a message; nothing else may happen.
    for (const StatementScope scope : {StatementScope::Catalogue, StatementScope::Takeover}) {
        try {
            parseStatementText(decodeText(input), scope);
        } catch (const Failure& failure) {
            require(failure.message().startsWith("Zeile "), "a refusal names its line");
        }
    }
}

std::vector<Reader> fuzzedReaders()
{
    return {
        {"Settings",
         {"; Notiz\r\n[GLOBAL]\r\nKassenID=1\r\nDBPath=data\\db_source.posdb\r\n[BON]\r\nSondernzeichen=\xC4|\x80\r\n",
          "Oben=1\n[global]\nDiverseText2=\" zwei\\nZeilen \\\"ä\\\" \"\n# Notiz\n[GLOBAL]\nLeer=\n", "a=\"[b]\""},
         checkSettings,
         {"[a=\"[b]\"", "\n\uFEFFa=1"}},
        {"Language",
         {"[Strings]\n0480=Quit\n0554=Item\n0555=\" Price \"\n0558=Total\n[Login]\ncmdOK=&Weiter\n"},
         checkLanguage},
        {"PrinterSequence",
         {setting::BPCutter.initial, setting::CashDraw.initial, "(0)", "27##64##", "Ä|ä|ß|€=142|132|225|238"},
         checkPrinterSequence,
         {QByteArray("(1\0x)", 5)}},
        {"ItemFormula",
         {setting::BonFormulaOne.initial, setting::BonFormulaMany.initial, "(Summe)(3)( EUR)(PLU)(4)(:)"},
         checkItemFormula,
         {"(Artikel)(2147483647)()"}},
        {"IngredientCodes", {"a12, b3, c7|0,00#1,50#-0,30", "12a,3b|#1.234,50", "b1|2.5"}, checkIngredientCodes},
        {"Amount",
         {"1.234,50", "-2.675", "0,005", "17", "999.999.999,99", " ,5 "},
         checkAmount,
         {QByteArray("17\0x", 4), "999.999.999,996"}},
        {"Semicolons",
         {"PLU;Artikel;Preis;\r\n17;Pils 0,3;3,20;\r\n\r\n", "\xef\xbb\xbfNr;Wert\n1001; 25,00 \r\n1002;\"a;b\"",
          "  ;\r\n;;\xe4\x80\r"},
         checkCsv},
        {"CsvPreview",
         {"PLU;Artikelname;VK-Preis;HH-Preis;MwSt.;Warengruppe;\r\n7;Tee;2,50;;7;Getränke;\r\n", "a;b;c\na;b;c;",
          "\xd0\xcf\x11\xe0\r\nx;y"},
         checkCsvPreview},
        {"StatementText",
         {"UPDATE tbl_kategorien SET Catname = 'Suppen', Catcolor = '255' WHERE ID = 1\r\nDELETE FROM TBL_ARTIKEL\r\n"
          "INSERT INTO tbl_artikel (PLU, PriceHH, ProdName, Price) VALUES ('1', 0, 'Tee', 2.5)\r\n",
          "UPDATE tbl_beilage INNER JOIN tbl_beilage AS tbl_beilage1 ON tbl_beilage.[ID] = tbl_beilage1.[ID] SET "
          "tbl_beilage.bOrID = tbl_beilage1.[ID] WHERE tbl_beilage.bOrID = 0",
          "DROP TABLE TBL_KATEGORIEN\r\nCREATE TABLE TBL_KATEGORIEN ([ID] autoincrement, Catname VARCHAR(36))\r\n"
          "INSERT INTO TBL_HAPPYHOUR (Zeitvon, Rabatt) VALUES (cdate('30.12.1899 17:00:00'), 20);"},
         checkStatementText,
         {"INSERT INTO tbl_artikel (Price) VALUES (\xd9\xa3)"}}, // a digit of another script once hung the reader
    };
}

} // namespace morvel
