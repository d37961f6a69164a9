#include "core/db/transaction.h"
#include "core/files.h"
#include "core/setting_keys.h"
#include "fiscal/export/dsfinvk_export.h"
#include "fiscal/export/export_files.h"
#include "support/core/database_checks.h"
#include "support/fiscal/till_rig.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QXmlStreamReader>

namespace morvel {
namespace {

using testing::ElementsAre;

class Export : public EngineTest<TillRig> {
protected:
    QStringList linesOf(const QString& name)
    {
        return QString::fromUtf8(readFile(folder.filePath(name))).split("\r\n", Qt::SkipEmptyParts);
    }

    QMap<QString, QByteArray> exported()
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            files[name] = readFile(folder.filePath(name));
        return files;
    }

    QDir folder{home.filePath("export")};
};
ON_BOTH_ENGINES(Export);

TEST_P(Export, SealedRowsAreWrittenAsTheIndexDeclares)
{
    settings.SetINIValue(setting::firma::Firma, "Müller & <Söhne> %1");
    Payment terms;
    terms.tableText = "Saal\r\n" + QString(44, u'x') + "🍺";
    bookBill({articleLine("Käse; \"alt\"", 0.5, 2469, reducedVat)}, terms);
    closePeriod();
    bookBill({articleLine("Nicht abgeschlossen", 1, 1)});
    StartDSFinVKExport(services, folder.path());

    const QString record = R"("1";"2026-03-11T12:00:00";1;"0000000001";)";
    EXPECT_THAT(linesOf("lines.csv").mid(1),
                ElementsAre(record + R"("1";"";"Käse; ""alt""";"1";"Umsatz";"";"1";"0";0;"100";"100";"0";"";)"
                                     R"(0.500;1.000;"St.";2469.00000)"));
    EXPECT_THAT(linesOf("lines_vat.csv").mid(1), ElementsAre(record + R"("1";2;1234.50000;1153.73832;80.76168)"));
    EXPECT_THAT(linesOf("allocation_groups.csv").mid(1), ElementsAre(record + "\"Saal " + QString(44, u'x') + '"'));

    QMap<QString, QStringList> declared;
    QString file;
    QXmlStreamReader index(readFile(folder.filePath("index.xml")));
    while (!index.atEnd()) {
        if (index.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (index.name() == u"URL")
            file = index.readElementText();
        else if (index.name() == u"VariableColumn" && index.readNextStartElement())
            declared[file] << index.readElementText();
    }
    EXPECT_FALSE(index.hasError());
    EXPECT_EQ(declared.size(), 20);
    for (const QString& name : declared.keys())
        EXPECT_EQ(linesOf(name).first(), declared[name].join(u';'));
    EXPECT_EQ(exported().size(), 22);

    // The official document type as it is published, and the index valid against it.
    EXPECT_EQ(
        QCryptographicHash::hash(readFile(folder.filePath("gdpdu-01-09-2004.dtd")), QCryptographicHash::Sha256).toHex(),
        "af3d4c5a19e991f2d8c53995bc708680bbd7ff9326fde539c55b7e2c63f848a2");
    QProcess xmllint;
    xmllint.setWorkingDirectory(folder.path());
    xmllint.start("xmllint", {"--noout", "--valid", "index.xml"});
    ASSERT_TRUE(xmllint.waitForFinished());
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();
}

TEST_P(Export, ManyRowsComeOnceEachAndAClosingMeanwhileIsLeftOutEverywhere)
{
    constexpr int rows = 2001;
    Transaction transaction(db);
    for (int row = 1; row <= rows; ++row)
        db.insert("Bonkopf_AbrKreis", {{"Z_NR", 1}, {"BON_ID", QString::number(row)}});
    transaction.commit();
    closePeriod();
    bookBill({articleLine("Pils", 1, 4)});

    std::vector<int> steps;
    StartDSFinVKExport(services, folder.path(), [&](int percent) {
        if (steps.empty())
            closePeriod();
        steps.push_back(percent);
    });

    QStringList lines = linesOf("allocation_groups.csv");
    EXPECT_EQ(lines.size(), 1 + rows);
    EXPECT_EQ(lines.removeDuplicates(), 0);
    EXPECT_EQ(linesOf("transactions.csv").size(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(steps));
    EXPECT_EQ(steps.back(), 100);
}

TEST_P(Export, TextsAndNumbersAtTheEdgesAreWrittenAlike)
{
    // Each text against its cell, where 50 units are the column's length: the cut counts UTF-16 units and never
    // halves a pair, and quotes are doubled after the cut.
    const QString x48(48, u'x');
    const std::pair<QString, QString> texts[] = {
        {"Bräu € Maß", "Bräu € Maß"},
        {x48 + "🍺", x48 + "🍺"},
        {x48 + "x🍺", x48 + "x"},
        {QString(50, u'a') + "\r\nb", QString(50, u'a')},
        {"a\r\nb\nc\rd", "a b c d"},
        {x48 + "\r\n\"\"", x48 + " \"\""},
        {QString(49, u'q') + "\"\"", QString(49, u'q') + "\"\""},
        {"", ""},
        {"NULL", "NULL"},
        {R"( {a,"b"}\ )", R"( {a,""b""}\ )"},
        {"\t\u00a0\u0001", "\t\u00a0\u0001"},
    };
    // Each amount against its cell with five places, and each key as it is.
    const std::pair<double, QString> amounts[] = {
        {0, "0.00000"},        {-0.000004, "0.00000"},       {-1.5, "-1.50000"},
        {0.000005, "0.00000"}, {0.000015, "0.00002"},        {123456789.12345, "123456789.12345"},
        {1e-300, "0.00000"},   {-999.999995, "-1000.00000"},
    };
    const qint64 keys[] = {0, -3, 1234567890123};
    Transaction transaction(db);
    for (std::size_t row = 0; row < std::size(texts); ++row)
        db.insert("Bonkopf_AbrKreis",
                  {{"Z_NR", 1}, {"BON_ID", QString::number(row)}, {"ABRECHNUNGSKREIS", texts[row].first}});
    for (std::size_t row = 0; row < std::size(amounts); ++row)
        db.insert("Bonkopf_USt", {{"Z_NR", 1},
                                  {"BON_ID", QString::number(row)},
                                  {"UST_SCHLUESSEL", keys[row % std::size(keys)]},
                                  {"BON_BRUTTO", amounts[row].first}});
    db.insert("Bonkopf_USt",
              {{"Z_NR", 1}, {"BON_ID", std::nullopt}, {"UST_SCHLUESSEL", std::nullopt}, {"BON_NETTO", std::nullopt}});
    transaction.commit();
    closePeriod();
    StartDSFinVKExport(services, folder.path());

    QStringList groups = linesOf("allocation_groups.csv").mid(1);
    ASSERT_EQ(groups.size(), std::ssize(texts));
    for (std::size_t row = 0; row < std::size(texts); ++row)
        EXPECT_EQ(groups[qsizetype(row)].section(';', 3), QString(R"("%1";"%2")").arg(row).arg(texts[row].second))
            << row;
    QStringList vat = linesOf("transactions_vat.csv").mid(1);
    ASSERT_EQ(vat.size(), std::ssize(amounts) + 1);
    for (std::size_t row = 0; row < std::size(amounts); ++row)
        EXPECT_EQ(
            vat[qsizetype(row)].section(';', 3),
            QString(R"("%1";%2;%3;0.00000;0.00000)").arg(row).arg(keys[row % std::size(keys)]).arg(amounts[row].second))
            << row;
    EXPECT_EQ(vat.last().section(';', 3), R"("";0;0.00000;0.00000;0.00000)");
}

TEST_P(Export, ChosenClosingsGiveTheirRowsOfTheWholeExport)
{
    for (const int bills : {1, 2, 1}) {
        for (int bill = 0; bill < bills; ++bill)
            bookBill({articleLine("Pils", 1 + bill, 4)});
        closePeriod();
    }
    bookBill({articleLine("Offen", 1, 1)});
    StartDSFinVKExport(services, folder.path());
    const QMap<QString, QByteArray> whole = exported();
    StartDSFinVKExport(services, folder.path(), {}, {2, 2});
    const QMap<QString, QByteArray> second = exported();

    for (const ExportFile& file : exportFiles()) {
        SCOPED_TRACE(file.fileName);
        const QList<QByteArray> lines = whole[file.fileName].split('\n');
        QByteArray ofSecond = lines.first() + '\n';
        for (const QByteArray& line : lines.mid(1))
            if (line.split(';').value(2) == "2")
                ofSecond += line + '\n';
        EXPECT_EQ(second[file.fileName], ofSecond);
    }
    EXPECT_GE(second["transactions.csv"].count("\r\n"), 3); // the head and the two bills
    EXPECT_LT(second["transactions.csv"].size(), whole["transactions.csv"].size());
}

TEST_P(Export, AFailureLeavesTheEarlierExportAsItWas)
{
    closePeriod();
    StartDSFinVKExport(services, folder.path());
    const auto earlier = exported();
    bookBill({articleLine("Pils", 1, 4)});
    closePeriod();

    failStatementsWith(db, "FROM Bonpos_USt WHERE");
    EXPECT_THROW(StartDSFinVKExport(services, folder.path()), Failure);
    folder.refresh();
    EXPECT_TRUE(exported() == earlier);
    db.observe({});
    EXPECT_THROW(StartDSFinVKExport(services, home.filePath("data/config.ini")), Failure);
}

} // namespace
} // namespace morvel
