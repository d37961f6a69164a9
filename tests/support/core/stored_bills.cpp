#include "support/core/stored_bills.h"

#include "core/services.h"

#include <algorithm>

namespace morvel {
namespace {

bool isRule(const ReportRow& row)
{
    return row.look == ReportRow::Look::Rule || row.look == ReportRow::Look::DoubleRule;
}

} // namespace

void storeBill(const Services& services, const StoredBill& bill)
{
    const QString kind = bill.kind;
    const QDateTime date = bill.date.isValid() ? bill.date : services.clock.now().addSecs(-60);
    const Id id = services.db.insert("tbl_bestellungen", {{"Datum", date},
                                                          {"PersonalID", bill.personalId},
                                                          {"Artikel", kind},
                                                          {"Eingabe", kind == u"Einlage"},
                                                          {"Ausgabe", kind == u"Entnahme"},
                                                          {"Cashmode", bill.method},
                                                          {"CASHNr", QString(bill.method) == u"Bar"},
                                                          {"Trinkgeld", bill.tip},
                                                          {"GastMenge", bill.guests}});
    for (const StoredLine& line : bill.lines) {
        services.db.insert("tbl_vwaren", {{"BonNr", id},
                                          {"PLU", line.plu},
                                          {"ProdName", line.name},
                                          {"ProdVol", line.quantity},
                                          {"ProdPrice", line.price},
                                          {"ProdTax", line.rate},
                                          {"CatID", line.category},
                                          {"StornoID", line.voidReason},
                                          {"Mode", line.mode},
                                          {"Storno", line.voidedLater},
                                          {"Date", date},
                                          {"KellnerID", bill.personalId}});
    }
}

QStringList wordsOf(const ReportRows& report)
{
    QStringList words;
    for (const ReportRow& row : report) {
        const QString label = (row.category + u' ' + row.label).simplified();
        if (!isRule(row) && !label.isEmpty())
            words << (row.value.isEmpty() ? label : label + u'|' + row.value.simplified());
    }
    return words;
}

QStringList sectionOf(const ReportRows& report, const QString& heading)
{
    const auto title = std::ranges::find(report, heading, [](const ReportRow& row) { return row.label.trimmed(); });
    if (title == report.end())
        return {"no such section"};
    return wordsOf({title + 2, std::find_if(title + 2, report.end(), isRule)});
}

} // namespace morvel
