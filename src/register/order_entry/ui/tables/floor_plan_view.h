#pragma once

#include "core/records/floor_plans.h"
#include "register/order_entry/ui/frame_geometry.h"

#include <QWidget>

#include <vector>

class QLabel;

namespace morvel {

class LevelPanel;
class TouchButton;
struct Services;

/// The table view of the floor plan: one level at a time, and a key for each level that the operator may use.
class FloorPlanView : public QWidget {
    Q_OBJECT

public:
    FloorPlanView(const Services& services, QWidget* parent);

    /// Builds the logged-in operator's levels anew and shows the first.
    void LoadEbenen();
    void arrange(const FrameGeometry& frame);
    /// Recolours the level shown.
    void refresh();
    /// Null for an operator without a level.
    const Level* shownLevel() const;

signals:
    void levelChanged();
    /// A table of the level shown.
    void tableTapped(morvel::Id table, const QString& caption);

private:
    void clear();
    void BuildEbene(const Level& level);
    void showLevel(std::size_t index);
    void placeLevels();
    void sizeLevelKey(TouchButton* key) const;

    const Services& services;
    QWidget* FrameBtnEbene;
    QLabel* lblNoLevel;
    std::vector<TouchButton*> btnEbene;
    std::vector<LevelPanel*> FrameTischEbene;
    std::size_t intEbeneIndex = 0;
    QRect planArea;
    double captionGrowth = 1; ///< of the captions, as the frame's width gives it
};

} // namespace morvel
