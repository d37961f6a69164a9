#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace morvel {

/// How `SortListView` compares the texts of a column. Amounts are also right-aligned.
enum class SortMode {
    Text,
    Amount,
    Date,
    TypedAmount, ///< an amount as somebody typed it, read as `parseAmount` reads it: "3.5" is 3,5
};

/// A column of a list whose rows are `Row` structs.
template <typename Row>
struct ListColumn {
    QString header;
    std::function<QString(const Row&)> text; ///< a lambda, or a QString member such as `&Row::name`
    SortMode mode = SortMode::Text;
    /// The column's share of the spare width; with 0 it is as wide as its content.
    int stretch = 0;
    Qt::Alignment alignment = {}; ///< where it is not the mode's own
};

/// How one row departs from the list's ordinary look.
struct RowLook {
    QColor background;
    QColor text;
    bool bold = false;
    bool italic = false;
};

/// The places of `texts` in sorted order; equal texts keep their order.
std::vector<int> sortedOrder(const QStringList& texts, SortMode mode, Qt::SortOrder order);

/// The part of a `TableModel` that does not depend on its row type. Exports and prints read this.
class TableModelBase : public QAbstractTableModel {
    Q_OBJECT

public:
    /// What a view needs to know of a column.
    struct Heading {
        QString text;
        SortMode mode;
        int stretch;
        Qt::Alignment alignment;
    };

    using QAbstractTableModel::QAbstractTableModel;

    const std::vector<Heading>& headings() const { return heads; }
    virtual QString cellText(int row, int column) const = 0;
    QStringList headerTexts() const;
    QStringList rowTexts(int row) const;

    /// Gives every row a check box in its first column. Ticks follow their rows through sorting.
    void setCheckable(bool on) { checkable = on; }
    bool isCheckable() const { return checkable; }
    bool isChecked(int row) const { return checks.at(row); }
    void setChecked(int row, bool on);
    void setAllChecked(bool on);

    /// Makes the first tap on a header sort its column descending; the next tap sorts it the other way.
    void setFirstSortDescending(bool on) { firstSortDescending = on; }

    /// Moves one row to another place; the selection follows.
    void moveRowTo(int from, int to);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    void checkChanged(int row, bool on);

protected:
    void addHeading(Heading heading);
    /// Runs `replace`, after which there are `count` unticked rows.
    void resetRows(int count, const std::function<void()>& replace);
    /// Runs `append`, which adds `count` unticked rows at the end.
    void appendRows(int count, const std::function<void()>& append);
    void rowChanged(int row);
    virtual RowLook lookOf(int row) const = 0;
    /// Puts the row that was at `order[i]` at place i.
    virtual void permute(const std::vector<int>& order) = 0;

private:
    void reorder(const std::vector<int>& order);

    std::vector<Heading> heads;
    std::vector<bool> checks;
    bool checkable = false;
    bool firstSortDescending = false;
};

/// Shows a vector of structs in a list view; `rows()` is always in the order shown.
template <typename Row>
class TableModel : public TableModelBase {
public:
    explicit TableModel(std::vector<ListColumn<Row>> tableColumns, QObject* parent = nullptr)
        : TableModelBase(parent), columns(std::move(tableColumns))
    {
        for (const ListColumn<Row>& column : columns)
            addHeading({column.header, column.mode, column.stretch, column.alignment});
    }

    const std::vector<Row>& rows() const { return items; }

    void setRows(std::vector<Row> newRows)
    {
        more = {};
        resetRows(int(newRows.size()), [&] { items = std::move(newRows); });
    }

    /// Reads the rows from a place on: at most `count` of them, or all for -1.
    using Pages = std::function<std::vector<Row>(int offset, int count)>;

    /// Shows the rows that `pages` reads, `pageSize` at a time as the list scrolls, with none selected. A page
    /// shorter than that is the last.
    void setPagedRows(Pages pages, int pageSize)
    {
        std::vector<Row> first = pages(0, pageSize);
        more = int(first.size()) < pageSize ? Pages() : std::move(pages);
        this->pageSize = pageSize;
        resetRows(int(first.size()), [&] { items = std::move(first); });
    }

    /// How paged rows are sorted while some remain to be read: `sortPages` shows them anew in the order asked, with
    /// `setPagedRows`, and returns true. Where it returns false, or there is none, a sort reads the rest first. Once
    /// all are read, a sort sorts what is shown.
    void setPagedSort(std::function<bool(int column, Qt::SortOrder order)> sortPages)
    {
        pagedSort = std::move(sortPages);
    }

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override
    {
        if (more && pagedSort && pagedSort(column, order))
            return;
        fetchAll();
        TableModelBase::sort(column, order);
    }

    /// True while rows that `setPagedRows` gave remain to be read.
    bool hasMoreRows() const { return bool(more); }

    /// Reads the rest of the paged rows at once, as for a print or a file of the whole list.
    void fetchAll()
    {
        if (more)
            addPage(-1);
    }

    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && more; }
    void fetchMore(const QModelIndex& parent) override
    {
        if (!parent.isValid() && more)
            addPage(pageSize);
    }

    /// Replaces one row and keeps selection and scroll position.
    void setRow(int row, Row value)
    {
        items.at(row) = std::move(value);
        rowChanged(row);
    }

    void setRowLook(std::function<RowLook(const Row&)> rowLook) { look = std::move(rowLook); }

    std::vector<Row> checkedRows() const
    {
        std::vector<Row> ticked;
        for (int row = 0; row < rowCount(); ++row) {
            if (isChecked(row))
                ticked.push_back(items[row]);
        }
        return ticked;
    }

    QString cellText(int row, int column) const override { return columns.at(column).text(items.at(row)); }

protected:
    RowLook lookOf(int row) const override { return look ? look(items.at(row)) : RowLook{}; }

    void permute(const std::vector<int>& order) override
    {
        std::vector<Row> ordered;
        ordered.reserve(items.size());
        for (const int row : order)
            ordered.push_back(std::move(items[row]));
        items = std::move(ordered);
    }

private:
    void addPage(int count)
    {
        std::vector<Row> page = more(int(items.size()), count);
        if (count < 0 || int(page.size()) < count)
            more = {};
        if (page.empty())
            return;
        appendRows(int(page.size()), [&] { std::ranges::move(page, std::back_inserter(items)); });
    }

    std::vector<ListColumn<Row>> columns;
    std::vector<Row> items;
    Pages more; ///< null once every row is read
    std::function<bool(int column, Qt::SortOrder order)> pagedSort;
    int pageSize = 0;
    std::function<RowLook(const Row&)> look;
};

} // namespace morvel
