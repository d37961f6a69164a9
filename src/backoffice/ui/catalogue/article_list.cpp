#include "backoffice/ui/catalogue/article_list.h"

#include "core/amounts.h"
#include "core/language.h"
#include "core/text_keys.h"
#include "widgets/office/office_lists.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace morvel {
namespace {

constexpr int rowHeightInPixels = 32;
constexpr int tickColumn = 0;

using Column = ListColumn<ListedArticle>;

std::vector<Column> columnsFor(ArticleList::Content content, const Language& texts)
{
    const bool hits = content == ArticleList::Content::SearchHits;
    const auto header = [&](Text inCategory, Text inHits) { return texts.GetLangText(hits ? inHits : inCategory); };
    const QString yes = texts.GetLangText(Text::ArticleHasSideDish);
    const QString no = texts.GetLangText(Text::ArticleHasNoSideDish);

    const Column tick{"", [](const Article& row) { return QString::number(row.number); }};
    const Column category{texts.GetLangText(Text::FoundArticleColumnCategory), &ListedArticle::categoryName};
    const Column plu{header(Text::ArticleColumnPlu, Text::FoundArticleColumnPlu), &Article::plu, SortMode::Text, 0,
                     Qt::AlignHCenter};
    // Among the many columns of the hits a name keeps its full width; a small screen scrolls sideways instead.
    const Column name{header(Text::ArticleColumnName, Text::FoundArticleColumnName), &Article::name, SortMode::Text,
                      hits ? 0 : 1};
    const Column price{header(Text::ArticleColumnPrice, Text::FoundArticleColumnPrice),
                       [](const Article& row) { return formatAmount(row.price); }, SortMode::Amount};
    const Column vat{header(Text::ArticleColumnVat, Text::FoundArticleColumnVat),
                     [](const Article& row) { return formatNumber(row.takeAwayVat.percent) + '%'; }, SortMode::Text, 0,
                     Qt::AlignHCenter};
    const Column happyHour{
        header(Text::ArticleColumnHappyHourPrice, Text::FoundArticleColumnHappyHourPrice),
        [](const ListedArticle& row) { return row.hasHappyHourPrice ? formatAmount(row.happyHourPrice) : QString(); },
        SortMode::Amount};
    const Column sideDish{header(Text::ArticleColumnSideDish, Text::FoundArticleColumnSideDish),
                          [yes, no](const Article& row) { return row.asksForSideDish ? yes : no; }, SortMode::Text, 0,
                          Qt::AlignHCenter};
    const Column stock{"Bestand", [](const Article& row) { return formatNumber(row.stock); }, SortMode::Amount, 0,
                       Qt::AlignHCenter};
    if (hits)
        return {tick, category, plu, name, price, happyHour, vat, sideDish, stock};
    return {tick, plu, name, price, vat, happyHour, sideDish, stock};
}

std::vector<Id> numbersOf(const std::vector<ListedArticle>& articles)
{
    std::vector<Id> numbers;
    for (const Article& article : articles)
        numbers.push_back(article.number);
    return numbers;
}

} // namespace

/// Marks the sorted column in its heading: Qt's own indicator takes room in every column, which a small screen lacks.
class ArticleList::Model : public TableModel<ListedArticle> {
public:
    using TableModel::TableModel;

    QVariant data(const QModelIndex& cell, int role) const override
    {
        // The first column sorts by the article's number but shows only the check box.
        return cell.column() == tickColumn && role == Qt::DisplayRole ? QVariant() : TableModel::data(cell, role);
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        const QVariant heading = TableModel::headerData(column, orientation, role);
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || column != sortedColumn)
            return heading;
        return heading.toString() + (ascending ? " ▲" : " ▼");
    }

    /// Each tap on a heading turns the direction round. The stock, in the last column, does not sort.
    void sortAgainBy(int column)
    {
        if (column == columnCount() - 1)
            return;
        sortedColumn = column;
        ascending = !ascending;
        sort(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }

    void showUnsorted(std::vector<ListedArticle> articles)
    {
        sortedColumn = -1;
        ascending = false;
        setRows(std::move(articles));
    }

private:
    int sortedColumn = -1;
    bool ascending = false;
};

ArticleList::ArticleList(const QString& name, Content content, const Language& texts, QWidget* parent)
    : TouchList(name, parent), articleModel(new Model(columnsFor(content, texts), this))
{
    articleModel->setCheckable(true);
    setModel(articleModel);
    setTapTicks(true);
    setRowPixels(rowHeightInPixels);
    setRowsMovable(content == Content::Category);
    showWhileEmpty(this, content == Content::Category ? "Diese Warengruppe hat noch keine Artikel."
                                                      : "Es wurde kein Artikel gefunden.");
    horizontalHeader()->setSectionsClickable(true);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { articleModel->sortAgainBy(column); });
}

void ArticleList::setArticles(std::vector<ListedArticle> articles, Id selectedNumber)
{
    const int row = int(std::ranges::find(articles, selectedNumber, &Article::number) - articles.begin());
    articleModel->showUnsorted(std::move(articles));
    setSelectedRow(row);
}

const std::vector<ListedArticle>& ArticleList::articles() const
{
    return articleModel->rows();
}

std::vector<Id> ArticleList::numbers() const
{
    return numbersOf(articles());
}

std::vector<Id> ArticleList::tickedNumbers() const
{
    return numbersOf(articleModel->checkedRows());
}

void ArticleList::mousePressEvent(QMouseEvent* event)
{
    pressedRow = rowAt(event->pos().y());
    selectedAtPress = selectedRow();
    pressedRowChosen = false;
    TouchList::mousePressEvent(event);
}

void ArticleList::mouseMoveEvent(QMouseEvent* event)
{
    if (pressedRow < 0)
        return;
    if (!isBeside(event->pos())) {
        emit dragOutsideEnded();
        TouchList::mouseMoveEvent(event);
        // A row that is dragged to another place is the one that the editor shows afterwards.
        if (selectedRow() != selectedAtPress && !std::exchange(pressedRowChosen, true))
            choose(pressedRow);
        return;
    }
    if (!std::exchange(pressedRowChosen, true))
        choose(pressedRow);
    setSelectedRow(pressedRow);
    emit draggedOutside(event->globalPosition().toPoint());
}

void ArticleList::mouseReleaseEvent(QMouseEvent* event)
{
    if (std::exchange(pressedRow, -1) < 0)
        return;
    if (!isBeside(event->pos()))
        return TouchList::mouseReleaseEvent(event);
    if (pressedRowChosen)
        emit droppedOutside(event->globalPosition().toPoint());
    emit dragOutsideEnded();
}

bool ArticleList::isBeside(const QPoint& point) const
{
    return point.x() < 0 || point.x() > width();
}

void ArticleList::choose(int row)
{
    articleModel->setChecked(row, true);
    emit rowChosen(row, tickColumn);
}

} // namespace morvel
