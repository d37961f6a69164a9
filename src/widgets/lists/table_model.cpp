#include "widgets/lists/table_model.h"

#include "core/text_order.h"

#include "core/amounts.h"
#include "core/plain_text.h"
#include "widgets/look/colours.h"

#include <QFont>
#include <QRegularExpression>

#include <algorithm>
#include <limits>
#include <numeric>
#include <utility>

namespace morvel {
namespace {

/// Texts that are no amount or date sort before all that are.
constexpr double noValue = std::numeric_limits<double>::lowest();

/// The German number in a text, whatever currency or unit stands around it.
double amountIn(const QString& text)
{
    static const QRegularExpression number(R"(-?\d[\d.]*(,\d+)?)");
    const QRegularExpressionMatch found = number.match(text);
    return found.hasMatch() ? found.captured().remove('.').replace(',', '.').toDouble() : noValue;
}

/// The digits of "dd.mm.yyyy hh:nn:ss" as one number that grows with time.
double momentIn(const QString& text)
{
    static const QRegularExpression moment(R"((\d+)\.(\d+)\.(\d+)(?:\D+(\d+):(\d+)(?::(\d+))?)?)");
    const QRegularExpressionMatch found = moment.match(text);
    if (!found.hasMatch())
        return noValue;
    double value = 0;
    for (const int group : {3, 2, 1, 4, 5, 6})
        value = value * 100 + found.captured(group).toInt();
    return value;
}

std::vector<int> places(qsizetype count)
{
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

template <typename KeyOf>
std::vector<int> orderBy(const QStringList& texts, Qt::SortOrder direction, KeyOf keyOf)
{
    std::vector<decltype(keyOf(QString()))> keys;
    keys.reserve(texts.size());
    for (const QString& text : texts)
        keys.push_back(keyOf(text));
    std::vector<int> order = places(texts.size());
    std::stable_sort(order.begin(), order.end(), [&](int one, int other) {
        return direction == Qt::AscendingOrder ? keys[one] < keys[other] : keys[other] < keys[one];
    });
    return order;
}

} // namespace

std::vector<int> sortedOrder(const QStringList& texts, SortMode mode, Qt::SortOrder order)
{
    if (mode == SortMode::TypedAmount)
        return orderBy(texts, order, [](const QString& text) { return parseAmount(text).value_or(noValue); });
    if (mode != SortMode::Text)
        return orderBy(texts, order, mode == SortMode::Amount ? amountIn : momentIn);
    const QCollator collator = germanOrder();
    return orderBy(texts, order, [&](const QString& text) { return collator.sortKey(text); });
}

QStringList TableModelBase::headerTexts() const
{
    QStringList texts;
    for (const Heading& heading : heads)
        texts << heading.text;
    return texts;
}

QStringList TableModelBase::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column)
        texts << cellText(row, column);
    return texts;
}

void TableModelBase::setChecked(int row, bool on)
{
    if (checks.at(row) == on)
        return;
    checks[row] = on;
    rowChanged(row);
    emit checkChanged(row, on);
}

void TableModelBase::setAllChecked(bool on)
{
    if (checks.empty())
        return;
    // One notice for all rows: a view measures its columns after each.
    const std::vector<bool> before = std::exchange(checks, std::vector<bool>(checks.size(), on));
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    for (int row = 0; row < int(before.size()); ++row) {
        if (before[row] != on)
            emit checkChanged(row, on);
    }
}

void TableModelBase::moveRowTo(int from, int to)
{
    std::vector<int> order = places(rowCount());
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, from);
    reorder(order);
}

int TableModelBase::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(checks.size());
}

int TableModelBase::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(heads.size());
}

QVariant TableModelBase::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return oneLine(cellText(index.row(), index.column()));
    case Qt::TextAlignmentRole: return int(heads[index.column()].alignment);
    case Qt::CheckStateRole:
        if (checkable && index.column() == 0)
            return int(isChecked(index.row()) ? Qt::Checked : Qt::Unchecked);
        break;
    case Qt::BackgroundRole:
        if (const RowLook look = lookOf(index.row()); look.background.isValid())
            return look.background;
        break;
    case Qt::ForegroundRole:
        if (const RowLook look = lookOf(index.row()); look.background.isValid() || look.text.isValid())
            return look.background.isValid() ? readableOn(look.background, look.text) : look.text;
        break;
    case Qt::FontRole:
        if (const RowLook look = lookOf(index.row()); look.bold || look.italic) {
            QFont font;
            font.setBold(look.bold);
            font.setItalic(look.italic);
            return font;
        }
        break;
    default: break;
    }
    return {};
}

QVariant TableModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(heads[section].alignment);
    if (role == Qt::InitialSortOrderRole)
        return int(firstSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    return role == Qt::DisplayRole ? QVariant(heads[section].text) : QVariant();
}

void TableModelBase::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    QStringList texts;
    for (int row = 0; row < rowCount(); ++row)
        texts << cellText(row, column);
    reorder(sortedOrder(texts, heads[column].mode, order));
}

void TableModelBase::addHeading(Heading heading)
{
    if (!heading.alignment)
        heading.alignment =
            heading.mode == SortMode::Amount || heading.mode == SortMode::TypedAmount ? Qt::AlignRight : Qt::AlignLeft;
    heading.alignment |= Qt::AlignVCenter;
    heads.push_back(std::move(heading));
}

void TableModelBase::resetRows(int count, const std::function<void()>& replace)
{
    beginResetModel();
    replace();
    checks.assign(count, false);
    endResetModel();
}

void TableModelBase::appendRows(int count, const std::function<void()>& append)
{
    const int first = rowCount();
    beginInsertRows({}, first, first + count - 1);
    append();
    checks.resize(checks.size() + count, false);
    endInsertRows();
}

void TableModelBase::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void TableModelBase::reorder(const std::vector<int>& order)
{
    emit layoutAboutToBeChanged();
    permute(order);
    const std::vector<bool> before = checks;
    std::vector<int> newPlace(order.size());
    for (int place = 0; place < int(order.size()); ++place) {
        checks[place] = before[order[place]];
        newPlace[order[place]] = place;
    }
    const QModelIndexList old = persistentIndexList();
    QModelIndexList moved;
    for (const QModelIndex& cell : old)
        moved << index(newPlace[cell.row()], cell.column());
    changePersistentIndexList(old, moved);
    emit layoutChanged();
}

} // namespace morvel
