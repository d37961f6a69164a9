#pragma once

#include "register/order_entry/order_listing.h"
#include "widgets/lists/touch_list.h"

#include <QRegion>

#include <functional>

namespace morvel {

class Language;
class OrderTableModel;

/// The table "LvWare": draws the rows of an order. Its columns have fixed widths, so no row is ever measured that
/// is not on the screen.
class OrderTable : public TouchList {
    Q_OBJECT

public:
    explicit OrderTable(const Language& texts, QWidget* parent = nullptr);

    const OrderListing& listing() const;
    /// Lets `change` work on the rows; none is selected afterwards.
    void change(const std::function<void(OrderListing&)>& change);

    void showPlacement(bool seats, bool courses);
    /// Drops the column that shows which lines have been sent.
    void hideSentMarks();
    /// By how much columns and rows have grown with the screen.
    void setScale(double scale);

    /// Lays out without repainting the rows above those just added.
    void doItemsLayout() override;

    /// The pixels of the viewport being painted; empty outside a paint.
    const QRegion& dirtyRegion() const { return dirty; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    /// Gives each text row from `from` on the height that shows its text whole, and the others the normal height; the
    /// rows above keep theirs and are not measured.
    void fitTextRows(int from = 0);
    /// Where the scroll mark goes; empty while all rows fit.
    QRectF scrollMark() const;
    /// Asks to paint the scroll mark where it has moved.
    void updateScrollMark();

    OrderTableModel* rows;
    int addedFrom = -1; ///< while laying out after rows were added below the others
    QRect markPainted;  ///< the pixels of the scroll mark last painted
    QRegion dirty;
};

} // namespace morvel
