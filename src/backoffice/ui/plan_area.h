#pragma once

#include "core/records/floor_plans.h"

#include <QPixmap>
#include <QWidget>

namespace morvel {

/// `pbKopf`: the level as the register shows it, with the tables that are being placed on it.
class PlanArea : public QWidget {
    Q_OBJECT

public:
    explicit PlanArea(QWidget* parent = nullptr);

    void showLevel(const Level& level, QPixmap picture);
    /// The eight grab handles go around this place, in pixels; an empty one hides them.
    void setHandles(const QRect& table);

signals:
    void emptyPlaceTapped();
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Level shown;
    QPixmap picture;
    QWidget* handles; ///< above the tables, and passes taps through
};

} // namespace morvel
