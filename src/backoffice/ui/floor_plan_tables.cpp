// Editing the tables of the current level: adding, dragging, sizing, naming, colouring and storing them.

#include "backoffice/ui/floor_plan_screen.h"

#include "core/services.h"
#include "core/text_keys.h"
#include "register/order_entry/ui/tables/level_panel.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/look/colours.h"
#include "widgets/look/twips.h"
#include "widgets/office/form_card.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace morvel {

void FloorPlanScreen::LoadEbeneTische(Id number)
{
    clearTables();
    frame = level.size.isEmpty() ? QSizeF(pbKopf->size() * twipsPerPixel) : level.size;
    for (const PlacedTable& stored : tablesOfLevel(services.db, number)) {
        EditedTable& table = addTable(stored.place, stored.name);
        table.number = stored.number;
        table.color = stored.color;
        if (stored.color)
            table.key->setFace(colourFromNumber(*stored.color));
    }
    fitToArea();
}

FloorPlanScreen::EditedTable& FloorPlanScreen::addTable(const QRectF& place, const QString& name)
{
    auto* button = new TouchButton(QString("btn(%1)").arg(tables.size()), name, pbKopf);
    applyFont(button);
    button->installEventFilter(this);
    button->show();
    button->raise();
    tables.push_back({button, 0, place, std::nullopt});
    return tables.back();
}

void FloorPlanScreen::applyFont(TouchButton* button) const
{
    // The register gives a level without a font that of the level before it.
    Level shown = level;
    const auto place = std::ranges::find(levels, level.number, &Level::number);
    for (auto before = place; !shown.font && before != levels.begin() && level.number != 0;)
        shown.font = (--before)->font;
    applyLevelFont(button, shown);
}

void FloorPlanScreen::clearTables()
{
    deselect();
    for (const EditedTable& table : tables)
        delete table.key;
    tables.clear();
    removed.clear();
}

void FloorPlanScreen::fitToArea()
{
    const QSizeF area = QSizeF(pbKopf->size()) * twipsPerPixel;
    if (area.isEmpty())
        return;
    if (!frame.isEmpty() && frame != area) {
        const QTransform rescale = QTransform::fromScale(area.width() / frame.width(), area.height() / frame.height());
        for (EditedTable& table : tables)
            table.place = rescale.mapRect(table.place);
    }
    frame = area;
    placeKeys();
}

void FloorPlanScreen::placeKeys()
{
    const QTransform toPixels = QTransform::fromScale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    for (const EditedTable& table : tables)
        table.key->setGeometry(toPixels.mapRect(table.place).toRect());
    pbKopf->setHandles(selected >= 0 ? tables[selected].key->geometry() : QRect());
}

void FloorPlanScreen::addSingleTable()
{
    if (!hasLevel)
        return inform(this, services.texts.GetLangText(Text::LevelMissing), {});
    addTable({QPointF(0, 0), newTableSize}, {});
    deselect();
    placeKeys();
    txtTischName->clear();
    showProperties(false);
    showTableTools(pbTischDetails);
    selectTable(int(tables.size()) - 1);
}

void FloorPlanScreen::selectTable(int index)
{
    deselect();
    selected = index;
    EditedTable& table = tables[index];
    table.key->setCursor(Qt::SizeAllCursor);
    table.key->raise();
    txtTischName->setText(table.key->text());
    showProperties(false);
    showTableTools(pbTischDetails);
    txtTischName->setFocus();
    cmdTFarbe->setFace(table.color ? colourFromNumber(*table.color) : QColor());
    placeKeys();
}

void FloorPlanScreen::deselect()
{
    for (const EditedTable& table : tables)
        table.key->unsetCursor();
    selected = -1;
    pressed = false;
    pbKopf->setHandles({});
}

bool FloorPlanScreen::eventFilter(QObject* watched, QEvent* event)
{
    const auto table = std::ranges::find(tables, watched, &EditedTable::key);
    if (table == tables.end())
        return OfficeScreen::eventFilter(watched, event);
    const int index = int(table - tables.begin());
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (index != selected)
            selectTable(index);
        pressed = true;
        pressedAt = mouse->position().toPoint();
        return true;
    case QEvent::MouseMove:
        if (pressed && index == selected) {
            const QPointF offset = QPointF(mouse->position().toPoint() - pressedAt) * twipsPerPixel;
            table->place.moveTopLeft(draggedTo(table->place, offset, frame));
            placeKeys();
        }
        return true;
    case QEvent::MouseButtonRelease: pressed = false; return true;
    case QEvent::MouseButtonDblClick: return true;
    default: return OfficeScreen::eventFilter(watched, event);
    }
}

void FloorPlanScreen::stepSize(SizeChange change)
{
    if (selected < 0) {
        Timer1.stop();
        return;
    }
    tables[selected].place = resized(tables[selected].place, change, frame);
    placeKeys();
}

void FloorPlanScreen::chooseTableColour(TouchButton* colourKey)
{
    const std::optional<QColor> chosen = ChooseColorDialog(this, colourKey->face());
    if (!chosen)
        return;
    colourKey->setFace(*chosen);
    for (EditedTable& table : tables) {
        table.color = int(colourNumber(*chosen));
        table.key->setFace(*chosen);
    }
}

void FloorPlanScreen::chooseTableFont(bool scalableOnly)
{
    QFont shown = tables.empty() ? font() : tables.front().key->font();
    const QColor ink = level.font ? colourFromNumber(level.font->color) : QColor(Qt::black);
    const std::optional<FontChoice> chosen = ChooseFontDialog(this, {shown, ink, scalableOnly});
    if (!chosen)
        return;
    level.font = TableFont{chosen->font.family(),
                           chosen->font.pointSizeF(),
                           chosen->font.bold(),
                           chosen->font.italic(),
                           chosen->font.strikeOut(),
                           chosen->font.underline(),
                           int(colourNumber(chosen->colour))};
    for (const EditedTable& table : tables)
        applyFont(table.key);
}

void FloorPlanScreen::removeTable()
{
    if (selected < 0)
        return;
    const int index = selected;
    deselect();
    if (tables[index].number != 0)
        removed.push_back(tables[index].number);
    delete tables[index].key;
    tables.erase(tables.begin() + index);
    placeKeys();
}

void FloorPlanScreen::saveTables()
{
    if (!hasLevel || level.number == 0)
        return;
    const bool unnamed = std::ranges::any_of(tables, [](const EditedTable& t) { return t.key->text().isEmpty(); });
    if (unnamed)
        return inform(this,
                      services.texts.GetLangText(Text::TableNameMissingLine1) + "\n" +
                          services.texts.GetLangText(Text::TableNameMissingLine2),
                      {}, MessageIcon::Warning);
    if (!levelNameGiven())
        return;

    Level edited = levelFromControls();
    edited.size = QSizeF(std::round(frame.width()), std::round(frame.height()));
    std::vector<PlacedTable> toStore;
    for (const EditedTable& table : tables) {
        const QRectF& place = table.place;
        toStore.push_back({table.number, edited.number, table.key->text(), table.color,
                           QRectF(std::round(place.left()), std::round(place.top()), std::round(place.width()),
                                  std::round(place.height()))});
    }
    const std::vector<PlacedTable> stored = saveLevelWithTables(services.db, edited, toStore, removed);
    removed.clear();
    for (size_t index = 0; index < stored.size(); ++index)
        tables[index].number = stored[index].number;
    level = edited;
    levels = allLevels(services.db);
    buildLevelKeys();
    deselect();
    showTableTools(pbTischSerie->isVisible() ? pbTischSerie : pbTischDetails);
    inform(this, QString("Ebene '%1': %2 Tische.").arg(level.name).arg(countTablesOfLevel(services.db, level.number)),
           {});
}

} // namespace morvel
