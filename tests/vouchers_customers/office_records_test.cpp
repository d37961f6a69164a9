#include "core/audit_log.h"
#include "core/records/customers.h"
#include "core/records/voucher_templates.h"
#include "core/setting_keys.h"
#include "support/core/database_checks.h"
#include "support/register/register_rig.h"
#include "vouchers_customers/voucher_import.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const QDateTime noon = QDateTime(QDate(2026, 3, 10), QTime(12, 0));

class OfficeRecords : public EngineTest<RegisterRig> {
protected:
    OfficeRecords() { loadSample(); }

    Id voucher(const QString& number, const QDateTime& created, OperatorCode seller = 0, const QString& customer = {})
    {
        clock.set(created);
        return SaveGutschein(
            services,
            {.number = number, .code = "25" + number, .value = 10, .seller = seller, .customerNumber = customer});
    }

    QStringList numbersFound(const VoucherSearch& search)
    {
        QStringList numbers;
        for (const Voucher& found : SearchGutscheine(db, search, session.strKassenID))
            numbers << found.number;
        return numbers;
    }

    Id bill(Id customerId, const QDateTime& date, double total, const QString& number)
    {
        return db.insert("tbl_bestellungen",
                         {{"KundenID", customerId}, {"Datum", date}, {"Summe", total}, {"Rechnungsnr", number}});
    }
};
ON_BOTH_ENGINES(OfficeRecords);

TEST_P(OfficeRecords, VoucherSearchMatchesWholeNumbersInclusiveDaysAndOperatorsAtAnyRegister)
{
    voucher("A1", noon, operatorCode("1", 3), "10002");
    voucher("B2", noon.addDays(1), operatorCode("2", 3));
    voucher("C3", noon.addDays(2), operatorCode("1", 4), "10002");
    bill(0, noon, 5, "1"); // register 1 has bills; register 2 has none
    db.execute("UPDATE tbl_bestellungen SET KassenID = '7'");
    voucher("D4", noon.addDays(3), operatorCode("7", 3));
    const QDateTime secondDay = noon.addDays(1);

    const std::vector<std::pair<VoucherSearch, QStringList>> cases = {
        {{}, {"A1", "B2", "C3", "D4"}},
        {{.numberOrCode = "a1"}, {"A1"}},
        {{.numberOrCode = "25b2"}, {"B2"}},
        {{.numberOrCode = "A"}, {}},
        {{.numberOrCode = "' OR 1=1 --"}, {}},
        {{.customerNumber = "10002"}, {"A1", "C3"}},
        {{.status = int(VoucherStatus::Redeemed)}, {}},
        {{.created = {secondDay, secondDay}}, {"B2"}},
        {{.created = {secondDay, {}}}, {"B2", "C3", "D4"}},
        {{.created = {{}, secondDay}}, {"A1", "B2"}},
        {{.created = {{}, secondDay.addSecs(-1)}}, {"A1"}},
        {{.sellerId = 3}, {"A1", "D4"}},
        {{.sellerId = 4, .created = {{}, noon}}, {}},
        {{.redeemerId = 3}, {}},
    };
    for (size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(numbersFound(cases[index].first), cases[index].second) << "case " << index;
}

TEST(VoucherFile, KeepsTheLastLineAndDropsOnlyAnEmptyOne)
{
    EXPECT_THAT(linesOfVoucherFile("\xEF\xBB\xBF"
                                   "Nr;Wert\r\n 101 ; 10,00\n102;\"20\";x\r\n;\r\n103;5"),
                ElementsAre(QStringList{"Nr", "Wert"}, QStringList{"101", "10,00"}, QStringList{"102", "\"20\"", "x"},
                            QStringList{"", ""}, QStringList{"103", "5"}));
    EXPECT_THAT(linesOfVoucherFile("1;2\r\n"), ElementsAre(QStringList{"1", "2"}));
    EXPECT_THAT(linesOfVoucherFile("M\xC3\xBCller;5"), ElementsAre(QStringList{"Müller", "5"}));
    EXPECT_THAT(linesOfVoucherFile("M\xFCller;5"), ElementsAre(QStringList{"Müller", "5"}));
    EXPECT_THAT(linesOfVoucherFile(""), IsEmpty());

    const std::vector<QStringList> lines = {{"Nr", "Wert"}, {"101", "10,00"}, {"102"}};
    const std::vector<ImportedVoucher> withHeader = vouchersOfLines(lines, true, 1, 2);
    ASSERT_EQ(withHeader.size(), 2);
    EXPECT_EQ(withHeader[0].line, 2);
    EXPECT_EQ(withHeader[0].value, "10,00");
    EXPECT_EQ(withHeader[1].value, "");
    EXPECT_EQ(vouchersOfLines(lines, false, 2, 0).front().number, "Wert");
    EXPECT_EQ(vouchersOfLines(lines, false, 2, 0).front().value, "");
}

TEST_P(OfficeRecords, ImportNamesEachRefusedRowAndStoresTheOthersAllOrNothing)
{
    Voucher cancelled = *findVoucher(db, voucher("77", noon));
    cancelled.status = VoucherStatus::Cancelled;
    updateVoucher(db, cancelled);
    const std::vector<ImportedVoucher> rows = {{2, "101", "10,50"},    {3, "", "5"},      {4, "102", "zehn"},
                                               {5, "103", "0"},        {6, "104", "-10"}, {7, "2577", "5"},
                                               {8, "105", "1.234,50"}, {9, "101", "20"},  {10, "102", "12"},
                                               {11, "103", "7"},       {12, "102", "3"}};
    EXPECT_THAT(importRefusals(db, rows),
                ElementsAre("", "Zeile 3: Die Nummer fehlt.", "Zeile 4: Der Wert ist keine Zahl.",
                            "Zeile 5: Der Wert muss über 0 liegen.", "Zeile 6: Der Wert muss über 0 liegen.",
                            "Zeile 7: Die Nummer ist schon vergeben.", "",
                            "Zeile 9: Die Nummer steht schon in Zeile 2.", "", "",
                            "Zeile 12: Die Nummer steht schon in Zeile 10."));
    EXPECT_THROW(importVouchers(services, rows), Failure);

    const std::vector<ImportedVoucher> accepted = {rows[0], rows[6], rows[8], rows[9]};
    expectAllOrNothing(db, [&] { EXPECT_EQ(importVouchers(services, accepted), 4); });
    EXPECT_EQ(vouchersMatching(db, "102").at(0).value, 12);
    const Voucher stored = vouchersMatching(db, "105").at(0);
    EXPECT_EQ(stored.code, "105");
    EXPECT_EQ(stored.value, 1234.5);
    EXPECT_EQ(stored.fullValue, 1234.5);
    EXPECT_EQ(stored.status, VoucherStatus::Open);
    EXPECT_EQ(stored.seller, currentOperatorCode(session));
    EXPECT_FALSE(stored.validUntil.isValid());
    EXPECT_THAT(services.audit.actions(), Contains("Gutschein importieren: 105 | Preis: 1.234,50"));
    EXPECT_THAT(importRefusals(db, {rows[0]}), ElementsAre("Zeile 2: Die Nummer ist schon vergeben."));
}

TEST_P(OfficeRecords, CustomerUpdateKeepsEmptiedFieldsButTheRemark)
{
    const Customer before = *findCustomerByNumber(db, "10002");
    updateCustomer(services, before.id, {.street = "Neue Straße 1", .remark = "", .email = "tb@example.org"}, 7.5);
    Customer after = *findCustomer(db, before.id);
    EXPECT_EQ(after.number, "10002");
    EXPECT_EQ(after.name, before.name);
    EXPECT_EQ(after.street, "Neue Straße 1");
    EXPECT_EQ(after.remark, "");
    EXPECT_EQ(after.email, "tb@example.org");
    EXPECT_EQ(after.discountPercent, 7.5);
    EXPECT_EQ(after.birthday, before.birthday);
    EXPECT_THAT(services.audit.actions(), Contains("Kunden ändern: 10002"));

    updateCustomer(services, before.id, {.birthday = QDate(1970, 1, 2)}, std::nullopt);
    after = *findCustomer(db, before.id);
    EXPECT_EQ(after.discountPercent, 7.5);
    EXPECT_EQ(after.birthday, QDate(1970, 1, 2));

    deleteCustomer(db, before.id);
    EXPECT_FALSE(findCustomer(db, before.id));
    const QStringList unchanged = contentOf(db);
    EXPECT_THROW(updateCustomer(services, before.id, {.name = "X"}, 1), Failure);
    EXPECT_EQ(contentOf(db), unchanged);
}

TEST_P(OfficeRecords, CustomerListFindsPartsAndWholePostcodesWithTotalsByStableNumber)
{
    const Customer brandt = *findCustomerByNumber(db, "10002");
    const Customer mueller = *findCustomerByNumber(db, "10003");
    bill(brandt.id, noon, 10.1, "1");
    bill(brandt.id, noon, 20.2, "2");
    db.execute("UPDATE TBL_KUNDEN SET oKID = 99 WHERE oKID = ?", {mueller.id});
    bill(99, noon, 5, "3");
    bill(mueller.id, noon, 1000, "4"); // an ID that is no longer an oKID

    const auto found = [&](const QString& text) {
        QStringList numbers;
        for (const CustomerTotals& row : listCustomers(db, text))
            numbers << QString("%1:%2:%3").arg(row.customer.number).arg(formatAmount(row.revenue)).arg(row.bills);
        return numbers;
    };
    EXPECT_THAT(found(""), ElementsAre("10002:30,30:2", "10004:0,00:0", "10005:0,00:0", "10003:5,00:1"));
    EXPECT_THAT(found("MÜHLEN"), ElementsAre("10002:30,30:2"));
    EXPECT_THAT(found("nüsse"), ElementsAre("10003:5,00:1"));
    EXPECT_THAT(found("12347"), ElementsAre("10004:0,00:0"));
    EXPECT_THAT(found("1234"), IsEmpty());
    EXPECT_THAT(found("%"), IsEmpty());
}

TEST_P(OfficeRecords, CustomerBillsLieWithinBothBoundsInDateOrder)
{
    const Id brandt = findCustomerByNumber(db, "10002")->id;
    bill(brandt, noon.addDays(1), 3, "late");
    bill(brandt, noon, 1, "first");
    bill(brandt, noon, 2, "second");
    bill(brandt + 100, noon, 9, "other");
    const auto numbers = [&](const Period& period) {
        QStringList found;
        for (const CustomerBill& bill : billsOfCustomer(db, brandt, period))
            found << bill.number;
        return found;
    };
    EXPECT_THAT(numbers({}), ElementsAre("first", "second", "late"));
    EXPECT_THAT(numbers({noon, noon}), ElementsAre("first", "second"));
    EXPECT_THAT(numbers({noon.addSecs(1), {}}), ElementsAre("late"));
}

TEST_P(OfficeRecords, TemplatesAreNumberedWithoutLimitAndRefusedOnceDeleted)
{
    db.execute("DELETE FROM TBL_GSVORLAGE");
    EXPECT_EQ(GetNextGutscheinVorlageNr(services), 10000);
    VoucherTemplate copy{.number = 40000, .price = 25, .unlimited = false, .validUntil = "31.12.2026", .text = "Abend"};
    const Id id = saveVoucherTemplate(services, copy, 40000);
    EXPECT_EQ(GetNextGutscheinVorlageNr(services), 40001);
    const VoucherTemplate stored = allVoucherTemplates(db).at(0);
    EXPECT_EQ(stored.id, id);
    EXPECT_EQ(stored.value, 25);
    EXPECT_FALSE(stored.unlimited);
    EXPECT_EQ(stored.validUntil, "31.12.2026");
    EXPECT_TRUE(stored.templateUnlimited);
    EXPECT_THAT(services.audit.actions(), Contains("Einstellungen - neue Gutschein-Vorlage: 40000 speichern"));

    copy.id = id;
    copy.text = "geändert";
    saveVoucherTemplate(services, copy, 40000);
    EXPECT_EQ(allVoucherTemplates(db).at(0).text, "geändert");
    EXPECT_THAT(services.audit.actions(), Contains("Einstellungen - Gutschein-Vorlage: 40000 speichern"));

    deleteVoucherTemplate(db, id);
    const int audits = int(services.audit.actions().size());
    EXPECT_THROW(saveVoucherTemplate(services, copy, 40000), Failure);
    EXPECT_THAT(allVoucherTemplates(db), IsEmpty());
    EXPECT_EQ(services.audit.actions().size(), audits);
}

} // namespace
} // namespace morvel
