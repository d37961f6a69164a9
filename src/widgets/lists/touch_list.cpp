#include "widgets/lists/touch_list.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <numeric>

namespace morvel {
namespace {

constexpr int leastRowHeight = 34;
/// A finger wobbles; less than this is still a tap.
constexpr int dragDistance = 14;
constexpr int leastStretchedWidth = 90;
/// A text column gives way down to this many average letters where the list is too narrow for all its columns.
constexpr int fewestLetters = 5;
constexpr int checkBoxWidth = 40;
/// Measuring every row of a long report would make it slow to open.
constexpr int measuredRows = 150;

} // namespace

TouchList::TouchList(const QString& name, QWidget* parent) : QTableView(parent)
{
    setObjectName(name);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setResizeContentsPrecision(measuredRows);
    fitRows();
}

void TouchList::setModel(QAbstractItemModel* newModel)
{
    QTableView::setModel(newModel);
    if (!newModel)
        return;
    connect(newModel, &QAbstractItemModel::modelReset, this, [this] {
        const QSignalBlocker unsorted(horizontalHeader());
        horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        measureColumns();
        emit selectedRowChanged(-1);
    });
    connect(newModel, &QAbstractItemModel::headerDataChanged, this, &TouchList::measureColumns);
    connect(newModel, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& changed) {
        for (int column = 0; column < int(contentWidths.size()); ++column) {
            const int needed = sizeHintForIndex(changed.siblingAtColumn(column)).width() + 2;
            contentWidths[column] = std::max(contentWidths[column], needed);
        }
        spreadColumns();
    });
    measureColumns();
}

TableModelBase* TouchList::table() const
{
    return qobject_cast<TableModelBase*>(model());
}

void TouchList::setSorting(Sorting sorting)
{
    const bool on = sorting != Sorting::None;
    if (table())
        table()->setFirstSortDescending(sorting == Sorting::FirstDescending);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    horizontalHeader()->setSectionsClickable(on);
    setSortingEnabled(on);
    measureColumns();
}

void TouchList::setRowPixels(int height)
{
    rowPixels = height;
    fitRows();
}

int TouchList::selectedRow() const
{
    const QItemSelection selection = selectionModel() ? selectionModel()->selection() : QItemSelection();
    return selection.isEmpty() ? -1 : selection.first().top();
}

void TouchList::setSelectedRow(int row)
{
    const QModelIndex cell = model()->index(row, std::max(columnAt(0), 0));
    if (!cell.isValid())
        return selectionModel()->clear();
    selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(cell);
}

void TouchList::mousePressEvent(QMouseEvent* event)
{
    touch = Touch{event->pos(),
                  {horizontalScrollBar()->value(), verticalScrollBar()->value()},
                  event->type() == QEvent::MouseButtonDblClick};
}

void TouchList::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

void TouchList::mouseMoveEvent(QMouseEvent* event)
{
    if (!touch)
        return;
    const QPoint moved = event->pos() - touch->start;
    touch->dragging = touch->dragging || moved.manhattanLength() >= dragDistance;
    if (!touch->dragging)
        return;
    if (rowsMovable) {
        setSelectedRow(rowAt(event->pos().y()));
        return;
    }
    horizontalScrollBar()->setValue(touch->scrolledTo.x() - moved.x());
    verticalScrollBar()->setValue(touch->scrolledTo.y() - moved.y());
}

void TouchList::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<Touch> ended = std::exchange(touch, std::nullopt);
    if (ended && !ended->dragging)
        tap(ended->start, ended->second);
    else if (ended && rowsMovable)
        drop({ended->start.x(), ended->start.y() + ended->scrolledTo.y() - verticalScrollBar()->value()}, event->pos());
}

void TouchList::tap(const QPoint& point, bool second)
{
    const QModelIndex cell = indexAt(point);
    if (!cell.isValid())
        return;
    const int row = cell.row();
    const bool again = second && row == selectedRow();
    if (selectionMode() != NoSelection)
        setSelectedRow(row);
    // Where rows can't be selected, the whole row is its check box.
    const bool onCheckBox = selectionMode() == NoSelection || point.x() + horizontalOffset() < checkBoxWidth;
    if (table() && table()->isCheckable() && onCheckBox)
        table()->setChecked(row, !table()->isChecked(row));
    else if (table() && tapTicks)
        table()->setChecked(row, true);
    emit rowChosen(row, cell.column());
    if (again && row < model()->rowCount())
        emit rowDoubleClicked(row);
}

void TouchList::drop(const QPoint& from, const QPoint& to)
{
    const int fromRow = rowAt(from.y());
    const int toRow = rowAt(to.y());
    if (!table() || fromRow < 0 || toRow < 0 || fromRow == toRow)
        return setSelectedRow(fromRow);
    table()->moveRowTo(fromRow, toRow);
    setSelectedRow(toRow);
    emit rowDragged(fromRow, toRow);
}

void TouchList::keyPressEvent(QKeyEvent* event)
{
    const int before = selectedRow();
    if (event->key() == Qt::Key_Space && before >= 0 && table() && table()->isCheckable())
        return table()->setChecked(before, !table()->isChecked(before));
    QTableView::keyPressEvent(event);
    if (const int row = selectedRow(); row != before && row >= 0)
        emit rowChosen(row, currentIndex().column());
}

void TouchList::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    spreadColumns();
}

bool TouchList::viewportEvent(QEvent* event)
{
    const bool handled = QTableView::viewportEvent(event);
    if (event->type() == QEvent::Resize)
        spreadColumns(); // the viewport takes its size after the list's own resize, and a scroll bar changes it
    return handled;
}

void TouchList::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRows();
        measureColumns();
    }
}

void TouchList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTableView::selectionChanged(selected, deselected);
    emit selectedRowChanged(selectedRow());
}

void TouchList::measureColumns()
{
    if (!table())
        return;
    contentWidths.clear();
    for (int column = 0; column < table()->columnCount(); ++column)
        contentWidths.push_back(std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column) + 2));
    if (leader)
        return const_cast<TouchList*>(leader)->measureColumns(); // which spreads this one's columns too
    // A row that follows the columns, such as the totals under them, needs its cells' room too.
    for (const TouchList* follower : followers)
        for (int column = 0; column < std::min(int(contentWidths.size()), follower->table()->columnCount()); ++column)
            contentWidths[column] = std::max(contentWidths[column], follower->sizeHintForColumn(column) + 2);
    spreadColumns();
}

void TouchList::setDesignedWidths(std::vector<int> twips, int whole)
{
    designedTwips = std::move(twips);
    designedWhole = whole;
    spreadColumns();
}

void TouchList::followColumnsOf(const TouchList& above)
{
    leader = &above;
    const_cast<TouchList&>(above).followers.push_back(this);
    connect(this, &QObject::destroyed, &above,
            [leader = const_cast<TouchList*>(&above), this] { std::erase(leader->followers, this); });
    connect(above.horizontalHeader(), &QHeaderView::sectionResized, this, &TouchList::spreadColumns);
    connect(above.horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(), &QScrollBar::setValue);
    spreadColumns();
}

void TouchList::spreadColumns()
{
    if (!table())
        return;
    if (leader) {
        for (int column = 0; column < std::min(table()->columnCount(), leader->table()->columnCount()); ++column) {
            setColumnHidden(column, leader->isColumnHidden(column));
            if (!leader->isColumnHidden(column))
                setColumnWidth(column, leader->columnWidth(column));
        }
        return;
    }
    if (designedWhole > 0)
        return spreadDesignedColumns();
    if (contentWidths.empty())
        return;
    const auto& headings = table()->headings();
    const bool anyStretches = std::ranges::any_of(headings, [](const auto& heading) { return heading.stretch > 0; });
    std::vector<int> widths(headings.size());
    std::vector<int> shares(headings.size());
    for (int column = 0; column < int(headings.size()); ++column) {
        if (isColumnHidden(column))
            continue;
        const int stretch = headings[column].stretch;
        const int least = std::max(leastStretchedWidth, horizontalHeader()->sectionSizeHint(column));
        widths[column] = stretch > 0 ? least : contentWidths[column];
        shares[column] = anyStretches ? stretch : 1;
    }
    // Where the list is too narrow for all, the text columns give way first, in their shares, but never below their
    // heading: what is still too wide scrolls sideways.
    std::vector<int> fewest(headings.size());
    for (int column = 0; column < int(headings.size()); ++column)
        fewest[column] = std::max(fewestLetters * fontMetrics().averageCharWidth(), headingWidth(column));
    for (int lacking = std::reduce(widths.begin(), widths.end()) - viewport()->width(); lacking > 0;) {
        int yielding = 0;
        for (int column = 0; column < int(widths.size()); ++column)
            yielding += headings[column].stretch > 0 && widths[column] > fewest[column] ? headings[column].stretch : 0;
        if (yielding == 0)
            break;
        int given = 0;
        for (int column = 0; column < int(widths.size()); ++column) {
            if (headings[column].stretch == 0 || widths[column] <= fewest[column])
                continue;
            const int share = std::max(1, lacking * headings[column].stretch / yielding);
            const int step = std::min(share, widths[column] - fewest[column]);
            widths[column] -= step;
            given += step;
        }
        lacking -= given;
    }
    int spare = std::max(0, viewport()->width() - std::reduce(widths.begin(), widths.end()));
    int sharesLeft = std::reduce(shares.begin(), shares.end());
    for (int column = 0; column < int(widths.size()); ++column) {
        const int extra = shares[column] > 0 ? spare * shares[column] / sharesLeft : 0;
        spare -= extra;
        sharesLeft -= shares[column];
        if (!isColumnHidden(column))
            setColumnWidth(column, widths[column] + extra);
    }
}

int TouchList::headingWidth(int column) const
{
    return horizontalHeader()->sectionSizeHint(column);
}

void TouchList::spreadDesignedColumns()
{
    const int count = std::min(table()->columnCount(), int(designedTwips.size()));
    const int whole = viewport()->width();

    std::vector<int> heading(count);
    std::vector<int> needed(count); ///< for the heading and the cells measured
    for (int column = 0; column < count; ++column) {
        heading[column] = headingWidth(column);
        needed[column] = std::max(heading[column], column < int(contentWidths.size()) ? contentWidths[column] : 0);
    }
    // The designed shares hold where they fit. A column whose share is too small for its heading and cells gets what
    // they need, and the others share the rest in their designed proportions.
    std::vector<int> widths(count);
    std::vector<bool> atNeed(count, false);
    for (bool settled = false; !settled;) {
        qint64 taken = 0;
        qint64 sharing = designedWhole; // of which what no column is designed to take stays free
        for (int column = 0; column < count; ++column) {
            if (atNeed[column]) {
                taken += needed[column];
                sharing -= designedTwips[column];
            }
        }
        const qint64 left = std::max<qint64>(0, whole - taken);
        settled = true;
        for (int column = 0; column < count; ++column) {
            if (atNeed[column])
                continue;
            widths[column] = sharing > 0 ? int(designedTwips[column] * left / sharing) : 0;
            if (widths[column] < needed[column]) {
                atNeed[column] = true;
                settled = false;
            }
        }
        for (int column = 0; column < count; ++column)
            if (atNeed[column])
                widths[column] = needed[column];
    }
    // Where even that is too wide, cells give way in proportion to what they need beyond their heading; a heading is
    // never cut, and what is still too wide scrolls sideways.
    const qint64 over = std::reduce(widths.begin(), widths.end(), qint64(0)) - whole;
    qint64 room = 0;
    for (int column = 0; column < count; ++column)
        room += widths[column] - heading[column];
    if (over > 0 && room > 0) {
        const qint64 given = std::min(over, room);
        for (int column = 0; column < count; ++column)
            widths[column] -= int((given * (widths[column] - heading[column]) + room - 1) / room);
    }
    for (int column = 0; column < count; ++column)
        setColumnWidth(column, std::max(widths[column], heading[column]));
}

void TouchList::fitRows()
{
    const int height = rowPixels > 0 ? rowPixels : std::max(leastRowHeight, 2 * fontMetrics().height());
    verticalHeader()->setDefaultSectionSize(height);
}

void SortListView(TouchList* list, int column, Qt::SortOrder order)
{
    list->sortByColumn(column, order);
}

} // namespace morvel
