#include "closing/table_report.h"

#include "core/db/database.h"
#include "core/records/printer_group.h"

namespace morvel {

std::vector<PlaceFigures> placeFiguresOf(Database& db, const BillSelection& selection, TableGrouping grouping)
{
    const bool byLevel = grouping == TableGrouping::Level;
    const BillCondition selected = conditionFor(selection);
    std::vector<PlaceFigures> places;
    db.forEach(QString("SELECT b.TischMode, b.EbeneID, b.TischID, v.ProdPrice, v.ProdVol, v.Mode "
                       "FROM tbl_bestellungen b JOIN tbl_vwaren v ON v.BonNr = b.ID "
                       "JOIN tbl_personal p ON p.PersonalID = b.PersonalID WHERE ") +
                   selected.sql + (byLevel ? " AND b.EbeneID <> 0" : "") +
                   " ORDER BY b.TischMode, b.EbeneID, b.TischID, v.ID",
               selected.values, [&](const Row& row) {
                   const PlaceFigures place{.kind = row["TischMode"].as<OrderKind>(),
                                            .level = row["EbeneID"].integer(),
                                            .table = byLevel ? 0 : row["TischID"].integer()};
                   if (places.empty() || places.back().kind != place.kind || places.back().level != place.level ||
                       places.back().table != place.table)
                       places.push_back(place);
                   const Bucket line = Bucket::ofLine(row["ProdVol"].number(), row["ProdPrice"].number(), 0);
                   PlaceFigures& figures = places.back();
                   figures.all.add(line);
                   const auto group = row["Mode"].as<PrinterGroup>();
                   if (group == PrinterGroup::Kitchen)
                       figures.food.add(line);
                   else if (group == PrinterGroup::Counter)
                       figures.drinks.add(line);
               });
    return places;
}

} // namespace morvel
