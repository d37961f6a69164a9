#pragma once

#include "core/records/floor_plans.h"
#include "register/order_entry/table_map.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace morvel {

class ProgramFolder;
class TouchButton;

/// The font of a level's table keys, made from the standard one.
QFont tableFontOf(const TableFont& stored, QFont font);

/// Gives a table key the level's font and its colour, where the level has one.
void applyLevelFont(TouchButton* key, const Level& level);

/// The level's picture; a null one when it has none or the file is missing.
QPixmap levelPicture(const ProgramFolder& folder, const Level& level);

/// Paints the floor of a level: its colour, or its picture at its natural size or stretched over the area.
void paintLevelFloor(QPainter& painter, const QRect& area, const Level& level, const QPixmap& picture);

/// Pixels per stored twip along one side of a level that was placed on `storedTwips`.
double levelScale(int areaPixels, double storedTwips);

/// One level of the floor plan, with its tables where the editor placed them. Table n's key is named "btn(n)".
class LevelPanel : public QWidget {
    Q_OBJECT

public:
    /// Makes a key for each table that the level has now.
    LevelPanel(const Services& services, Level level, QWidget* parent);

    const Level& level() const { return shownLevel; }
    /// Places, captions and colours the keys as the database has them now.
    void RefreshTischButtons();
    /// Grows the table captions by `scale` over the level's font, as a wide frame grows its keys' captions.
    void setCaptionScale(double scale);

signals:
    void tableTapped(morvel::Id table, const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct TableKey {
        Id number;
        QRectF place;
        TouchButton* key;
    };

    TouchButton* makeKey(Id table);
    void applyCaptionFont(TouchButton* key) const;
    void showTables(const std::vector<PlanTable>& tables);
    void placeKeys();

    const Services& services;
    Level shownLevel;
    QPixmap picture;
    std::vector<TableKey> keys;
    double shownCaptionScale = 1;
};

} // namespace morvel
