#include "register/order_entry/ui/mark_grid.h"

#include "core/setting_keys.h"
#include "core/settings.h"
#include "register/order_entry/marked_rows.h"
#include "widgets/controls.h"
#include "widgets/look/appearance.h"
#include "widgets/look/fitted_text.h"
#include "widgets/look/icons.h"
#include "widgets/look/painting.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <map>

namespace morvel {
namespace {

constexpr int rowHeightForFingers = 44;
constexpr int markSide = 28;
constexpr int tappedColumnWidth = 46;
constexpr int cellPadding = 6;
constexpr int subRowIndent = 12;
constexpr int headingSize = 10;

} // namespace

/// The texts of the rows, and the heading of the sorted column with its prefix.
class MarkGridModel : public TableModelBase {
public:
    MarkGridModel(MarkedRows& rows, MarkGrid::Purpose purpose, QObject* parent)
        : TableModelBase(parent), rows(rows), pays(purpose == MarkGrid::Purpose::Pay)
    {
        addHeading({"", SortMode::Text, 0, Qt::AlignHCenter});
        addHeading({"Sitz", SortMode::Text, 0, Qt::AlignHCenter});
        addHeading({"Gang", SortMode::Text, 0, Qt::AlignHCenter});
        addHeading({"Artikel", SortMode::Text, 1, Qt::AlignLeft});
        addHeading({"Anz.", SortMode::Amount, 0, Qt::AlignHCenter});
        addHeading({pays ? "zahlen" : "Preis", SortMode::Amount, 0, pays ? Qt::AlignHCenter : Qt::AlignRight});
    }

    /// Null while the view still asks for a row that has gone.
    const MarkRow* rowAt(int row) const { return row < int(rows.rows().size()) ? &rows.rows()[row] : nullptr; }

    /// The keypad types into the seat and the quantity to pay.
    bool takesKeys(const MarkRow& row, MarkColumn column) const
    {
        return pays && !row.isSubRow() && (column == MarkColumn::Seat || column == MarkColumn::Last);
    }

    void reset()
    {
        resetRows(int(rows.rows().size()), [] {});
    }

    void forgetSort() { intSortCol = -1; }

    void sortInTurn(int column)
    {
        ascending = column != intSortCol || !ascending;
        intSortCol = column;
        sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    }

    QString cellText(int row, int column) const override
    {
        const MarkRow* shown = rowAt(row);
        return shown ? textOf(*shown, MarkColumn(column)) : QString();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const QVariant plain = TableModelBase::headerData(section, orientation, role);
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section != intSortCol)
            return plain;
        return QString((ascending ? "> " : "< ") + plain.toString());
    }

protected:
    RowLook lookOf(int) const override { return {}; }
    void permute(const std::vector<int>& order) override { rows.reorder(order); }

private:
    QString textOf(const MarkRow& row, MarkColumn column) const
    {
        const bool counted = row.kind != LineKind::FreeText && !isExtra(row.kind);
        switch (column) {
        case MarkColumn::Mark: return row.isSubRow() ? "" : row.marked ? "þ" : "q"; // for sorting; a box is painted
        case MarkColumn::Seat: return row.isSubRow() ? QString() : row.line.seat;
        case MarkColumn::Course: return row.isSubRow() ? QString() : row.line.course;
        case MarkColumn::Article: return row.text;
        case MarkColumn::Quantity: return counted ? formatNumber(row.quantity) : QString();
        case MarkColumn::Last: break;
        }
        if (pays)
            return counted && !row.isSubRow() ? formatNumber(row.chosenQuantity) : QString();
        return counted ? formatAmount(row.price) : QString();
    }

    MarkedRows& rows;
    bool pays;
    int intSortCol = -1;
    bool ascending = true;
};

namespace {

/// Paints a box as large as a finger tip for the mark, and wraps long names instead of cutting them off.
class MarkGridDelegate : public QStyledItemDelegate {
public:
    MarkGridDelegate(const MarkGridModel& cells, QObject* parent) : QStyledItemDelegate(parent), cells(cells) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto column = MarkColumn(index.column());
        const int textWidth = option.fontMetrics.horizontalAdvance(index.data().toString()) + 2 * cellPadding;
        const bool isTapped = column == MarkColumn::Mark || column == MarkColumn::Seat;
        return {std::max(textWidth, isTapped ? tappedColumnWidth : 0), rowHeightForFingers};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const MarkRow* row = cells.rowAt(index.row());
        if (!row)
            return;
        const QPalette& palette = option.palette;
        const QColor accent = palette.color(QPalette::Active, QPalette::Highlight);
        const QColor base = palette.color(index.row() % 2 ? QPalette::AlternateBase : QPalette::Base);
        const QColor ground = option.state & QStyle::State_Selected ? blend(base, accent, 0.3) : base;
        painter->save();
        painter->fillRect(option.rect, ground);

        const auto column = MarkColumn(index.column());
        QColor ink = blend(readableOn(ground), ground, row->marked ? 0 : 0.3);
        if (cells.takesKeys(*row, column)) {
            paintRounded(*painter, option.rect.adjusted(2, 4, -2, -4), colours::highlight);
            ink = colours::black;
        }
        if (column != MarkColumn::Mark)
            paintText(*painter, captions[{index.row(), index.column()}], option, index, ink,
                      row->isSubRow() && column == MarkColumn::Article);
        else if (!row->isSubRow())
            paintMark(*painter, option.rect, row->marked, accent);
        painter->restore();
    }

private:
    static void paintMark(QPainter& painter, const QRect& cell, bool marked, const QColor& accent)
    {
        QRect box(0, 0, markSide, markSide);
        box.moveCenter(cell.center());
        paintRounded(painter, box, marked ? accent : colours::white, marked ? accent : colours::grey, keyRadius, 2);
        if (marked)
            paintIcon(painter, "check", box.adjusted(2, 2, -2, -2), colours::white);
    }

    static void paintText(QPainter& painter, FittedText& text, const QStyleOptionViewItem& option,
                          const QModelIndex& index, const QColor& ink, bool indented)
    {
        const QRect room = option.rect.adjusted(cellPadding + (indented ? subRowIndent : 0), 1, -cellPadding, -1);
        QFont font = option.font;
        font.setItalic(indented);
        text.fit(index.data().toString(), font, room.size());
        painter.setPen(ink);
        text.paint(painter, room, Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    }

    const MarkGridModel& cells;
    mutable std::map<std::pair<int, int>, FittedText> captions; ///< by row and column; a tap measures only its own
};

} // namespace

MarkGrid::MarkGrid(MarkedRows& markedRows, Purpose purpose, QWidget* parent)
    : TouchList("MSFlexDefault", parent), rows(markedRows), cells(new MarkGridModel(markedRows, purpose, this))
{
    setItemDelegate(new MarkGridDelegate(*cells, this));
    setModel(cells);
    setRowPixels(rowHeightForFingers);
    horizontalHeader()->setSectionsClickable(true);
    // A tap on a heading sorts; it is not to select the column.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &MarkGrid::SortGridByColumn);
    connect(this, &TouchList::rowChosen, this, [this](int row, int column) {
        if (keyIsDown)
            return;
        if (MarkColumn(column) == MarkColumn::Mark)
            toggle(row);
        emit cellTapped(row, MarkColumn(column));
    });
}

void MarkGrid::load(const Settings& settings)
{
    const Appearance look = appearanceOf(settings);
    setColumnHidden(int(MarkColumn::Seat), !settings.isOn(setting::SitzVisible));
    setColumnHidden(int(MarkColumn::Course), !settings.isOn(setting::GangVisible));
    setColours(this, look.listBackColor, look.lngForeColor);
    textPoints = look.intKassenTextFont;
    growType(1);
    cells->forgetSort();
}

void MarkGrid::growType(double scale)
{
    setFontSize(this, qRound(textPoints * scale));
    // The heading keeps its size: the narrow columns are as wide as their headings are at it.
    setFontSize(horizontalHeader(), headingSize, QFont::Bold);
    setRowPixels(std::max(rowHeightForFingers, fontMetrics().height() + 2 * cellPadding));
}

void MarkGrid::showNewRows()
{
    cells->reset();
}

void MarkGrid::showChanges()
{
    viewport()->update();
}

void MarkGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        const QScopedValueRollback typing(keyIsDown, true);
        return TouchList::keyPressEvent(event);
    }
    if (selectedRow() >= 0)
        toggle(selectedRow());
}

void MarkGrid::toggle(int row)
{
    if (rows.at(row).isSubRow())
        return;
    rows.ToggleRowMark(row);
    showChanges();
    emit markToggled(row);
}

void MarkGrid::SortGridByColumn(int column)
{
    cells->sortInTurn(column);
    showNewRows(); // the heading has grown by its prefix
    emit sorted();
}

} // namespace morvel
