#include "register/order_entry/ui/tables/level_panel.h"

#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/painting.h"
#include "widgets/look/twips.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace morvel {
QFont tableFontOf(const TableFont& stored, QFont font)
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

void applyLevelFont(TouchButton* key, const Level& level)
{
    if (!level.font)
        return;
    key->setFont(tableFontOf(*level.font, key->font()));
    key->setTextColour(colourFromNumber(level.font->color));
}

QPixmap levelPicture(const ProgramFolder& folder, const Level& level)
{
    QPixmap picture;
    if (!level.picture.isEmpty())
        picture.load(folder.path(level.picture));
    return picture;
}

void paintLevelFloor(QPainter& painter, const QRect& area, const Level& level, const QPixmap& picture)
{
    if (level.picture.isEmpty()) {
        const QColor floor = level.color ? colourFromNumber(*level.color) : colours::silver;
        return paintRounded(painter, area, floor, blend(floor, colours::black, 0.16), cardRadius);
    }
    QPainterPath outline;
    outline.addRoundedRect(area, cardRadius, cardRadius);
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(area, colours::white);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(level.stretchPicture ? area : picture.rect().translated(area.topLeft()), picture);
    painter.restore();
}

double levelScale(int areaPixels, double storedTwips)
{
    return storedTwips > 0 ? areaPixels / storedTwips : 1.0 / twipsPerPixel;
}

LevelPanel::LevelPanel(const Services& services, Level level, QWidget* parent)
    : QWidget(parent), services(services), shownLevel(std::move(level))
{
    picture = levelPicture(services.folder, shownLevel);
    const std::vector<PlanTable> tables = planTables(services, shownLevel.number);
    for (const PlanTable& table : tables)
        keys.push_back({table.number, table.place, makeKey(table.number)});
    showTables(tables);
}

TouchButton* LevelPanel::makeKey(Id table)
{
    auto* key = new TouchButton(QString("btn(%1)").arg(table), {}, this);
    applyCaptionFont(key);
    connect(key, &TouchButton::clicked, this, [this, table, key] { emit tableTapped(table, key->text()); });
    return key;
}

void LevelPanel::applyCaptionFont(TouchButton* key) const
{
    QFont caption = shownLevel.font ? tableFontOf(*shownLevel.font, font()) : font();
    caption.setPointSizeF(caption.pointSizeF() * shownCaptionScale);
    key->setFont(caption);
    if (shownLevel.font)
        key->setTextColour(colourFromNumber(shownLevel.font->color));
}

void LevelPanel::setCaptionScale(double scale)
{
    if (std::exchange(shownCaptionScale, scale) == scale)
        return;
    for (const TableKey& entry : keys)
        applyCaptionFont(entry.key);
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
    const double dblEbeneScaleX = levelScale(width(), shownLevel.size.width());
    const double dblEbeneScaleY = levelScale(height(), shownLevel.size.height());
    const QTransform toPanel = QTransform::fromScale(dblEbeneScaleX, dblEbeneScaleY);
    for (const TableKey& entry : keys)
        entry.key->setGeometry(toPanel.mapRect(entry.place).toRect());
}

void LevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintLevelFloor(painter, rect(), shownLevel, picture);
}

void LevelPanel::resizeEvent(QResizeEvent*)
{
    placeKeys();
}

} // namespace morvel
