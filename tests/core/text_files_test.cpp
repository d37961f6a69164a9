#include "core/csv.h"
#include "core/files.h"
#include "core/network_address.h"

#include <QHostAddress>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace morvel {
namespace {

using Rows = std::vector<QStringList>;

TEST(SemicolonFiles, EachImportReadsItsFormFromTheSameBytes)
{
    const QByteArray file = "\xef\xbb\xbf Nr;Wert \r\n1001; 25,00\n1002;K\xc3\xa4se\r\n";
    const struct {
        CsvReading reading;
        QStringList header;
        Rows rows;
    } cases[] = {
        {{}, {}, {{"\u00ef\u00bb\u00bf Nr", "Wert "}, {"1001", " 25,00\n1002", "K\u00c3\u00a4se"}, {""}}},
        {{.firstLineIsHeader = true, .dropByteOrderMark = true, .trimFile = true},
         {"Nr", "Wert "},
         {{"1001", " 25,00\n1002", "K\u00e4se"}, {""}}},
        {{.dropByteOrderMark = true, .lineFeedEndsLine = true, .trimFields = true},
         {},
         {{"Nr", "Wert"}, {"1001", "25,00"}, {"1002", "K\u00e4se"}, {""}}},
    };
    for (const auto& entry : cases) {
        const CsvTable table = readCsv(file, entry.reading);
        EXPECT_EQ(table.header, entry.header);
        EXPECT_EQ(table.rows, entry.rows);
    }
    EXPECT_EQ(readCsv("").rows, Rows{{""}});
}

TEST(SemicolonFiles, TheReaderStopsAtTheFirstLineBeyondItsBoundsAndSaysWhy)
{
    const CsvReading small{.lineFeedEndsLine = true, .maxLines = 3, .maxFieldsPerLine = 3, .maxLineLength = 8};
    const struct {
        QByteArray file;
        Rows rows;
        const char* beyond;
    } cases[] = {
        {"a;b;c\r\n12345678\n1\r\n", {{"a", "b", "c"}, {"12345678"}, {"1"}, {""}}, ""}, // a last empty row is free
        {"a;b;c;d\r\nx", {}, "Zeile 1 der Datei hat mehr als 3 Felder."},
        {"a\n123456789", {{"a"}}, "Zeile 2 der Datei ist länger als 8 Zeichen."},
        {"1\n2\n3\n4", {{"1"}, {"2"}, {"3"}}, "Die Datei hat mehr als 3 Zeilen."},
    };
    for (const auto& entry : cases) {
        const CsvTable table = readCsv(entry.file, small);
        EXPECT_EQ(table.rows, entry.rows) << entry.file.toStdString();
        EXPECT_EQ(table.beyond, entry.beyond) << entry.file.toStdString();
    }

    // A file of nothing but ";" is refused at its first line, without a row of a hundred thousand fields.
    const CsvTable semicolons = readCsv(QByteArray(100'000, ';'));
    EXPECT_TRUE(semicolons.rows.empty());
    EXPECT_EQ(semicolons.beyond, "Zeile 1 der Datei ist länger als 10000 Zeichen.");
    EXPECT_EQ(readCsv(QByteArray(300, ';') + "\r\n", {.firstLineIsHeader = true}).beyond,
              "Zeile 1 der Datei hat mehr als 200 Felder.");
}

TEST(SemicolonFiles, QuotingWritesWhatWouldSplitAFieldBetweenQuotes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("liste.csv");
    writeCsv(path, {{"1", "Pils; hell", "Der \"Gute\"", "zwei\nZeilen", "Käse"}},
             {.lineEnd = CsvLineEnd::Plain, .quoting = CsvQuoting::WhereNeeded});
    EXPECT_EQ(readFile(path), "1;\"Pils; hell\";\"Der \"\"Gute\"\"\";\"zwei\nZeilen\";K\xe4se\r\n");
    writeCsv(path, {{"Pils; hell"}});
    EXPECT_EQ(readFile(path), "Pils; hell;\r\n");
}

TEST(AppFiles, OpeningAndSavingLeavesAFileByteForByte)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bon_header.ini");
    for (const QByteArray& content : {QByteArray("Gasthof Linde\r\n  Hauptstr. 1 \r\n\r\nStNr 12\r\n"),
                                      QByteArray("\r\n"), QByteArray("K\xe4se & Wein \x80\r\n")}) {
        replaceFile(path, content);
        WriteAppFile(path, ReadAppFile(path));
        EXPECT_EQ(readFile(path), content);
    }
    WriteAppFile(path, "Zeile 1\nZeile 2");
    EXPECT_EQ(readFile(path), "Zeile 1\r\nZeile 2\r\n");
    EXPECT_EQ(ReadAppFile(path), "Zeile 1\nZeile 2");
}

TEST(NetworkAddress, IsAnIPv4AddressOfThisComputerAndNeverTheLoopback)
{
    const std::optional<QString> address = thisComputersAddress();
    if (!address)
        GTEST_SKIP() << "this computer has no running network interface besides the loopback";
    const QHostAddress host(*address);
    EXPECT_EQ(host.protocol(), QAbstractSocket::IPv4Protocol);
    EXPECT_FALSE(host.isLoopback());
}

} // namespace
} // namespace morvel
