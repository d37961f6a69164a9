// A series of tables: rows and columns of one name and spacing, placed on the level at once.

#include "backoffice/ui/floor_plan_screen.h"

#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/look/marks.h"

#include <QLineEdit>

namespace morvel {

void FloorPlanScreen::createSeries()
{
    const std::optional<int> columns = parseSeriesCount(txtTischSpalte->text());
    const std::optional<int> rows = parseSeriesCount(txtTischZeile->text());
    const std::optional<int> spacing = parseSeriesSpacing(txtTischAbstand->text());
    std::vector<QRectF> places;
    if (columns && rows && spacing)
        places = seriesPlaces(frame, *rows, *columns, *spacing);
    if (places.empty()) {
        // Either a box holds no such number, or the tables would not fit.
        for (QLineEdit* box : {txtTischZeile, txtTischSpalte, txtTischAbstand}) {
            const bool fine = box == txtTischAbstand ? spacing.has_value() : parseSeriesCount(box->text()).has_value();
            if (!fine)
                markWrong(box, "Geben Sie eine ganze Zahl ein.");
            else if (columns && rows && spacing && box != txtTischAbstand)
                markWrong(box, "So viele Tische passen nicht auf die Ebene.");
        }
        return;
    }
    // The tables stored before stay in the database until the series is deleted.
    for (const EditedTable& table : tables)
        delete table.key;
    tables.clear();
    deselect();
    int number = 0;
    for (const QRectF& place : places)
        addTable(place, txtSeriename->text() + " " + QString::number(++number));
    placeKeys();
    cmsSerieSave->setEnabled(true);
}

void FloorPlanScreen::deleteSeries()
{
    if (!hasLevel || level.number == 0)
        return inform(this, services.texts.GetLangText(Text::LevelMissing), {});
    deleteTablesOfLevel(services.db, level.number);
    clearTables();
    cmsSerieSave->setEnabled(false);
}

} // namespace morvel
