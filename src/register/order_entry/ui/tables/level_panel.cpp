#include "register/order_entry/ui/tables/level_panel.h"

#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/painting.h"
#include "widgets/look/twips.h"

#include <QPainter>
#include <QPainterPath>

namespace morvel {
namespace {

QFont fontOf(const TableFont& stored, QFont font)
{
    if (!stored.family.isEmpty())
        font.setFamily(stored.family);
    if (stored.pointSize > 0)
        font.setPointSizeF(stored.pointSize);
    font.setBold(stored.bold);
    font.setItalic(stored.italic);
    font.setStrikeOut(stored.strikeOut);
    font.setUnderline(stored.underline);
    return font;
}

/// Pixels per twip of the editor along one side.
double scaleOf(int panelPixels, double editorTwips)
{
    return editorTwips > 0 ? panelPixels / editorTwips : 1.0 / twipsPerPixel;
}

} // namespace

LevelPanel::LevelPanel(const Services& services, Level level, QWidget* parent)
    : QWidget(parent), services(services), shownLevel(std::move(level))
{
    if (!shownLevel.picture.isEmpty())
        picture.load(services.folder.path(shownLevel.picture));
    const std::vector<PlanTable> tables = planTables(services, shownLevel.number);
    for (const PlanTable& table : tables)
        keys.push_back({table.number, table.place, makeKey(table.number)});
    showTables(tables);
}

TouchButton* LevelPanel::makeKey(Id table)
{
    auto* key = new TouchButton(QString("btn(%1)").arg(table), {}, this);
    if (shownLevel.font) {
        key->setFont(fontOf(*shownLevel.font, key->font()));
        key->setTextColour(colourFromNumber(shownLevel.font->color));
    }
    connect(key, &TouchButton::clicked, this, [this, table, key] { emit tableTapped(table, key->text()); });
    return key;
}

void LevelPanel::RefreshTischButtons()
{
    showTables(planTables(services, shownLevel.number));
}

void LevelPanel::showTables(const std::vector<PlanTable>& tables)
{
    for (TableKey& entry : keys) {
        const auto table = std::ranges::find(tables, entry.number, &PlanTable::number);
        entry.key->setVisible(table != tables.end());
        if (table == tables.end())
            continue;
        entry.place = table->place;
        entry.key->setText(table->caption);
        entry.key->setFace(table->color ? colourFromNumber(*table->color) : QColor());
        entry.key->setEnabled(table->enabled);
    }
    placeKeys();
}

void LevelPanel::placeKeys()
{
    const double dblEbeneScaleX = scaleOf(width(), shownLevel.size.width());
    const double dblEbeneScaleY = scaleOf(height(), shownLevel.size.height());
    const QTransform toPanel = QTransform::fromScale(dblEbeneScaleX, dblEbeneScaleY);
    for (const TableKey& entry : keys)
        entry.key->setGeometry(toPanel.mapRect(entry.place).toRect());
}

void LevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (shownLevel.picture.isEmpty()) {
        const QColor floor = shownLevel.color ? colourFromNumber(*shownLevel.color) : colours::silver;
        return paintRounded(painter, rect(), floor, blend(floor, colours::black, 0.16), cardRadius);
    }
    QPainterPath outline;
    outline.addRoundedRect(rect(), cardRadius, cardRadius);
    painter.setClipPath(outline);
    painter.fillRect(rect(), colours::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(shownLevel.stretchPicture ? rect() : picture.rect(), picture);
}

void LevelPanel::resizeEvent(QResizeEvent*)
{
    placeKeys();
}

} // namespace morvel
