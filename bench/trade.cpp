#include "trade.h"

#include "bench_register.h"
#include "closing/closing_run.h"
#include "core/audit_log.h"
#include "core/dates.h"
#include "core/db/schema.h"
#include "core/db/transaction.h"
#include "core/records/articles.h"
#include "core/records/closings.h"
#include "core/records/open_tables.h"
#include "core/records/payment_methods.h"
#include "core/records/programming_protocol.h"
#include "core/records/sold_lines.h"
#include "core/records/void_reasons.h"
#include "fiscal/bookings/payment.h"
#include "fiscal/receipt_numbers.h"
#include "fiscal/tse/counter_file.h"
#include "register/order_entry/line_booking.h"
#include "register/order_entry/order_opening.h"
#include "register/order_handling/bill_voids.h"

#include <map>
#include <random>

namespace morvel {

using namespace std::chrono_literals;

namespace {

constexpr Id administrator = 2;
constexpr Id headWaiter = 3;
constexpr int waiters = 3;
constexpr int tables = 26;

/// What a bill writes to.
constexpr const char* tradeTables[] = {"tbl_bestellungen", "tbl_vwaren",        "Bonkopf",
                                       "Bonkopf_USt",      "Bonkopf_Zahlarten", "Bonkopf_AbrKreis",
                                       "Bonpos",           "Bonpos_USt",        "TSE_Transaktionen"};

void actAs(Session& session, Id personalId)
{
    session.strPersonalID = QString::number(operatorCode(session.strKassenID, personalId));
}

void openAuditLog(Database& audit, BenchRegister& reg)
{
    reg.services().audit.flush(); // so that its rows so far are there for this connection
    audit.open(DatabaseSource::file(reg.services().folder.path("data/protokol.posdb")));
}

void bookBill(Register& reg, int bill, const std::vector<Article>& menu, std::mt19937& random)
{
    actAs(reg.session, headWaiter + bill % waiters);
    openNumberedTable(reg, 1 + bill % tables);
    for (int line = linesPerDay * bill / billsPerDay; line < linesPerDay * (bill + 1) / billsPerDay; ++line) {
        const Article& article = menu[random() % menu.size()];
        const double quantity = random() % 4 == 0 ? 2 : 1;
        BookArtikel(reg, chooseByPlu(reg.db, article.plu, quantity, {}).value());
    }
    const Id order = reg.order.lngBonID;
    SaveBon(reg, {.orderNumber = order,
                  .lines = paidInFull(linesOfOrder(reg.db, order)),
                  .method = allPaymentMethods(reg.db).at(random() % 2).name,
                  .tableText = reg.order.caption,
                  .tableNumber = order});
    closeOrder(reg);
}

/// A back office's year has voids: one line in fifty is taken back after its bill was paid.
void voidSomeLines(BenchRegister& reg)
{
    Database& db = reg.db();
    const VoidReason reason = allVoidReasons(db).at(0);
    actAs(reg.app.cashRegister().session, administrator);
    const std::vector<Id> bills = db.list("SELECT DISTINCT BonNr FROM tbl_vwaren WHERE ID % 50 = 0 ORDER BY BonNr", {},
                                          [](const Row& row) { return row.at(0).integer(); });
    for (const Id bill : bills)
        for (const SoldLine& line : LoadBillLines(db, bill, VoidedLines::Skip))
            if (line.id % 50 == 0)
                StornoBillLines(reg.app.till(), line, reason);
}

/// How far the register's counters have come; the pattern's numbers all start at 1.
struct Counters {
    Id billId;
    Id receipt;
    Id journalId;
    TseCounters tse;
};

QString plus(const QString& column, Id offset)
{
    return QString("%1 + %2").arg(column).arg(offset);
}

/// For a number that is stored as text with leading zeros.
QString paddedPlus(const QString& column, Id offset)
{
    const QString sum = QString("CAST(CAST(%1 AS BIGINT) + %2 AS TEXT)").arg(column).arg(offset);
    return QString("substr(substr('0000000000', 1, length(%1)), length(%2) + 1) || %2").arg(column, sum);
}

/// The expression for each column that differs from the pattern, by its name or by "table.name".
std::map<QString, QString> changedColumns(const Counters& last, Id period, QDate day)
{
    std::map<QString, QString> changed{
        {"tbl_bestellungen.ID", plus("ID", last.billId)},
        {"tbl_vwaren.BonNr", plus("BonNr", last.billId)},
        {"Rechnungsnr", paddedPlus("Rechnungsnr", last.receipt)},
        {"BON_NR", "CASE WHEN BON_TYP = 'Beleg' THEN " + plus("BON_NR", last.receipt) + " ELSE BON_NR END"},
        {"BON_ID", paddedPlus("BON_ID", last.journalId)},
        {"TSE_TANR", plus("TSE_TANR", last.tse.transaction)},
        {"TSE_TA_SIGZ", plus("TSE_TA_SIGZ", last.tse.signature)},
        {"Z_NR", QString::number(period)}};
    for (const char* moment : {"Datum", "Date", "BON_START", "BON_ENDE", "TSE_TA_START", "TSE_TA_ENDE"})
        changed[moment] = QString("'%1' || substr(%2, 11)").arg(day.toString(Qt::ISODate), moment);
    return changed;
}

void copyPattern(Database& db, const Table& table, const std::map<QString, QString>& changed)
{
    QStringList columns;
    QStringList values;
    for (const Column& column : table.columns) {
        auto change = changed.find(QString(table.name) + u'.' + column.name);
        if (change == changed.end())
            change = changed.find(column.name);
        if (change == changed.end() && column.type == ColumnType::Key)
            continue;
        columns << column.name;
        values << (change == changed.end() ? column.name : change->second);
    }
    db.executeOnce(QString("INSERT INTO %1 (%2) SELECT %3 FROM pattern_%1 ORDER BY ID")
                       .arg(table.name, columns.join(", "), values.join(", ")));
}

/// Moves the counters past the copy, so that real bookings can follow it.
void continueCounters(BenchRegister& reg, const Counters& last)
{
    Database& db = reg.db();
    continueKeys(db, {tableNamed("tbl_bestellungen")});
    db.execute("UPDATE tbl_BonNr SET BonNr = (SELECT Rechnungsnr FROM tbl_bestellungen ORDER BY ID DESC LIMIT 1)");
    db.execute("UPDATE tbl_BonID SET LastBonID = LastBonID + (SELECT COUNT(*) FROM pattern_Bonkopf)");
    const qint64 signatures = db.value("SELECT COUNT(*) FROM pattern_TSE_Transaktionen").integer();
    CounterFile(reg.tseCounterFile()).write({last.tse.transaction + signatures, last.tse.signature + signatures});
}

/// Ten changes of prices a day, for the programming protocol.
void writeProtocolRows(BenchRegister& reg)
{
    Transaction transaction(reg.db());
    for (int row = 0; row < 10; ++row)
        WritePProtokoll(reg.services(), {.action = "Artikel geändert",
                                         .description = "Preis",
                                         .newName = "Pils 0,4",
                                         .oldName = "Pils 0,4",
                                         .newPrice = QString::number(4.2 + row / 10.0, 'f', 2),
                                         .oldPrice = "4,20"});
    transaction.commit();
}

} // namespace

void recordPatternDay(BenchRegister& reg)
{
    Database& db = reg.db();
    const std::vector<Article> menu = db.list("SELECT * FROM tbl_artikel WHERE Price > 0 ORDER BY ID", {}, readArticle);
    std::mt19937 random;
    const QDateTime now = reg.clock.now();
    reg.clock.set(QDateTime(now.date(), QTime(11, 0)));

    Transaction transaction(db);
    for (int bill = 0; bill < billsPerDay; ++bill) {
        bookBill(reg.app.cashRegister(), bill, menu, random);
        reg.clock.pause(std::chrono::milliseconds(11h) / billsPerDay);
    }
    voidSomeLines(reg);
    // Each bill on one of the sample's two levels, as if its tables lay on the floor plan.
    db.executeOnce("UPDATE tbl_bestellungen SET EbeneID = 1 + ID % 2");
    for (const char* table : tradeTables)
        db.executeOnce(QString("CREATE TABLE pattern_%1 AS SELECT * FROM %1").arg(table));
    forgetTrade(reg);
    transaction.commit();
    reg.clock.set(now);

    Database audit;
    openAuditLog(audit, reg);
    audit.executeOnce("CREATE TABLE pattern AS SELECT * FROM TBL_AUSWERTUNG");
}

void addDayOfTrade(BenchRegister& reg)
{
    Database& db = reg.db();
    Transaction transaction(db);
    const Counters last{db.value("SELECT MAX(ID) FROM tbl_bestellungen").integer(), lastReceiptNumber(db).toLongLong(),
                        db.value("SELECT LastBonID FROM tbl_BonID").integer(),
                        CounterFile(reg.tseCounterFile()).read()};
    const auto changed = changedColumns(last, GetNextZAbschlagNr(db), reg.clock.now().date());
    for (const char* table : tradeTables)
        copyPattern(db, tableNamed(table), changed);
    continueCounters(reg, last);
    transaction.commit();
}

void addClosedDays(BenchRegister& reg, int days)
{
    Database audit;
    openAuditLog(audit, reg);
    const QDateTime now = reg.clock.now();
    actAs(reg.services().session, headWaiter);
    for (int ago = days; ago > 0; --ago) {
        reg.clock.set(QDateTime(now.date().addDays(-ago), QTime(23, 0)));
        addDayOfTrade(reg);
        reg.services().audit.flush(); // the day before's closing wrote its rows there
        audit.execute("INSERT INTO TBL_AUSWERTUNG (Datum, Aktion, Checkprotocol) "
                      "SELECT ? || substr(Datum, 11), Aktion, Checkprotocol FROM pattern ORDER BY ID",
                      {formatDate(reg.clock.now().date())});
        writeProtocolRows(reg);
        RunZAbschlag(reg.services(), ClosingPlace::Register);
    }
    reg.clock.set(now);
}

void forgetTrade(BenchRegister& reg)
{
    Transaction transaction(reg.db());
    for (const char* table : tradeTables)
        reg.db().executeOnce(QString("DELETE FROM ") + table);
    transaction.commit();
}

} // namespace morvel
