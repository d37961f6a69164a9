#include "core/db/schema.h"
#include "core/records/customers.h"
#include "fiscal/journal/order_journal.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"
#include "support/fiscal/till_rig.h"

#include <QRegularExpression>

namespace morvel {
namespace {

using testing::ElementsAre;

class OrderJournal : public EngineTest<TillRig> {
protected:
    void TearDown() override { expectSoundJournal(db); }

    Id addCustomer(const QString& name)
    {
        Customer customer;
        customer.name = name;
        return insertCustomer(services, customer);
    }

    QStringList heads() { return rowsAsText(db, "SELECT Z_NR, BON_ID, BON_NR, KUNDE_NAME FROM Bonkopf ORDER BY ID"); }
    QStringList positions() { return rowsAsText(db, "SELECT BON_ID, ARTIKELTEXT FROM Bonpos ORDER BY ID"); }
};
ON_BOTH_ENGINES(OrderJournal);

TEST_P(OrderJournal, EachOrderOfATableHasAHeadOfItsOwnInEachPeriod)
{
    addLine(7, articleLine("Pils", 1, 4.2));
    addLine(7, articleLine("Brezn", 1, 2));
    endOrderJournal(services, 7);
    endOrderJournal(services, 7);
    expectAllOrNothing(db, [&] { addLine(7, articleLine("Kaffee", 1, 3)); });
    closePeriod();
    TSESignVorgang(till, orderProcess(-1, "Kaffee", 3), 7);

    EXPECT_THAT(heads(), ElementsAre("1|0000000001|7|", "1|0000000002|7|", "2|7|7|"));
    EXPECT_THAT(positions(), ElementsAre("0000000001|Pils", "0000000001|Brezn", "0000000002|Kaffee"));
}

TEST_P(OrderJournal, AClosingEndsTheJournalOfEveryOpenOrderInAFewStatements)
{
    for (const Id order : {7, 8, 9})
        addLine(order, articleLine("Pils " + QString::number(order), 1, 4.2));
    const QStringList statements = statementsOf(db, [&] { closePeriod(); });

    EXPECT_THAT(heads(), ElementsAre("1|0000000001|7|", "1|0000000002|8|", "1|0000000003|9|"));
    EXPECT_THAT(positions(), ElementsAre("0000000001|Pils 7", "0000000002|Pils 8", "0000000003|Pils 9"));
    EXPECT_THAT(rowsAsText(db, "SELECT BON_ID FROM TSE_Transaktionen ORDER BY ID"),
                ElementsAre("0000000001", "0000000002", "0000000003"));
    for (const char* table : {"Bonkopf", "Bonpos", "TSE_Transaktionen"})
        EXPECT_THAT(statements.filter(QRegularExpression(QString("^UPDATE %1 SET BON_ID").arg(table))),
                    testing::SizeIs(1))
            << table;
}

TEST_P(OrderJournal, ALineOnAnOpenHeadTakesThePeriodFromTheHeadAndSignsUnderThatPeriodsDevice)
{
    addLine(7, articleLine("Pils", 1, 4.2));
    closePeriod();
    addLine(7, articleLine("Brezn", 1, 2));
    const QStringList second = statementsOf(db, [&] { addLine(7, articleLine("Kaffee", 1, 3)); });

    // The period, the device and the serial number come with the one read that the booking needs.
    EXPECT_THAT(second.filter(QRegularExpression("^SELECT")), testing::SizeIs(1));
    EXPECT_THAT(rowsAsText(db, "SELECT t.Z_NR, t.BON_ID, s.Z_NR FROM TSE_Transaktionen t "
                               "JOIN Stamm_TSE s ON s.Z_NR = t.Z_NR AND s.TSE_ID = t.TSE_ID ORDER BY t.ID"),
                ElementsAre("1|0000000001|1", "2|7|2", "2|7|2"));
}

TEST_P(OrderJournal, ALineReadsTheDeviceOfThePeriodAsItsGetterDoesWhenThePeriodListsItTwice)
{
    addLine(7, articleLine("Pils", 1, 4.2));
    // The same device once more, after its first row and under a lower number, as a copy of master data may leave it.
    for (const char* table : {"Stamm_TSE", "TSE_Transaktionen"})
        db.execute(QString("UPDATE %1 SET TSE_ID = TSE_ID + 1").arg(table));
    QStringList columns;
    for (const Column& column : tableNamed("Stamm_TSE").columns)
        if (QString(column.name) != "ID" && QString(column.name) != "TSE_ID")
            columns << column.name;
    db.execute(QString("INSERT INTO Stamm_TSE (TSE_ID, %1) SELECT 1, %1 FROM Stamm_TSE").arg(columns.join(", ")));

    addLine(7, articleLine("Brezn", 1, 2));
    EXPECT_THAT(rowsAsText(db, "SELECT TSE_ID FROM TSE_Transaktionen ORDER BY ID"), ElementsAre("2", "1"));
}

TEST_P(OrderJournal, RemovingTheCustomerTouchesOnlyTheOpenOrder)
{
    journalOrderCustomer(till, 7, addCustomer("Früher"), 7.5);
    endOrderJournal(services, 7);
    addLine(7, articleLine("Pils", 1, 4.2));
    journalOrderCustomer(till, 7, addCustomer("Jetzt"), 10);
    EXPECT_EQ(heads().last(), "1|7|7|Jetzt");
    journalOrderCustomerRemoved(till, 7);

    EXPECT_THAT(heads(), ElementsAre("1|0000000001|7|Früher", "1|7|7|"));
    EXPECT_THAT(positions(), ElementsAre("0000000001|K-Rabatt 7,5%", "7|Pils"));
    EXPECT_THAT(tse->signedData,
                ElementsAre("Kundenrabatt: 7.50%", "1;\"Pils\";4.20", "Kundenrabatt: 10.00%", "Löschen Kundenrabatt"));
}

TEST_P(OrderJournal, ALineNumberedLikeItsOrderDoesNotTakeTheDiscountPositionAlong)
{
    journalOrderCustomer(till, 1, addCustomer("Stammgast"), 10);
    ASSERT_EQ(addLine(1, articleLine("Pils", 1, 4.2)).id, 1);
    SaveBon(till, paymentOf(1));
    EXPECT_THAT(positions(), ElementsAre("0000000002|K-Rabatt 10%", "0000000001|Pils"));
}

} // namespace
} // namespace morvel
