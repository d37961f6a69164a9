#include "register/order_handling/saldo.h"

#include "core/db/database.h"
#include "core/db/sql_text.h"
#include "core/db/transaction.h"
#include "core/failure.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/documents/slips.h"
#include "register/order_entry/register.h"
#include "register/order_entry/talons.h"
#include "register/order_handling/slip_list.h"

#include <algorithm>
#include <array>
#include <map>

namespace morvel {
namespace {

constexpr std::array slipGroups{PrinterGroup::Kitchen, PrinterGroup::Counter};

struct Slip {
    qint64 number = 0;
    PrintResult result;
};

/// In the order of their numbers. A group that had nothing to hear is missing.
using Slips = std::map<PrinterGroup, Slip>;

qsizetype CountOpenPrintLines(const std::vector<OrderLine>& lines, PrinterGroup group)
{
    return std::ranges::count_if(
        lines, [group](const OrderLine& line) { return line.group == group && unsentQuantity(line) > 0; });
}

Slips printSlips(Register& reg, const std::vector<OrderLine>& lines)
{
    OrderSlip slip{.tableText = reg.order.caption,
                   .rows = BuildBestellList(reg, lines, reg.order.dblKRabatt, slipListKindOf(reg.settings)),
                   .showsCourses = reg.settings.isOn(setting::GangVisible)};
    Slips printed;
    qint64 number = nextSlipNumber(reg.settings);
    for (const PrinterGroup group : slipGroups) {
        if (CountOpenPrintLines(lines, group) == 0)
            continue;
        const Text title = group == PrinterGroup::Kitchen ? Text::KitchenSlipTitle : Text::CounterSlipTitle;
        slip.title = reg.texts.GetLangText(title) + ' ' + QString::number(number);
        slip.group = group;
        printed[group] = {number++, PrintBestellBon(reg.devices, slip)};
    }
    return printed;
}

/// Only what the slips were made from counts as sent: another register may have booked more since. So each line
/// counts as sent what it held then, or what it holds now if that is less; a line gone meanwhile is left alone.
void markAsSent(Database& db, const std::vector<OrderLine>& lines, const Slips& slips)
{
    std::vector<Id> marked;
    std::map<Id, double> sendable;
    for (const OrderLine& printed : lines) {
        const auto slip = slips.find(printed.group);
        if (unsentQuantity(printed) == 0 || (slip != slips.end() && slip->second.result.refused()))
            continue;
        marked.push_back(printed.id);
        sendable[printed.id] = sendableQuantity(printed);
    }
    const QString now = "CASE WHEN tpPLU = ? THEN 1 ELSE tpProdVol END";
    Transaction transaction(db);
    inKeyLists(marked, [&](const Values& ids) {
        const QString then = numberByKeyMarks(ids.size());
        Values printed;
        for (const Value& id : ids) {
            printed.push_back(id);
            printed.push_back(sendable.contains(id.integer()) ? sendable.at(id.integer()) : 0.0);
        }
        Values values{lineKindCode(LineKind::FreeText)};
        values.insert(values.end(), printed.begin(), printed.end());
        values.push_back(lineKindCode(LineKind::FreeText));
        values.insert(values.end(), printed.begin(), printed.end());
        values.insert(values.end(), ids.begin(), ids.end());
        // Written out twice: the same text runs on both engines, which name the smaller of two values differently.
        db.executeLater("UPDATE tbl_temp SET tpBestellPrint = CASE WHEN " + now + " < CASE ID" + then + " END THEN " +
                            now + " ELSE CASE ID" + then + " END END WHERE ID IN " + keyListMarks(ids.size()),
                        values);
    });
    transaction.commit();
}

/// A waiter who sees only an error cannot tell whether the kitchen is cooking, and sends the order again.
QString whatBecameOf(const Slips& slips)
{
    QString text;
    for (const auto& [group, slip] : slips) {
        text += QString("Der Bestellbon für die %1 wurde %2 gedruckt.\n")
                    .arg(group == PrinterGroup::Kitchen ? "Küche" : "Theke", slip.result.taken() ? "bereits" : "nicht");
    }
    return text;
}

void recordSlips(Register& reg, const std::vector<OrderLine>& lines, const Slips& slips)
{
    try {
        markAsSent(reg.db, lines, slips);
        if (!slips.empty())
            storeSlipNumber(reg.settings, slips.rbegin()->second.number);
    } catch (const Failure& failure) {
        throw Failure(whatBecameOf(slips) + failure.message());
    }
}

void printAllTalons(Register& reg, const Slips& slips)
{
    for (const PrinterGroup group : slipGroups) {
        TalonRun run{.group = group};
        if (slips.contains(group))
            run.slipNumber = slips.at(group).number;
        printTalons(reg, run);
    }
}

QStringList refusingPrinters(const Slips& slips)
{
    QStringList printers;
    for (const auto& [group, slip] : slips) {
        if (slip.result.refused())
            printers << slip.result.printer;
    }
    printers.removeDuplicates();
    return printers;
}

/// The order's lines, and the name of the operator that the slips give.
std::vector<Read> readsOfSaldo(const Register& reg)
{
    std::vector<Read> reads{linesOfOrderRead(reg.order.lngBonID)};
    if (reg.settings.isOn(setting::SaldoBon) && reg.settings.isOn(setting::BedienerName))
        reads.push_back(operatorRead(currentPersonalId(reg.session)));
    return reads;
}

} // namespace

QStringList ProcessSaldo(Register& reg)
{
    const ReadAhead ahead(reg.db, readsOfSaldo(reg));
    const std::vector<OrderLine> lines = linesOfOrder(reg.db, reg.order.lngBonID);
    // Paper comes before the mark: after a crash between the two a slip is repeated rather than lost.
    const Slips slips = reg.settings.isOn(setting::SaldoBon) ? printSlips(reg, lines) : Slips();
    recordSlips(reg, lines, slips);
    if (reg.settings.isOn(setting::SaldoTalon))
        printAllTalons(reg, slips);
    WriteAuswertung(reg, "Saldo drücken: " + reg.order.caption);
    return refusingPrinters(slips);
}

} // namespace morvel
