#include "register/order_entry/table_map.h"

#include "core/records/open_tables.h"
#include "core/records/staff.h"
#include "core/records/table_names.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "register/order_entry/reservations.h"

#include <QHash>

#include <map>

namespace morvel {
namespace {

enum class HeldBy { Nobody, Me, Colleague, OtherRegister, Terminal };

struct Holder {
    HeldBy who = HeldBy::Nobody;
    QString registerId;
    Operator person;
};

/// All open orders and reservations with their holders, read once.
class Occupancy {
public:
    explicit Occupancy(const Services& services) : session(services.session)
    {
        for (OpenTable& row : allOpenTables(services.db)) {
            if (row.isReservation())
                reservations[row.table].push_back(std::move(row));
            else
                orders.insert(row.orderNumber, row);
        }
        for (const Operator& person : allOperators(services.db))
            staff.insert(person.id, person);
    }

    Holder holderOf(Id table) const
    {
        const auto order = orders.find(table);
        if (order == orders.end())
            return {};
        return {whoHolds(*order), order->registerId, staff.value(order->holderPersonalId())};
    }

    std::vector<OpenTable> reservationsOf(Id table) const { return reservations.value(table); }
    bool mayViewAll() const { return staff.value(currentPersonalId(session)).has(Right::ViewAllTables); }

private:
    HeldBy whoHolds(const OpenTable& order) const
    {
        if (order.registerId != session.strKassenID && !order.registerId.isEmpty())
            return order.registerId == "0" ? HeldBy::Terminal : HeldBy::OtherRegister;
        if (order.holder == 0)
            return HeldBy::Nobody;
        return order.holder == currentOperatorCode(session) ? HeldBy::Me : HeldBy::Colleague;
    }

    const Session& session;
    QHash<Id, OpenTable> orders;
    QHash<Id, std::vector<OpenTable>> reservations;
    QHash<Id, Operator> staff;
};

/// The lines under the name of a table that somebody else holds.
QString holderLines(const Holder& holder)
{
    switch (holder.who) {
    case HeldBy::Colleague: return "\n Bediener: " + holder.person.login;
    case HeldBy::OtherRegister: return "\n Kasse: " + holder.registerId;
    case HeldBy::Terminal: return "\nBestellterminal\n Bediener: " + holder.person.login;
    case HeldBy::Nobody:
    case HeldBy::Me: break;
    }
    return {};
}

} // namespace

int colorSetting(const Settings& settings, const SettingKey& key)
{
    return settings.number(key, QString(key.initial).toInt());
}

bool usesFloorPlan(const Settings& settings)
{
    return settings.number(setting::TischFunktion) != 0;
}

std::vector<GridTable> gridTables(const Services& services)
{
    const Settings& settings = services.settings;
    const int elsewhere = colorSetting(settings, setting::TColorOtherKasse);
    const std::map<HeldBy, int> colors{{HeldBy::Nobody, colorSetting(settings, setting::TColorFree)},
                                       {HeldBy::Me, colorSetting(settings, setting::TColorActUser)},
                                       {HeldBy::Colleague, colorSetting(settings, setting::TColorOtherUser)},
                                       {HeldBy::OtherRegister, elsewhere},
                                       {HeldBy::Terminal, elsewhere}};
    const Occupancy occupancy(services);
    const QHash<Id, QString> names = allTableNames(services.db);
    const QDateTime now = services.clock.now();

    std::vector<GridTable> tables;
    for (Id number = 1, last = numberedTableCount(settings); number <= last; ++number) {
        const Holder holder = occupancy.holderOf(number);
        const QString name = names.value(number, QString(" Tisch %1").arg(number));
        tables.push_back({number, name + holderLines(holder), colors.at(holder.who),
                          GetTischReservations(occupancy.reservationsOf(number), now)});
    }
    return tables;
}

std::vector<PlanTable> planTables(const Services& services, Id level)
{
    const Occupancy occupancy(services);
    const int elsewhere = colorSetting(services.settings, setting::TColorOtherUser);
    const bool mayViewAll = occupancy.mayViewAll();

    std::vector<PlanTable> tables;
    for (const PlacedTable& placed : tablesOfLevel(services.db, level)) {
        PlanTable table{placed.number, placed.place, placed.name, placed.color};
        const Holder holder = occupancy.holderOf(placed.number);
        if (holder.who == HeldBy::Me || holder.who == HeldBy::Colleague) {
            table.caption += u'\n' + holder.person.name;
            table.color = holder.person.tableColor ? holder.person.tableColor : placed.color;
        } else if (holder.who != HeldBy::Nobody) {
            table.caption += holderLines(holder);
            table.color = elsewhere;
        }
        table.enabled = mayViewAll || holder.who == HeldBy::Nobody || holder.who == HeldBy::Me;
        tables.push_back(table);
    }
    return tables;
}

std::vector<Read> gridTablesReads()
{
    return {allOpenTablesRead(), allOperatorsRead(), allTableNamesRead()};
}

std::vector<Read> planTablesReads(Id level)
{
    return {allOpenTablesRead(), allOperatorsRead(), tablesOfLevelRead(level)};
}

std::vector<Level> levelsOfOperator(const Services& services)
{
    std::vector<Level> levels = allLevels(services.db);
    std::erase_if(levels, [&](const Level& level) { return !level.isOpenTo(currentPersonalId(services.session)); });
    for (std::size_t index = 1; index < levels.size(); ++index) {
        if (!levels[index].font)
            levels[index].font = levels[index - 1].font;
    }
    return levels;
}

} // namespace morvel
