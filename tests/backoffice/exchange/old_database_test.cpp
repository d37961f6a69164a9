#include "backoffice/exchange/old_database.h"
#include "core/failure.h"
#include "core/files.h"
#include "support/core/comma_locale.h"
#include "support/core/jet_file.h"
#include "support/core/test_failures.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace morvel {
namespace {

using testing::HasSubstr;

/// One column of each type; a row of values, one of Nulls, one of empty, negative and a time of day alone, and enough
/// after them for several data pages.
class OldDatabaseFile : public testing::Test {
protected:
    OldDatabaseFile()
    {
        using enum JetType;
        JetTable sample{"tbl_Muster",
                        {{"ID", Long},
                         {"Name", Text},
                         {"Preis", Currency},
                         {"Satz", Double},
                         {"Datum", Date},
                         {"aktiv", Boolean},
                         {"Notiz", Memo}},
                        {{-3, "Käse-Spätzle 5 €", 1234.5, 2.5, QDateTime(QDate(2024, 2, 29), QTime(17, 30, 5)), 1,
                          "Zeile 1\r\nZeile 2"},
                         {7, Value(), Value(), Value(), Value(), 0, Value()},
                         {8, "", 0.0, -0.5, QDateTime(QDate(1899, 12, 30), QTime(6, 0)), 0, ""}}};
        for (int i = 0; i < 40; ++i) // several data pages
            sample.rows.push_back({100 + i, QString(100, QChar('x')), 1.0, 0.5, Value(), 1, Value()});
        writeJetDatabase(path, {sample, {"Leer", {{"A", Long}, {"B", Text}}, {}}});
    }

    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir folder;
    QString path = folder.filePath("alt.mdb");
};

TEST_F(OldDatabaseFile, IsARealJetDatabase)
{
    EXPECT_EQ(run("mdb-tables", {"-1", path}), "tbl_Muster\nLeer\n");
    const QStringList rows =
        run("mdb-export", {"-T", "%Y-%m-%d %H:%M:%S", "-R", "|", path, "tbl_Muster"}).split(u'|', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 44);
    EXPECT_EQ(rows[0], "ID,Name,Preis,Satz,Datum,aktiv,Notiz");
    EXPECT_EQ(rows[1], "-3,\"Käse-Spätzle 5 €\",1234.5000,2.5,\"2024-02-29 17:30:05\",1,\"Zeile 1\r\nZeile 2\"");
    EXPECT_EQ(rows[2], "7,,,,,0,");
    EXPECT_EQ(rows[3], "8,,0.0000,-0.5,\"1899-12-30 06:00:00\",0,");
    EXPECT_EQ(rows[43], "139,\"" + QString(100, QChar('x')) + "\",1.0000,0.5,,1,");
    EXPECT_EQ(run("mdb-export", {path, "Leer"}), "A,B\n");
}

TEST_F(OldDatabaseFile, IsReadAsTypedValuesWhateverTheLocale)
{
    const DecimalCommaLocale comma;
    ASSERT_TRUE(comma.active()) << "no German locale to test with";
    const std::unique_ptr<OldDatabase> old = openJetDatabase(path);
    EXPECT_EQ(old->tables(), QStringList({"tbl_Muster", "Leer"}));
    const std::vector<Values> rows =
        old->read("TBL_MUSTER", {"aktiv", "Satz", "Preis", "Datum", "Name", "ID", "Notiz"});
    ASSERT_EQ(rows.size(), 43U);
    const Values& full = rows[0];
    EXPECT_EQ(full[0].integer(), 1);
    EXPECT_EQ(full[1].variant().typeId(), QMetaType::Double);
    EXPECT_EQ(full[1].number(), 2.5);
    EXPECT_EQ(full[2].number(), 1234.5);
    EXPECT_EQ(full[3].dateTime(), QDateTime(QDate(2024, 2, 29), QTime(17, 30, 5)));
    EXPECT_EQ(full[4].text(), "Käse-Spätzle 5 €");
    EXPECT_EQ(full[5].integer(), -3);
    EXPECT_EQ(full[6].text(), "Zeile 1\r\nZeile 2");
    const Values& empty = rows[1];
    EXPECT_EQ(empty[0].integer(), 0);
    for (const std::size_t column : {1U, 2U, 3U})
        EXPECT_TRUE(empty[column].isNull()) << column;
    EXPECT_EQ(empty[4].text(), "");
    EXPECT_EQ(rows[2][1].number(), -0.5);
    EXPECT_EQ(rows[2][3].dateTime(), QDateTime(QDate(1899, 12, 30), QTime(6, 0)));
    EXPECT_TRUE(old->read("Leer", {"A"}).empty());
}

TEST_F(OldDatabaseFile, AMissingTableOrColumnOrAFileOfAnotherKindIsNamed)
{
    const std::unique_ptr<OldDatabase> old = openJetDatabase(path);
    EXPECT_EQ(failureMessageOf([&] {
                  old->read("tbl_Muster", {"ID", "Menge"});
              }),
              "In der Tabelle tbl_Muster der alten Datenbank fehlt die Spalte Menge.");
    EXPECT_EQ(failureMessageOf([&] { old->read("tbl_artikel", {"ID"}); }),
              "In der alten Datenbank fehlt die Tabelle tbl_artikel.");
    const QString notJet = folder.filePath("keine.mdb");
    replaceFile(notJet, "keine Datenbank");
    for (const QString& file : {notJet, folder.filePath("fehlt.mdb")})
        EXPECT_THAT(failureMessageOf([&] { openJetDatabase(file); }), HasSubstr("Keine Verbindung mit der Datenbank."));
}

} // namespace
} // namespace morvel
