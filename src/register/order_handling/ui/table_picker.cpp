#include "register/order_handling/ui/table_picker.h"

#include "core/records/floor_plans.h"
#include "core/services.h"
#include "register/order_entry/table_map.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/combos.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int boxHeight = 52;

std::vector<ComboEntry> entriesOf(std::vector<TargetTable> tables, Id own)
{
    std::erase_if(tables, [own](const TargetTable& table) { return table.number == own; });
    return comboEntries(tables, &TargetTable::number, &TargetTable::name);
}

} // namespace

TablePicker::TablePicker(const Services& services, const QString& levelBoxName, const QString& tableBoxName)
    : services(services), levels(makeTouchCombo(levelBoxName)), tables(makeTouchCombo(tableBoxName))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    for (QComboBox* box : {levels, tables}) {
        box->setMinimumHeight(boxHeight);
        column->addWidget(box);
    }
    connect(levels, &QComboBox::currentIndexChanged, this, [this] {
        if (const Id level = currentId(levels); level != 0)
            runAction(this, [&] { FillTischByEbeneCombo(level); });
    });
    connect(tables, &QComboBox::currentIndexChanged, this, [this] { clearMark(tables); });
}

void TablePicker::load(TableOffer offer, Id own)
{
    ownTable = own;
    const bool floorPlans = usesFloorPlan(services.settings);
    offered = offer;
    listedLevel = 0;
    clearMark(tables);
    levels->setVisible(floorPlans);
    tables->setEnabled(!floorPlans);
    fillCombo(levels, comboEntries(allLevels(services.db), &Level::number, &Level::name), "Ebene auswählen");
    fillCombo(tables, entriesOf(numberedTargetTables(services, offer), ownTable), " -- bitte auswählen -- ");
}

Id TablePicker::table() const
{
    return currentId(tables);
}

void TablePicker::markTable(const QColor& colour)
{
    markWith(tables, colour);
}

void TablePicker::FillTischByEbeneCombo(Id level)
{
    fillCombo(tables, entriesOf(targetTablesOfLevel(services, level, offered), ownTable), "Tisch auswählen");
    listedLevel = level;
    tables->setEnabled(true);
}

} // namespace morvel
