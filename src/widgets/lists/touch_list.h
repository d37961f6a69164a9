#pragma once

#include "widgets/lists/table_model.h"

#include <QTableView>

#include <algorithm>
#include <optional>

namespace morvel {

/// Whether a tap on a list's header sorts it, and which way the first tap sorts; the next tap sorts the other way.
enum class Sorting { None, FirstAscending, FirstDescending };

/// A list with columns and rows high enough for a finger. Dragging scrolls it; a row is selected
/// when the finger lifts without having dragged. Most screens use it as a `RowList`.
class TouchList : public QTableView {
    Q_OBJECT

public:
    explicit TouchList(const QString& name, QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* newModel) override;
    /// The model, for code that only needs its texts; null for a model of another kind.
    TableModelBase* table() const;

    /// Each list declares here whether its headers sort it, and which way first.
    void setSorting(Sorting sorting);
    /// Makes dragging move the row instead of scrolling (`MoveListViewItem`).
    void setRowsMovable(bool on) { rowsMovable = on; }
    /// Makes a tap beside a row's check box tick the row too.
    void setTapTicks(bool on) { tapTicks = on; }
    /// Without it, rows grow with the font.
    void setRowPixels(int height);
    /// Gives each column its designed share of the list's width, `twips[i]` of `whole`, as far as its heading and its
    /// cells allow.
    void setDesignedWidths(std::vector<int> twips, int whole);
    /// Makes the columns as wide as those of `above` and scrolls sideways with it, as a totals row under a list.
    void followColumnsOf(const TouchList& above);

    /// The selected row; -1 for none.
    int selectedRow() const;
    /// Selects a row and scrolls to it; a row that doesn't exist clears the selection.
    void setSelectedRow(int row);

signals:
    /// The user tapped a cell or moved the selection with the keyboard. Not sent for `setSelectedRow`.
    void rowChosen(int row, int column);
    void rowDoubleClicked(int row);
    void rowDragged(int from, int to);
    /// The selection changed, by whomever; -1 for none.
    void selectedRowChanged(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    /// A finger on the list.
    struct Touch {
        QPoint start;
        QPoint scrolledTo;
        bool second = false; ///< of a double tap
        bool dragging = false;
    };

    void tap(const QPoint& point, bool second);
    void drop(const QPoint& from, const QPoint& to);
    void measureColumns();
    void spreadColumns();
    void spreadDesignedColumns();
    int headingWidth(int column) const;
    void fitRows();

    std::optional<Touch> touch;
    std::vector<int> contentWidths;
    std::vector<int> designedTwips;
    int designedWhole = 0;
    const TouchList* leader = nullptr;
    std::vector<const TouchList*> followers; ///< rows that follow this list's columns
    int rowPixels = 0;
    bool rowsMovable = false;
    bool tapTicks = false;
};

/// Sorts a list by a column, in that column's `SortMode`.
void SortListView(TouchList* list, int column, Qt::SortOrder order);

/// A `TouchList` together with its rows:
///
///     lvWare = new RowList<Line>("lvWare", {{"Artikel", &Line::name, SortMode::Text, 1},
///                                           {"Preis", priceText, SortMode::Amount}});
template <typename Row>
class RowList : public TouchList {
public:
    RowList(const QString& name, std::vector<ListColumn<Row>> columns, QWidget* parent = nullptr)
        : TouchList(name, parent), typed(new TableModel<Row>(std::move(columns), this))
    {
        setModel(typed);
    }

    /// For ticks, row colours and changes to single rows.
    TableModel<Row>& rowModel() const { return *typed; }
    const std::vector<Row>& rows() const { return typed->rows(); }
    /// Shows the rows in the order given, with none selected.
    void setRows(std::vector<Row> newRows) { typed->setRows(std::move(newRows)); }

    /// The selected row's struct, valid until the rows change; null for none.
    const Row* selected() const
    {
        const int row = selectedRow();
        return row < 0 ? nullptr : &rows()[row];
    }

    /// Selects the first row for which `matches` holds, else none.
    template <typename Predicate>
    void selectWhere(Predicate matches)
    {
        setSelectedRow(int(std::find_if(rows().begin(), rows().end(), matches) - rows().begin()));
    }

private:
    TableModel<Row>* typed;
};

} // namespace morvel
