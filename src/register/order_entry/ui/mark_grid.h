#pragma once

#include "widgets/lists/touch_list.h"

namespace morvel {

class MarkedRows;
class MarkGridModel;
class Settings;

/// The columns of a `MarkGrid`. The last shows the quantity to pay or the price.
enum class MarkColumn { Mark, Seat, Course, Article, Quantity, Last };

/// "MSFlexDefault", the grid of the checkout and of the move dialog. It shows the rows it is given, toggles a mark on
/// a tap in the first column or on Enter and Space, and sorts the rows on a tap in a heading.
class MarkGrid : public TouchList {
    Q_OBJECT

public:
    enum class Purpose { Pay, Move };

    /// The rows must outlive the grid's last paint.
    MarkGrid(MarkedRows& rows, Purpose purpose, QWidget* parent = nullptr);

    /// Reads font, colours and whether seat and course are shown, and forgets the last sort.
    void load(const Settings& settings);
    /// The rows' type, grown by `scale` over the settings' size, as a wide frame grows it.
    void growType(double scale);
    /// Call it after the rows were filled anew.
    void showNewRows();
    /// Call it after marks or cells were changed; selection and scroll position stay.
    void showChanges();

signals:
    /// The user has toggled the row's mark.
    void markToggled(int row);
    /// Follows `markToggled` when the tap was on the mark.
    void cellTapped(int row, morvel::MarkColumn column);
    void sorted();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void toggle(int row);
    void SortGridByColumn(int column);

    MarkedRows& rows;
    MarkGridModel* cells;
    bool keyIsDown = false; ///< the arrow keys choose rows as a tap does, but must not toggle them
    int textPoints = 0;     ///< of the settings
};

} // namespace morvel
