#include "closing/table_report.h"

#include "closing/revenue/cells_alike.h"

#include "core/db/database.h"
#include "core/db/dialect.h"
#include "core/failure.h"
#include "core/records/printer_group.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace morvel {
namespace {

/// Lines alike of a place: its kind, level and table, then the price, the quantity and the group of the line.
struct LineKey {
    qint64 kind, level, table;
    double price, quantity;
    qint64 group;
    bool operator==(const LineKey&) const = default;
    auto tied() const { return std::tie(kind, level, table, price, quantity, group); }
};

struct LineKeyHash {
    std::size_t operator()(const LineKey& key) const
    {
        return hashOfAll(key.kind, key.level, key.table, key.price, key.quantity, key.group);
    }
};

/// Reads the lines as they come and sums those alike of a place, unless one has a half unit, whose order counts; then
/// hands the sums to `add` by place, as the statement orders them. False, and nothing handed, for a half unit.
bool sumsLinesAlike(Database& db, const QString& linesSelected, const Values& values, bool byLevel,
                    const std::function<void(const Row&)>& add)
{
    std::unordered_map<LineKey, qint64, LineKeyHash> alike;
    bool halfUnit = false;
    db.forEachCells("SELECT b.TischMode, b.EbeneID, b.TischID, v.ProdPrice, v.ProdVol, v.Mode" + linesSelected, values,
                    [&](const Cells& line) {
                        if (halfUnit)
                            return;
                        const double quantity = line.number(4);
                        halfUnit = hasHalfUnit(quantity);
                        if (!halfUnit)
                            ++alike[{line.integer(0), line.integer(1), byLevel ? 0 : line.integer(2), line.number(3),
                                     quantity, line.integer(5)}];
                    });
    if (halfUnit)
        return false;
    std::vector<std::pair<LineKey, qint64>> sorted(alike.begin(), alike.end());
    std::ranges::sort(sorted, [](const auto& one, const auto& other) { return one.first.tied() < other.first.tied(); });
    const auto names = std::make_shared<const Row::Names>(
        Row::Names{"TischMode", "EbeneID", "TischID", "ProdPrice", "ProdVol", "Mode", "Lines"});
    for (const auto& [key, count] : sorted)
        add(Row(names, {Value(key.kind), Value(key.level), Value(key.table), Value(key.price), Value(key.quantity),
                        Value(key.group), Value(count)}));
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
        const PlansForValues planned(db);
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
