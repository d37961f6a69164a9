#include "backoffice/exchange/takeover.h"

#include "backoffice/exchange/catalogue_script.h"
#include "backoffice/exchange/old_database.h"
#include "backoffice/exchange/statement_file.h"
#include "backoffice/exchange/statement_writer.h"
#include "core/backup.h"
#include "core/db/database.h"
#include "core/failure.h"
#include "core/password.h"
#include "core/services.h"
#include "core/setting_keys.h"

#include <QFile>

#include <algorithm>
#include <map>

namespace morvel {
namespace {

constexpr const char* defaultTrainingPin = "3859";

/// The old table's rows, read once, ordered by `key` as the old queries did.
struct OldTable {
    QStringList columns;
    std::vector<Values> rows;

    const Value& at(const Values& row, const char* column) const { return row[std::size_t(columns.indexOf(column))]; }
};

OldTable readOrdered(OldDatabase& old, const QString& table, const QStringList& columns, const char* key)
{
    OldTable read{columns, old.read(table, columns)};
    const auto place = std::size_t(columns.indexOf(key));
    std::stable_sort(read.rows.begin(), read.rows.end(),
                     [place](const Values& a, const Values& b) { return a[place].number() < b[place].number(); });
    return read;
}

QString text(const Value& value)
{
    return SQLTextNoQuotes(value.text());
}

QString whole(const Value& value)
{
    return QString::number(value.integer());
}

QString date(const Value& value)
{
    return SQLDate(value.dateTime());
}

QString insert(const QString& head, const QStringList& values)
{
    return head + "VALUES (" + values.join(", ") + ")";
}

/// The key of the first VAT rate of this database with that rate; `otherwise` without one.
int vatKeyFor(Database& db, double rate, int otherwise)
{
    const Value key = db.value("SELECT UST_SCHLUESSEL FROM tbl_Tax WHERE Tax = ? ORDER BY ID LIMIT 1", {rate});
    return key.isNull() ? otherwise : key.toInt();
}

void categories(QStringList& out, OldDatabase& old)
{
    out << "DROP TABLE TBL_KATEGORIEN"
        << "CREATE TABLE TBL_KATEGORIEN ([ID] autoincrement, Catname VARCHAR(36), Catcolor VARCHAR(50), [Index] int, "
           "[Mode] int, Checkprotocol VARCHAR(250))";
    const OldTable table = readOrdered(old, "tbl_kategorien", {"ID", "Catname", "Catcolor", "Index", "Mode"}, "ID");
    for (const Values& row : table.rows)
        out << insert("INSERT INTO TBL_KATEGORIEN ([ID], Catname, Catcolor, [Index], [Mode], Checkprotocol) ",
                      {whole(table.at(row, "ID")), text(table.at(row, "Catname")), text(table.at(row, "Catcolor")),
                       SQLNumber(table.at(row, "Index")), SQLNumber(table.at(row, "Mode")), "''"});
}

void articles(QStringList& out, Database& db, OldDatabase& old)
{
    out << "DROP TABLE TBL_ARTIKEL"
        << "CREATE TABLE TBL_ARTIKEL ([ID] autoincrement, PLU VARCHAR(20), PriceHH double, ProdName VARCHAR(70), "
           "CatID INT, Price double, ProdTaxID int, ProdTax double, ProdColor VARCHAR(20), SortID int, Beilage int, "
           "bestand double, TaxMode int, ProdTax2 double, ProdTaxID2 int, oID int, aktiv_update int, "
           "Checkprotocol VARCHAR(250))";
    const OldTable table = readOrdered(old, "TBL_ARTIKEL",
                                       {"ID", "PLU", "PriceHH", "ProdName", "CatID", "Price", "ProdTaxID", "ProdTax",
                                        "ProdColor", "SortID", "Beilage", "bestand", "TaxMode", "ProdTax2", "oID"},
                                       "ID");
    for (const Values& row : table.rows) {
        // A rate outside the usual five takes this database's key for it, so the booking finds its rate.
        const int takeAwayKey = vatKeyFor(db, table.at(row, "ProdTax").number(), table.at(row, "ProdTaxID").toInt());
        const int eatInKey = vatKeyFor(db, table.at(row, "ProdTax2").number(), 1);
        out << insert("INSERT INTO tbl_artikel ([ID], PLU, PriceHH, ProdName, CatID, Price, ProdTaxID, ProdTax, "
                      "ProdColor, SortID, Beilage, bestand, TaxMode, ProdTax2, ProdTaxID2, oID, aktiv_update, "
                      "Checkprotocol) ",
                      {whole(table.at(row, "ID")), text(table.at(row, "PLU")), SQLNumber(table.at(row, "PriceHH")),
                       text(table.at(row, "ProdName")), whole(table.at(row, "CatID")),
                       SQLNumber(table.at(row, "Price")), QString::number(takeAwayKey),
                       SQLNumber(table.at(row, "ProdTax")), "''", // the register's default colour
                       SQLNumber(table.at(row, "SortID")), QString::number(table.at(row, "Beilage").integer()),
                       SQLNumber(table.at(row, "bestand")), SQLNumber(table.at(row, "TaxMode")),
                       SQLNumber(table.at(row, "ProdTax2")), QString::number(eatInKey), SQLNumber(table.at(row, "oID")),
                       "1", "''"});
    }
    const std::pair<int, const char*> keys[] = {{1, "19"}, {2, "7"}, {3, "10.7"}, {4, "5.5"}, {6, "0"}};
    for (const char* suffix : {"", "2"}) {
        for (const auto& [key, rate] : keys)
            out << QString("UPDATE TBL_ARTIKEL SET ProdTaxID%1 = %2 WHERE ProdTax%1 = %3")
                       .arg(suffix)
                       .arg(key)
                       .arg(rate);
    }
}

void customers(QStringList& out, OldDatabase& old)
{
    out << "DELETE * FROM TBL_KUNDEN";
    const OldTable table = readOrdered(old, "TBL_KUNDEN",
                                       {"ID", "KNummer", "KFirma", "KName", "KSTRASSE", "KPLZ", "KORT", "KKARTE",
                                        "KRabatt", "KCOMMENT", "KDATUM", "KGEBURTSTAG", "oKID"},
                                       "ID");
    for (const Values& row : table.rows) {
        if (table.at(row, "KNummer").text().isEmpty())
            continue;
        QStringList values;
        for (const char* column : {"KNummer", "KFirma", "KName", "KSTRASSE", "KPLZ", "KORT", "KKARTE"})
            values << text(table.at(row, column));
        values << SQLNumber(table.at(row, "KRabatt")) << text(table.at(row, "KCOMMENT"))
               << date(table.at(row, "KDATUM")) << date(table.at(row, "KGEBURTSTAG"))
               << SQLNumber(table.at(row, "oKID")) << "''"
               << "''"
               << "''"
               << "''"
               << "1"
               << "''"
               << "''"
               << "''";
        out << insert("INSERT INTO TBL_KUNDEN (KNUMMER, KFIRMA, KNAME, KSTRASSE, KPLZ, KORT, KKARTE, KRABATT, "
                      "KCOMMENT, KDATUM, KGEBURTSTAG, oKID, KFOTO, KEMAIL, KPHONE, KLAND, KAKTIV, Checkprotocol, "
                      "K_USTID, K_TYP) ",
                      values);
    }
}

void sideDishesAndIngredients(QStringList& out, OldDatabase& old)
{
    out << "DELETE FROM TBL_BEILAGE";
    const OldTable dishes = readOrdered(old, "TBL_BEILAGE", {"ID", "Beilage", "SortID", "bOrID"}, "ID");
    for (const Values& row : dishes.rows)
        out << insert("INSERT INTO tbl_beilage (Beilage, SortID, Checkprotocol, bOrID) ",
                      {text(dishes.at(row, "Beilage")), whole(dishes.at(row, "SortID")), "''",
                       SQLNumber(dishes.at(row, "bOrID"))});
    out << stableNumberFixUps("tbl_beilage", "bOrID");

    out << "DELETE FROM TBL_ZUTATEN";
    const OldTable ingredients = readOrdered(
        old, "tbl_zutaten", {"ID", "Zutaten", "Preis1", "Preis2", "Preis3", "Preis4", "ArtikelMode", "zOrID"}, "ID");
    for (const Values& row : ingredients.rows)
        out << insert("INSERT INTO tbl_zutaten (Zutaten, Preis1, Preis2, Preis3, Preis4, ArtikelMode, Checkprotocol, "
                      "zOrID) ",
                      {text(ingredients.at(row, "Zutaten")), SQLNumber(ingredients.at(row, "Preis1")),
                       SQLNumber(ingredients.at(row, "Preis2")), SQLNumber(ingredients.at(row, "Preis3")),
                       SQLNumber(ingredients.at(row, "Preis4")), whole(ingredients.at(row, "ArtikelMode")), "''",
                       SQLNumber(ingredients.at(row, "zOrID"))});
    out << stableNumberFixUps("tbl_zutaten", "zOrID");
}

/// The password "Training" gets: the setting's, or the default.
QString trainingPin(const Services& services)
{
    const QString stored = services.settings.GetINIValue(setting::TrainingPIN);
    return stored.isEmpty() ? QString(defaultTrainingPin)
                            : services.cipher.CryptString(stored, CipherKey::Secret, CipherDirection::Decipher);
}

/// Returns the old operator numbers by their new ones' order: old number → new number.
std::map<qint64, qint64> staff(QStringList& out, const Services& services, OldDatabase& old, TakeoverVariant variant,
                               QStringList& withoutPassword)
{
    const QByteArray key = services.cipher.passwordKey();
    const QString pin = trainingPin(services);
    out << "DROP TABLE TBL_PERSONAL"
        << "CREATE TABLE TBL_PERSONAL (PersonalID autoincrement, [Login] VARCHAR(20), [Password] VARCHAR(100), "
           "UserName VARCHAR(100), [Status] INT, [aktiv] INT, TischColor VARCHAR(24), tischFree INT, "
           "tischFreeView INT, TrainingMode INT, UserSetting1 INT, UserSetting2 INT, UserSetting3 INT, "
           "UserSetting4 INT, UserSetting5 INT, UserSetting6 INT, UserSetting7 INT, UserSetting8 INT, "
           "UserSetting9 INT, UserSetting10 INT, UserSetting11 INT, UserSetting12 INT, UserSetting13 INT, "
           "Checkprotocol VARCHAR(250))";
    const bool release35 = variant == TakeoverVariant::Release35;
    QStringList columns{"PersonalID", "Login", "PASSWORD", "Username", "Status", "aktiv", "tischColor", "tischFree"};
    if (release35)
        columns << "tischFreeView";
    for (int i = 1; i <= (release35 ? 13 : 11); ++i)
        columns << QString("UserSetting%1").arg(i);
    const OldTable table = readOrdered(old, "TBL_PERSONAL", columns, "PersonalID");
    std::vector<const Values*> active;
    for (const Values& row : table.rows) {
        if (table.at(row, "aktiv").integer() == 1)
            active.push_back(&row);
    }
    if (active.empty())
        throw Failure("Die alte Datenbank hat keinen aktiven Bediener; nach der Übernahme bliebe nur \"Training\".");

    // The login finds an operator by the password alone: one that two share, or the training PIN, is taken as none.
    std::map<QString, int> uses{{pin, 1}};
    for (const Values* row : active)
        ++uses[table.at(*row, "PASSWORD").text()];

    const QString head = "INSERT INTO TBL_PERSONAL (Login, Password, UserName, Status, aktiv, tischColor, tischFree, "
                         "tischFreeView, TrainingMode, UserSetting1, UserSetting2, UserSetting3, UserSetting4, "
                         "UserSetting5, UserSetting6, UserSetting7, UserSetting8, UserSetting9, UserSetting10, "
                         "UserSetting11, UserSetting12, UserSetting13, Checkprotocol) ";
    QStringList training{
        "'Training'", "'" + hashPassword(pin, key) + "'", "'Training'", "0", "1", "'16744448'", "1", "1", "1"};
    for (int i = 1; i <= 13; ++i)
        training << "1";
    out << insert(head, training << "''");

    std::map<qint64, qint64> numbers;
    qint64 next = 2;
    for (const Values* row : active) {
        const QString password = table.at(*row, "PASSWORD").text();
        const bool shared = !password.isEmpty() && uses[password] > 1;
        if (shared)
            withoutPassword << table.at(*row, "Username").text();
        const QString stored = password.isEmpty() || shared ? QString() : hashPassword(password, key);
        QStringList values{text(table.at(*row, "Login")),
                           "'" + stored + "'",
                           text(table.at(*row, "Username")),
                           SQLNumber(table.at(*row, "Status")),
                           "1",
                           text(table.at(*row, "tischColor")),
                           SQLNumber(table.at(*row, "tischFree")),
                           release35 ? SQLNumber(table.at(*row, "tischFreeView")) : "0",
                           "0"};
        for (int i = 1; i <= 13; ++i) {
            const QString column = QString("UserSetting%1").arg(i);
            values << (i > 11 && !release35 ? "1" : SQLNumber(table.at(*row, column.toLatin1().constData())));
        }
        out << insert(head, values << "''");
        numbers[table.at(*row, "PersonalID").integer()] = next++;
    }
    return numbers;
}

/// "2, 5" of old numbers as the new ones; operators not taken over drop out.
QString renumbered(const QString& list, const std::map<qint64, qint64>& numbers)
{
    QStringList mapped;
    for (const QString& part : list.split(u',', Qt::SkipEmptyParts)) {
        const auto found = numbers.find(part.trimmed().toLongLong());
        if (found != numbers.end())
            mapped << QString::number(found->second);
    }
    return mapped.join(", ");
}

void floorPlan(QStringList& out, OldDatabase& old, const std::map<qint64, qint64>& numbers)
{
    out << "DROP TABLE TBL_TISCH_EBENE"
        << "CREATE TABLE TBL_TISCH_EBENE (E_ID autoincrement, E_NAME varchar(50), E_FARBE varchar(12), E_BILD "
           "varchar(150), E_SORT int, E_MODE int, E_TAXMODE int, E_TEXT varchar(255), E_PERSONAL varchar(100), "
           "E_BILDMODE int, E_WIDTH double, E_HEIGHT double, E_OID INT, E_AKTIV INT)";
    const OldTable levels =
        readOrdered(old, "TBL_TISCH_EBENE",
                    {"E_ID", "E_NAME", "E_FARBE", "E_BILD", "E_SORT", "E_MODE", "E_TAXMODE", "E_TEXT", "E_PERSONAL",
                     "E_BILDMODE", "E_WIDTH", "E_HEIGHT", "E_OID", "E_AKTIV"},
                    "E_ID");
    for (const Values& row : levels.rows)
        out << insert("INSERT INTO TBL_TISCH_EBENE (E_NAME, E_FARBE, E_BILD, E_SORT, E_MODE, E_TAXMODE, E_TEXT, "
                      "E_PERSONAL, E_BILDMODE, E_WIDTH, E_HEIGHT, E_OID, E_AKTIV) ",
                      {text(levels.at(row, "E_NAME")), text(levels.at(row, "E_FARBE")), text(levels.at(row, "E_BILD")),
                       SQLNumber(levels.at(row, "E_SORT")), SQLNumber(levels.at(row, "E_MODE")),
                       SQLNumber(levels.at(row, "E_TAXMODE")), text(levels.at(row, "E_TEXT")),
                       SQLTextNoQuotes(renumbered(levels.at(row, "E_PERSONAL").text(), numbers)),
                       SQLNumber(levels.at(row, "E_BILDMODE")), SQLNumber(levels.at(row, "E_WIDTH")),
                       SQLNumber(levels.at(row, "E_HEIGHT")), SQLNumber(levels.at(row, "E_OID")),
                       SQLNumber(levels.at(row, "E_AKTIV"))});

    out << "DROP TABLE TBL_EBENE_DETAILS"
        << "CREATE TABLE TBL_EBENE_DETAILS (ED_ID autoincrement, E_ID int, ED_TEXT varchar(255), ED_NAME "
           "varchar(24), ED_FARBE varchar(12), ED_OID INT)";
    const OldTable details =
        readOrdered(old, "TBL_EBENE_DETAILS", {"E_ID", "ED_TEXT", "ED_NAME", "ED_FARBE", "ED_OID"}, "E_ID");
    for (const Values& row : details.rows)
        out << insert("INSERT INTO TBL_EBENE_DETAILS (E_ID, ED_TEXT, ED_NAME, ED_FARBE, ED_OID) ",
                      {SQLNumber(details.at(row, "E_ID")), text(details.at(row, "ED_TEXT")),
                       text(details.at(row, "ED_NAME")), text(details.at(row, "ED_FARBE")),
                       SQLNumber(details.at(row, "ED_OID"))});
}

void tablesAndHappyHours(QStringList& out, OldDatabase& old)
{
    out << "DELETE FROM TBL_TISCH_SETTINGS";
    const OldTable tables = readOrdered(old, "TBL_TISCH_SETTINGS", {"tID", "t_Nr", "t_name", "t_color"}, "tID");
    for (const Values& row : tables.rows)
        out << insert(
            "INSERT INTO TBL_TISCH_SETTINGS (t_Nr, t_name, t_color) ",
            {SQLNumber(tables.at(row, "t_Nr")), text(tables.at(row, "t_name")), text(tables.at(row, "t_color"))});

    out << "DELETE FROM TBL_HAPPYHOUR";
    const OldTable hours =
        readOrdered(old, "TBL_HAPPYHOUR", {"ID", "CatID", "Wochentag", "Zeitvon", "Zeitbis", "Rabatt"}, "ID");
    for (const Values& row : hours.rows)
        out << insert("INSERT INTO TBL_HAPPYHOUR (CatID, Wochentag, Zeitvon, Zeitbis, Rabatt, Checkprotocol) ",
                      {SQLNumber(hours.at(row, "CatID")), SQLNumber(hours.at(row, "Wochentag")),
                       date(hours.at(row, "Zeitvon")), date(hours.at(row, "Zeitbis")),
                       SQLNumber(hours.at(row, "Rabatt")), "''"});
}

} // namespace

TakeoverScript BuildTakeoverScript(const Services& services, OldDatabase& old, TakeoverVariant variant)
{
    TakeoverScript script;
    QStringList& out = script.statements;
    out << " ";
    categories(out, old);
    articles(out, services.db, old);
    customers(out, old);
    sideDishesAndIngredients(out, old);
    const std::map<qint64, qint64> numbers = staff(out, services, old, variant, script.withoutPassword);
    if (variant == TakeoverVariant::Release35)
        floorPlan(out, old, numbers);
    tablesAndHappyHours(out, old);
    return script;
}

void requireUntradedDatabase(Database& db)
{
    for (const char* table : {"tbl_tische", "tbl_temp", "tbl_bestellungen", "tbl_vwaren", "TBL_GS", "tbl_zabschlag"}) {
        if (db.exists(QString("SELECT 1 FROM %1 LIMIT 1").arg(table)))
            throw Failure("Diese Datenbank enthält schon Bestellungen, Rechnungen, Gutscheine oder Z-Abschläge. Eine "
                          "Datenübernahme ist nur vor dem ersten Betrieb möglich: setzen Sie die Datenbank zuerst mit "
                          "\"Erstbetrieb\" in den Datenbank-Einstellungen zurück.");
    }
}

QStringList takeOverOldDatabase(const Services& services, const QString& oldPath, TakeoverVariant variant)
{
    const auto during = [](TakeoverStage stage, const auto& step) {
        try {
            return step();
        } catch (const Failure& failure) {
            throw TakeoverFailure(failure.message(), stage);
        }
    };
    during(TakeoverStage::Checks, [&] { requireUntradedDatabase(services.db); });
    const std::unique_ptr<OldDatabase> old = during(TakeoverStage::Opening, [&] { return openJetDatabase(oldPath); });
    const TakeoverScript script =
        during(TakeoverStage::Reading, [&] { return BuildTakeoverScript(services, *old, variant); });
    during(TakeoverStage::Running, [&] {
        backUpDatabase(services);
        const QString path = services.folder.path("data\\importDB.ini");
        writeStatementFile(path, script.statements, FileAccess::OwnerOnly);
        RunStatementFile(services, path, StatementScope::Takeover);
        QFile::remove(path);
    });
    WriteAuswertung(services, "Datenübernahme aus Datenbank");
    return script.withoutPassword;
}

} // namespace morvel
