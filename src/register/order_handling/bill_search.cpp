#include "register/order_handling/bill_search.h"

#include "core/dates.h"
#include "core/records/operator_code.h"
#include "core/records/staff.h"
#include "core/text_keys.h"
#include "printing/documents/receipt.h"
#include "register/order_entry/bill_printing.h"
#include "register/order_entry/register.h"

namespace morvel {
namespace {

ListedBill readListedBill(const Row& row)
{
    return {.id = row["ID"].integer(),
            .number = row["Rechnungsnr"].text(),
            .day = QDate::fromString(row["Datum"].text().left(10), Qt::ISODate), // far quicker than a local time
            .total = row["Summe"].number(),
            .voided = row["BStorno"].flag()};
}

} // namespace

std::vector<ListedBill> billsOfDays(const Services& services, QDate first, QDate last)
{
    const Id viewer = currentPersonalId(services.session);
    std::vector<ListedBill> bills;
    // Filtered here: with the operator in the query, the database would walk all of that operator's history.
    services.db.forEach("SELECT ID, PersonalID, Rechnungsnr, Datum, Summe, BStorno FROM tbl_bestellungen "
                        "WHERE Datum >= ? AND Datum < ? AND Eingabe = 0 AND Ausgabe = 0",
                        {first.startOfDay(), last.addDays(1).startOfDay()}, [&](const Row& row) {
                            if (viewer == administratorId || viewer == row["PersonalID"].integer())
                                bills.push_back(readListedBill(row));
                        });
    std::ranges::sort(bills, {}, &ListedBill::id);
    return bills;
}

bool BillDetails::stands() const
{
    return std::ranges::any_of(lines, [this](const SoldLine& line) { return canVoid(line); });
}

BillDetails detailsOf(const Services& services, const Bill& bill)
{
    const auto labelled = [&](Text label, const QString& value) {
        return services.texts.GetLangText(label).trimmed() + u' ' + value;
    };
    const QStringList header{
        labelled(Text::FoundBillNumber, bill.number),
        labelled(Text::FoundBillDate, formatDate(bill.date.date())) + u' ' +
            labelled(Text::FoundBillTime, formatTime(bill.date.time())),
        labelled(Text::OperatorLabel, GetPersonalName(services.db, bill.personalId, NameForm::Login)),
        labelled(Text::FoundBillTotal, formatAmount(bill.total)),
        labelled(Text::FoundBillPayment, bill.paymentMethod),
        bill.tableText.simplified()};
    return {bill, LoadBillLines(services.db, bill.id, VoidedLines::Keep), header.join(u'\n')};
}

PrintResult reprintLastBill(Register& reg)
{
    const Id billId = GetLastBestellungID(reg);
    if (billId == 0)
        return {};
    return PrintBon(reg.devices, {billId, LoadRechnungList(reg.db, billId, VoidedLines::Skip)}, Drawer::StaysShut,
                    Copies::None);
}

} // namespace morvel
