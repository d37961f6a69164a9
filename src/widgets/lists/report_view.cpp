#include "widgets/lists/report_view.h"

#include "widgets/controls.h"
#include "widgets/look/colours.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace morvel {
namespace {

constexpr int rowPadding = 6;
constexpr int thinRowHeight = 10;
/// The width that the longest label and a five-digit amount take for each point of the font.
constexpr int pixelsPerPoint = 33;
constexpr int smallestFont = 10;
constexpr int largestFont = 18;

bool isRule(const ReportRow& row)
{
    return row.look == ReportRow::Look::Rule || row.look == ReportRow::Look::DoubleRule;
}

bool hasNoWords(const ReportRow& row)
{
    return isRule(row) || (row.label.trimmed().isEmpty() && row.value.trimmed().isEmpty());
}

/// Draws rules as lines, and keeps their dashes from widening the columns.
class RuleDelegate : public QStyledItemDelegate {
public:
    explicit RuleDelegate(ReportView* owner) : QStyledItemDelegate(owner), list(owner) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return isRule(list->rows().at(index.row())) ? QSize(0, 0) : QStyledItemDelegate::sizeHint(option, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const ReportRow& row = list->rows().at(index.row());
        if (!isRule(row))
            return QStyledItemDelegate::paint(painter, option, index);
        const bool heavy = row.look == ReportRow::Look::DoubleRule;
        const QColor ink =
            blend(option.palette.color(QPalette::Base), option.palette.color(QPalette::Text), heavy ? 0.7 : 0.25);
        painter->fillRect(option.rect.left(), option.rect.center().y(), option.rect.width(), heavy ? 2 : 1, ink);
    }

private:
    const ReportView* list;
};

std::vector<ListColumn<ReportRow>> columnsOf(ReportView::Columns wanted)
{
    std::vector<ListColumn<ReportRow>> columns = {{"", &ReportRow::label, SortMode::Text, 1},
                                                  {"", &ReportRow::value, SortMode::Amount}};
    if (wanted == ReportView::Columns::WithCategory)
        columns.insert(columns.begin(), {"", &ReportRow::category});
    return columns;
}

} // namespace

ReportView::ReportView(const QString& name, Columns columns, QWidget* parent)
    : RowList(name, columnsOf(columns), parent)
{
    setItemDelegate(new RuleDelegate(this));
    setSelectionMode(NoSelection);
    setAlternatingRowColors(false);
    horizontalHeader()->hide();
    rowModel().setRowLook([](const ReportRow& row) {
        RowLook look;
        look.bold = row.look == ReportRow::Look::Strong;
        return look;
    });
}

void ReportView::showReport(ReportRows report)
{
    setRows(std::move(report));
    sizeRows();
    scrollToTop();
}

void ReportView::fitRowsToHeight()
{
    fitsHeight = true;
    setAlternatingRowColors(true);
    sizeRows();
}

void ReportView::resizeEvent(QResizeEvent* event)
{
    RowList::resizeEvent(event);
    if (const int points = std::clamp(width() / pixelsPerPoint, smallestFont, largestFont);
        fitsWidth && points != font().pointSize())
        setFontSize(this, points);
    if (fitsHeight)
        sizeRows();
}

void ReportView::changeEvent(QEvent* event)
{
    RowList::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        sizeRows();
}

void ReportView::sizeRows()
{
    const int count = int(rows().size());
    const int textHeight = fontMetrics().height();
    const int height =
        fitsHeight && count > 0 ? std::max(viewport()->height() / count, textHeight) : textHeight + rowPadding;
    for (int row = 0; row < count; ++row)
        setRowHeight(row, hasNoWords(rows()[row]) ? thinRowHeight : height);
}

} // namespace morvel
