#include "register/order_handling/ui/bill_view.h"

#include "core/language.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr int headerLines = 6;

std::vector<ListColumn<SoldLine>> lineColumns(const Language& texts)
{
    const auto quantity = [](const SoldLine& line) { return formatNumber(line.quantity); };
    const auto total = [](const SoldLine& line) { return formatCents(line.totalCents()); };
    return {{texts.GetLangText(Text::OrderColumnArticle), &SoldLine::name, SortMode::Text, 1},
            {texts.GetLangText(Text::OrderColumnQuantity), quantity, SortMode::Amount, 0, Qt::AlignCenter},
            {texts.GetLangText(Text::OrderColumnAmount), total, SortMode::Amount}};
}

QWidget* panelAround(const QString& name, QLabel* label, int margin)
{
    auto* panel = named<QWidget>(name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(label);
    return panel;
}

} // namespace

BillView::BillView(const Language& texts)
    : lblB1(makeLabel("lblB1")), lvSWare(new RowList<SoldLine>("lvSWare", lineColumns(texts))),
      pbNoStorno(panelAround("pbNoStorno", makeLabel("lblNoStorno", "Es kann nicht storniert werden."), 6))
{
    lblB1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblB1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblB1->setMinimumHeight(headerLines * lblB1->fontMetrics().lineSpacing());
    setColours(pbNoStorno, colours::danger, colours::white);
    pbNoStorno->hide();
    lvSWare->rowModel().setRowLook(
        [](const SoldLine& line) { return line.voided ? RowLook{.text = colours::grey, .italic = true} : RowLook{}; });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(4);
    column->addWidget(panelAround("frameBonDetails", lblB1, 0));
    column->addWidget(lvSWare, 1);
    column->addWidget(pbNoStorno);
    connect(lvSWare, &TouchList::selectedRowChanged, this, &BillView::showSelection);
}

void BillView::ShowBill(const BillDetails& details)
{
    shown = details;
    lblB1->setText(details.header);
    lvSWare->setRows(details.lines);
    showSelection();
}

void BillView::clear(const QString& message)
{
    shown.reset();
    lblB1->setText(message);
    lvSWare->setRows({});
    showSelection();
}

const SoldLine* BillView::voidableLine() const
{
    const SoldLine* line = lvSWare->selected();
    return shown && line && shown->canVoid(*line) ? line : nullptr;
}

void BillView::showSelection()
{
    pbNoStorno->setVisible(lvSWare->selected() && !voidableLine());
    emit changed();
}

} // namespace morvel
