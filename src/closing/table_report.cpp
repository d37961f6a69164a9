#include "closing/table_report.h"

#include "core/db/database.h"
#include "core/db/dialect.h"
#include "core/records/printer_group.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace morvel {
namespace {

/// Reads the lines as they come and sums those alike of a place, unless one has a half unit, whose order counts; then
/// hands the sums to `add` by place, as the statement orders them. False, and nothing handed, for a half unit.
bool sumsLinesAlike(Database& db, const QString& linesSelected, const Values& values, bool byLevel,
                    const std::function<void(const Row&)>& add)
{
    using Key = std::tuple<qint64, qint64, qint64, double, double, qint64>; // place, price, quantity, group
    std::map<Key, qint64> alike;
    bool halfUnit = false;
    db.forEach("SELECT b.TischMode, b.EbeneID, b.TischID, v.ProdPrice, v.ProdVol, v.Mode" + linesSelected, values,
               [&](const Row& line) {
                   const double quantity = line.at(4).number();
                   halfUnit = halfUnit || hasHalfUnit(quantity);
                   if (!halfUnit)
                       ++alike[{line.at(0).integer(), line.at(1).integer(), byLevel ? 0 : line.at(2).integer(),
                                line.at(3).number(), quantity, line.at(5).integer()}];
               });
    if (halfUnit)
        return false;
    const auto names = std::make_shared<const Row::Names>(
        Row::Names{"TischMode", "EbeneID", "TischID", "ProdPrice", "ProdVol", "Mode", "Lines"});
    for (const auto& [key, count] : alike) {
        const auto& [kind, level, table, price, quantity, group] = key;
        add(Row(names,
                {Value(kind), Value(level), Value(table), Value(price), Value(quantity), Value(group), Value(count)}));
    }
    return true;
}

} // namespace

std::vector<PlaceFigures> placeFiguresOf(Database& db, const BillSelection& selection, TableGrouping grouping)
{
    const bool byLevel = grouping == TableGrouping::Level;
    const BillCondition selected = conditionFor(selection);
    std::vector<PlaceFigures> places;
    const auto add = [&](const Row& row) {
        const PlaceFigures place{.kind = row["TischMode"].as<OrderKind>(),
                                 .level = row["EbeneID"].integer(),
                                 .table = byLevel ? 0 : row["TischID"].integer()};
        if (places.empty() || places.back().kind != place.kind || places.back().level != place.level ||
            places.back().table != place.table)
            places.push_back(place);
        const Bucket line = Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), 0)
                                .times(static_cast<int>(row["Lines"].integer()));
        PlaceFigures& figures = places.back();
        figures.all.add(line);
        const auto group = row["Mode"].as<PrinterGroup>();
        if (group == PrinterGroup::Kitchen)
            figures.food.add(line);
        else if (group == PrinterGroup::Counter)
            figures.drinks.add(line);
    };
    const QString linesSelected = QString(" FROM tbl_bestellungen b JOIN tbl_vwaren v ON v.BonNr = b.ID "
                                          "JOIN tbl_personal p ON p.PersonalID = b.PersonalID WHERE ") +
                                  selected.sql + (byLevel ? " AND b.EbeneID <> 0" : "");
    const bool alike = !LinesOneByOne::held();
    if (alike && db.dialect().sumsGroups()) {
        // Lines alike of a place are summed in the statement, where no half unit makes their order count.
        const QString place = byLevel ? "b.TischMode, b.EbeneID" : "b.TischMode, b.EbeneID, b.TischID";
        const std::vector<Row> groups =
            db.list(QString("SELECT %1, v.ProdPrice, v.ProdVol, v.Mode, COUNT(*) AS Lines, %2 AS HalfUnits")
                            .arg(place, halfUnitLines) +
                        linesSelected + " GROUP BY " + place + ", v.ProdPrice, v.ProdVol, v.Mode ORDER BY " + place,
                    selected.values, [](const Row& row) { return row; });
        if (std::ranges::none_of(groups, [](const Row& group) { return group["HalfUnits"].integer() != 0; })) {
            std::ranges::for_each(groups, add);
            return places;
        }
        places.clear();
    } else if (alike && sumsLinesAlike(db, linesSelected, selected.values, byLevel, add)) {
        return places;
    }
    // Line by line, through a server's cursor.
    db.forEachOfMany("SELECT b.TischMode, b.EbeneID, b.TischID, v.ProdPrice, v.ProdVol, v.Mode, 1 AS Lines" +
                         linesSelected + " ORDER BY b.TischMode, b.EbeneID, b.TischID, v.ID",
                     selected.values, add);
    return places;
}

} // namespace morvel
