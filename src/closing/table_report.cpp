#include "closing/table_report.h"

#include "core/db/database.h"
#include "core/records/printer_group.h"

#include <algorithm>

namespace morvel {

std::vector<PlaceFigures> placeFiguresOf(Database& db, const BillSelection& selection, TableGrouping grouping)
{
    const bool byLevel = grouping == TableGrouping::Level;
    const BillCondition selected = conditionFor(selection);
    const auto readLines = [&](bool oneByOne) {
        return db.list(QString("SELECT b.TischMode, b.EbeneID, %1 AS TischID, v.ProdPrice, v.ProdVol, v.Mode, "
                               "COUNT(*) AS Lines, %2 AS HalfUnits FROM tbl_bestellungen b "
                               "JOIN tbl_vwaren v ON v.BonNr = b.ID JOIN tbl_personal p ON p.PersonalID = b.PersonalID "
                               "WHERE ")
                               .arg(byLevel ? "0" : "MIN(b.TischID)", halfUnitLines) +
                           selected.sql + (byLevel ? " AND b.EbeneID <> 0" : "") +
                           " GROUP BY b.TischMode, b.EbeneID, " + (byLevel ? "" : "b.TischID, ") +
                           "v.ProdPrice, v.ProdVol, v.Mode" + (oneByOne ? ", b.TischID, v.ID" : "") +
                           " ORDER BY b.TischMode, b.EbeneID, MIN(b.TischID), MIN(v.ID)",
                       selected.values, [](const Row& row) { return row; });
    };
    std::vector<Row> lines = readLines(false);
    if (std::ranges::any_of(lines, [](const Row& group) { return group["HalfUnits"].integer() != 0; }))
        lines = readLines(true);
    std::vector<PlaceFigures> places;
    for (const Row& row : lines) {
        const PlaceFigures place{.kind = row["TischMode"].as<OrderKind>(),
                                 .level = row["EbeneID"].integer(),
                                 .table = row["TischID"].integer()};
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
    }
    return places;
}

} // namespace morvel
