#include "register/order_entry/ui/order/order_table.h"

#include "core/language.h"
#include "core/plain_text.h"
#include "core/text_keys.h"
#include "widgets/look/colours.h"
#include "widgets/look/fitted_text.h"
#include "widgets/look/icons.h"
#include "widgets/look/painting.h"
#include "widgets/look/twips.h"

#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <array>
#include <map>

namespace morvel {
namespace {

enum Column { SentMark, Seat, Course, Name, Quantity, Amount, ColumnCount };

/// In twips. The name takes what the others leave.
constexpr std::array<int, ColumnCount> columnWidths{400, 450, 450, 0, 600, 960};
constexpr int designRowHeight = 35;
constexpr int designHeaderHeight = 26;
constexpr int headerFontPixels = 11;
constexpr int cellPadding = 4;
constexpr int scrollMarkWidth = 3;

QString placeText(const QString& place)
{
    return place == "0" ? QString() : place;
}

QString cellText(const OrderRow& row, int column)
{
    const bool discount = row.kind == LineKind::CustomerDiscount;
    if (column == Name)
        return oneLine(row.text);
    if (!row.isLine() && !discount)
        return {};
    switch (column) {
    case Seat: return placeText(row.line.seat);
    case Course: return placeText(row.line.course);
    case Quantity: return formatNumber(discount ? 1 : row.line.quantity);
    case Amount: return discount || row.line.price != 0 ? formatCents(row.amount) : QString();
    default: return {};
    }
}

Qt::Alignment alignmentOf(int column)
{
    return Qt::AlignVCenter | (column == Name ? Qt::AlignLeft : column == Amount ? Qt::AlignRight : Qt::AlignHCenter);
}

bool standsUnderLine(const OrderRow& row)
{
    return row.derived && row.kind != LineKind::CustomerDiscount;
}

bool isTextRow(const OrderRow& row)
{
    return row.kind == LineKind::FreeText || row.kind == LineKind::TalonText;
}

/// The font of a row's name.
QFont nameFont(const QFont& tableFont, const OrderRow& row)
{
    QFont font = tableFont;
    font.setItalic(isTextRow(row));
    if (standsUnderLine(row))
        font.setPointSizeF(font.pointSizeF() * 0.8);
    return font;
}

/// What a glyph may reach beyond the box that its text was measured in.
constexpr int inkOverhang = 2;

/// Paints nothing when the text's box misses `dirty`: a cell touched at its edge, as by the scroll mark, keeps its
/// text's pixels, and laying the text out would cost more than all else in the cell.
void paintText(QPainter& painter, FittedText& fitted, const QString& text, const QFont& font, const QRect& area,
               Qt::Alignment alignment, const QRegion& dirty)
{
    if (text.isEmpty())
        return;
    const QSize taken = fitted.fit(text, font, area.size());
    const QRect box = QStyle::alignedRect(Qt::LeftToRight, alignment, taken, area);
    if (dirty.intersects(box.adjusted(-inkOverhang, -inkOverhang, inkOverhang, inkOverhang)))
        fitted.paint(painter, area, alignment);
}

/// Draws a line and the rows under it as one block, with a rule above it.
class RowPainter : public QStyledItemDelegate {
public:
    explicit RowPainter(OrderTable* table) : QStyledItemDelegate(table), table(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& cell) const override
    {
        const OrderRow& row = table->listing().rows().at(cell.row());
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        const QColor paper = option.palette.color(QPalette::Active, selected ? QPalette::Highlight : QPalette::Base);
        const QColor ink =
            option.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);

        painter->save();
        painter->setClipRect(option.rect, Qt::IntersectClip);
        painter->fillRect(option.rect, paper);
        if (!standsUnderLine(row) && !selected && cell.row() > 0)
            painter->fillRect(QRect(option.rect.topLeft(), QSize(option.rect.width(), 1)), blend(paper, ink, 0.12));
        painter->setPen(row.derived && !selected ? blend(ink, paper, 0.25) : ink);
        paintContent(*painter, captions[{cell.row(), cell.column()}], row, cell.column(), option.rect);
        painter->restore();
    }

private:
    void paintContent(QPainter& painter, FittedText& caption, const OrderRow& row, int column, QRect area) const
    {
        const QFont font = nameFont(table->font(), row);
        if (standsUnderLine(row) && column >= Name) {
            // The text runs on through the empty cells to its right; each cell paints its piece.
            area.setLeft(table->columnViewportPosition(Name) + 4 * cellPadding);
            area.setRight(table->viewport()->width() - cellPadding);
            paintText(painter, caption, row.text, font, area, alignmentOf(Name), table->dirtyRegion());
        } else if (column == SentMark && row.isLine() && row.line.sentQuantity > 0) {
            QRect mark({}, QSize(1, 1) * (std::min(area.width(), area.height()) * 2 / 3));
            mark.moveCenter(area.center());
            paintIcon(painter, "print", mark, painter.pen().color());
        } else {
            area.adjust(column == Name ? cellPadding : 0, 1, column == Amount ? -2 * cellPadding : 0, 0);
            paintText(painter, caption, cellText(row, column), font, area, alignmentOf(column), table->dirtyRegion());
        }
    }

    OrderTable* table;
    mutable std::map<std::pair<int, int>, FittedText> captions; ///< by row and column; a booking measures only its own
};

/// Headings that fit their narrow columns.
class SlimHeader : public QHeaderView {
public:
    explicit SlimHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

    /// The height is fixed, so the headings need not be measured at each booking.
    QSize sizeHint() const override { return {0, minimumHeight()}; }

protected:
    void paintSection(QPainter* painter, const QRect& area, int column) const override
    {
        painter->fillRect(area, colours::chrome);
        painter->setPen(blend(colours::white, colours::chrome, 0.2));
        const QRect room =
            area.adjusted(column == Name ? cellPadding : 0, 0, column == Amount ? -2 * cellPadding : 0, 0);
        paintText(*painter, captions.at(column), model()->headerData(column, Qt::Horizontal).toString(), font(), room,
                  alignmentOf(column), area);
    }

    // The headings show neither the selected row nor the current cell, so a tap on a row need not paint them.
    void selectionChanged(const QItemSelection&, const QItemSelection&) override {}
    void currentChanged(const QModelIndex&, const QModelIndex&) override {}

private:
    mutable std::array<FittedText, ColumnCount> captions;
};

} // namespace

/// Hands the listing to the view.
class OrderTableModel : public QAbstractTableModel {
public:
    OrderTableModel(const Language& texts, QObject* parent)
        : QAbstractTableModel(parent), headings{"",
                                                "Sitz",
                                                "Gang",
                                                texts.GetLangText(Text::OrderColumnArticle),
                                                texts.GetLangText(Text::OrderColumnQuantity),
                                                texts.GetLangText(Text::OrderColumnAmount)}
    {
    }

    const OrderListing& listing() const { return content; }

    /// Tells the view only what `change` changed: rows that are equal keep their pixels, so that a booking repaints
    /// its new row and not the whole list. Gives the first row that changed or came. Should `change` throw, the rows
    /// stay as they were.
    int change(const std::function<void(OrderListing&)>& change)
    {
        OrderListing next = content;
        change(next);
        const int before = shown;
        const int after = int(next.rows().size());
        if (after < before) {
            beginRemoveRows({}, after, before - 1);
            shown = after;
            endRemoveRows();
        }
        std::swap(content, next);
        int first = std::min(before, after);
        for (int row = first - 1; row >= 0; --row) {
            if (content.rows()[row] != next.rows()[row]) {
                emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
                first = row;
            }
        }
        if (after > before) {
            beginInsertRows({}, before, after - 1);
            shown = after;
            endInsertRows();
        }
        return first;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : shown; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : ColumnCount; }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(cellText(content.rows().at(cell.row()), cell.column())) : QVariant();
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        return orientation == Qt::Horizontal && role == Qt::DisplayRole ? QVariant(headings.value(column)) : QVariant();
    }

private:
    QStringList headings;
    OrderListing content;
    int shown = 0; ///< the rows the view knows of; while rows come or go, `content` may already hold more or fewer
};

OrderTable::OrderTable(const Language& texts, QWidget* parent)
    : TouchList("LvWare", parent), rows(new OrderTableModel(texts, this))
{
    setHorizontalHeader(new SlimHeader(this));
    setModel(rows);
    setItemDelegate(new RowPainter(this));
    setFrameShape(NoFrame);
    setAlternatingRowColors(false);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    setScale(1);
}

const OrderListing& OrderTable::listing() const
{
    return rows->listing();
}

void OrderTable::change(const std::function<void(OrderListing&)>& change)
{
    executeDelayedItemsLayout(); // what was asked for before lays out and repaints as ever
    selectionModel()->clear();
    const int before = rows->rowCount({});
    fitTextRows(rows->change(change));
    // At once, so that a new last row can be scrolled to. When rows were only added below the others, the rows
    // above keep their pixels.
    if (rows->rowCount({}) > before)
        addedFrom = before;
    const auto laidOut = qScopeGuard([this] { addedFrom = -1; });
    executeDelayedItemsLayout();
}

void OrderTable::doItemsLayout()
{
    if (addedFrom < 0)
        return TouchList::doItemsLayout();
    // Below the last row the list was empty and stays so: only the new rows are painted.
    updateGeometries();
    const int last = int(listing().rows().size()) - 1;
    const int top = rowViewportPosition(addedFrom);
    viewport()->update(QRect(0, top, viewport()->width(), rowViewportPosition(last) + rowHeight(last) - top));
    updateScrollMark();
}

void OrderTable::fitTextRows(int from)
{
    const std::vector<OrderRow>& all = listing().rows();
    const int normal = verticalHeader()->defaultSectionSize();
    for (int index = from; index < int(all.size()); ++index) {
        const OrderRow& row = all[index];
        if (!isTextRow(row)) {
            verticalHeader()->resizeSection(index, normal); // the row may have held a text before
            continue;
        }
        const int left = standsUnderLine(row) ? columnViewportPosition(Name) + 4 * cellPadding
                                              : columnViewportPosition(Name) + cellPadding;
        const int right =
            standsUnderLine(row) ? viewport()->width() - cellPadding : columnViewportPosition(Name) + columnWidth(Name);
        const QRect room(0, 0, std::max(right - left, 1), 100000);
        const int needed =
            QFontMetrics(nameFont(font(), row)).boundingRect(room, Qt::TextWordWrap, row.text.trimmed()).height() +
            2 * cellPadding;
        verticalHeader()->resizeSection(index, std::max(normal, needed));
    }
}

void OrderTable::showPlacement(bool seats, bool courses)
{
    setColumnHidden(Seat, !seats);
    setColumnHidden(Course, !courses);
}

void OrderTable::hideSentMarks()
{
    hideColumn(SentMark);
}

void OrderTable::setScale(double scale)
{
    for (const Column column : {SentMark, Seat, Course, Quantity, Amount})
        setColumnWidth(column, pixelsOf(columnWidths[column] * scale));
    // Heights grow less than widths, because wide screens are not that much taller.
    const double growth = (2 + scale) / 3;
    setRowPixels(std::max(qRound(designRowHeight * growth), fontMetrics().height() + 2 * cellPadding));
    QFont small = font();
    small.setPixelSize(qRound(headerFontPixels * growth));
    small.setBold(true);
    horizontalHeader()->setFont(small);
    horizontalHeader()->setFixedHeight(qRound(designHeaderHeight * growth));
    updateGeometries();
    fitTextRows();
}

void OrderTable::paintEvent(QPaintEvent* event)
{
    dirty = event->region();
    const auto painted = qScopeGuard([this] { dirty = {}; });
    TouchList::paintEvent(event);
    // A thin mark in place of a scroll bar, which would cost the names a sixth of their room.
    const QRectF mark = scrollMark();
    markPainted = mark.toAlignedRect().adjusted(-1, -1, 1, 1); // with the pixels its soft edge touches
    if (mark.isEmpty())
        return;
    QPainter painter(viewport());
    paintRounded(painter, mark, blend(palette().color(QPalette::Base), palette().color(QPalette::Text), 0.4), {}, 1);
}

QRectF OrderTable::scrollMark() const
{
    const int hidden = verticalScrollBar()->maximum();
    if (hidden == 0)
        return {};
    const double height = viewport()->height();
    const double share = height / (height + hidden);
    return {viewport()->width() - scrollMarkWidth - 1.0, verticalScrollBar()->value() * share, double(scrollMarkWidth),
            height * share};
}

void OrderTable::resizeEvent(QResizeEvent* event)
{
    TouchList::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitTextRows();
    scrollTo(currentIndex());
}

void OrderTable::scrollContentsBy(int dx, int dy)
{
    // The rows move as pixels, and the scroll mark with them: only where it was and where it is now is painted anew.
    TouchList::scrollContentsBy(dx, dy);
    viewport()->update(markPainted.translated(dx, dy));
    viewport()->update(markPainted);
    updateScrollMark();
}

void OrderTable::updateScrollMark()
{
    const QRect now = scrollMark().toAlignedRect().adjusted(-1, -1, 1, 1);
    if (now == markPainted)
        return;
    viewport()->update(markPainted);
    viewport()->update(now);
}

} // namespace morvel
