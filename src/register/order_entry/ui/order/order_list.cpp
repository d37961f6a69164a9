#include "register/order_entry/ui/order/order_list.h"

#include "core/setting_keys.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/order/order_table.h"
#include "widgets/controls.h"
#include "widgets/look/appearance.h"

#include <QBoxLayout>
#include <QLabel>

#include <algorithm>

namespace morvel {
namespace {

constexpr int designFooterHeight = 34;
constexpr int totalFontSize = 16;
constexpr int footerPadding = 9;
/// The total is given room for this at least, so that a booking that adds a digit lays out nothing around it.
constexpr const char* widestUsualTotal = "99.999,99";
constexpr QStringView totalCharacters = u"0123456789.,-";

} // namespace

OrderList::OrderList(Register& reg, QWidget* parent)
    : QWidget(parent), reg(reg), LvWare(new OrderTable(reg.texts)), footer(new QWidget),
      txtTotal(makeLabel("txtTotal")), lblCurrency(makeLabel("lblCurrency"))
{
    auto* sum = new QHBoxLayout(footer);
    sum->setContentsMargins(footerPadding, 0, footerPadding, 0);
    sum->addWidget(makeLabel("lblSumme", "Summe"), 1);
    sum->addWidget(txtTotal);
    sum->addWidget(lblCurrency);
    txtTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(footer, colours::chrome, colours::white);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(LvWare, 1);
    column->addWidget(footer);

    connect(LvWare, &OrderTable::rowChosen, this, [this](int row) {
        SelectLvWareLine(row);
        tapped = true;
    });
}

void OrderList::load(const Appearance& look)
{
    setFontSize(LvWare, look.intKassenTextFont);
    setColours(LvWare, look.lngBackColor2, look.lngForeColor);
    LvWare->showPlacement(reg.settings.isOn(setting::SitzVisible), reg.settings.isOn(setting::GangVisible));
    lblCurrency->setText(reg.settings.GetINIValue(setting::smCurrency));
}

void OrderList::setScale(double scale)
{
    const double growth = (1 + scale) / 2;
    LvWare->setScale(scale);
    footer->setFixedHeight(qRound(designFooterHeight * growth));
    setFontSize(txtTotal, qRound(totalFontSize * growth), QFont::Bold);
    usualTotalWidth = txtTotal->fontMetrics().horizontalAdvance(widestUsualTotal);
    widestTotalCharacter = 0;
    for (const QChar character : totalCharacters)
        widestTotalCharacter = std::max(widestTotalCharacter, txtTotal->fontMetrics().horizontalAdvance(character));
    txtTotal->setFixedHeight(footer->height());
    showTotal(txtTotal->text());
}

void OrderList::populateWare(int row)
{
    // Emptied first: should reading fail, the rows of the order shown before must not pass for this one's.
    LvWare->change([](OrderListing& listing) { listing = {}; });
    showTotal();
    clearSelection();
    LvWare->change([this](OrderListing& listing) { listing = OrderListing::read(reg, reg.order); });
    showTotal();
    if (rowCount() == 0)
        return;
    ++reg.session.intRefreshCount;
    SelectLvWareLine(row >= 0 && row < rowCount() ? row : rowCount() - 1);
}

void OrderList::showAfterVoid()
{
    const int row = selectedIndex();
    const Id lineId = selectedLine() ? selectedLine()->id : 0;
    populateWare(row);
    if (!selectedLine() || selectedLine()->id != lineId)
        SelectLvWareLine(rowCount() - 1);
    showTotal(formatCents(LvWare->listing().totalCents()));
    lblCurrency->show();
}

void OrderList::UpdateLvWare(const OrderLine& line)
{
    int row = 0;
    LvWare->change([&](OrderListing& listing) { row = listing.append(reg, reg.order, line); });
    showTotal();
    LvWare->scrollToBottom();
    SelectLvWareLine(row);
}

void OrderList::updateSelected(const OrderLine& line)
{
    const int row = selectedIndex();
    LvWare->change([&](OrderListing& listing) { listing.replace(reg, reg.order, row, line); });
    showTotal();
    LvWare->setSelectedRow(row);
    emit selectionChanged();
}

void OrderList::SelectLvWareLine(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    tapped = false;
    ++reg.session.intRefreshCount;
    LvWare->setSelectedRow(row);
    emit selectionChanged();
}

void OrderList::clearSelection()
{
    tapped = false;
    LvWare->setSelectedRow(-1);
    emit selectionChanged();
}

int OrderList::rowCount() const
{
    return int(LvWare->listing().rows().size());
}

int OrderList::selectedIndex() const
{
    return LvWare->selectedRow();
}

const OrderRow* OrderList::selectedRow() const
{
    const int row = selectedIndex();
    return row < 0 ? nullptr : &LvWare->listing().rows().at(row);
}

const OrderLine* OrderList::selectedLine() const
{
    const OrderRow* row = selectedRow();
    return row && row->isLine() ? &row->line : nullptr;
}

void OrderList::showTotal()
{
    showTotal(rowCount() > 0 ? formatCents(LvWare->listing().totalCents()) : QString());
    lblCurrency->setVisible(rowCount() > 0);
}

void OrderList::showTotal(const QString& total)
{
    // Of a fixed size, the total lays out nothing around it when it changes. It is as wide as a usual total, or as
    // its text needs where that is wider; the text's advance tells which without laying it out. A short total of
    // digits fits however wide its characters are, which spares shaping its text on every booking.
    const bool surelyFits =
        total.size() * widestTotalCharacter < usualTotalWidth - 1 &&
        std::all_of(total.begin(), total.end(), [](QChar c) { return totalCharacters.contains(c); });
    const bool fitsUsualWidth = surelyFits || txtTotal->fontMetrics().horizontalAdvance(total) < usualTotalWidth - 1;
    txtTotal->setText(total);
    txtTotal->setFixedWidth(fitsUsualWidth ? usualTotalWidth : std::max(usualTotalWidth, txtTotal->sizeHint().width()));
}

} // namespace morvel
