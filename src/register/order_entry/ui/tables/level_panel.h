#pragma once

#include "core/records/floor_plans.h"
#include "register/order_entry/table_map.h"

#include <QPixmap>
#include <QWidget>

#include <vector>

namespace morvel {

class TouchButton;

/// One level of the floor plan, with its tables where the editor placed them. Table n's key is named "btn(n)".
class LevelPanel : public QWidget {
    Q_OBJECT

public:
    /// Makes a key for each table that the level has now.
    LevelPanel(const Services& services, Level level, QWidget* parent);

    const Level& level() const { return shownLevel; }
    /// Places, captions and colours the keys as the database has them now.
    void RefreshTischButtons();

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
    void showTables(const std::vector<PlanTable>& tables);
    void placeKeys();

    const Services& services;
    Level shownLevel;
    QPixmap picture;
    std::vector<TableKey> keys;
};

} // namespace morvel
