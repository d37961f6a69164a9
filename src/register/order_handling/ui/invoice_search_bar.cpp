#include "register/order_handling/ui/invoice_search_bar.h"

#include "core/clock.h"
#include "core/dates.h"
#include "widgets/controls.h"
#include "widgets/dialogs/prompt_parts.h"
#include "widgets/input/day_prompt.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int gap = 4;

QLineEdit* makeBox(const QString& name, const QString& placeholder = {})
{
    auto* box = named<QLineEdit>(name);
    box->setPlaceholderText(placeholder);
    box->setFixedHeight(touchBoxHeight);
    box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return box;
}

/// A box under its label, followed by its keys.
QLayout* labelledBox(QLabel* label, QLineEdit* box, const std::vector<TouchButton*>& keys)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(gap);
    row->addWidget(box, 1);
    for (TouchButton* key : keys)
        row->addWidget(key);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(label);
    column->addLayout(row);
    return column;
}

QHBoxLayout* rowOn(QWidget* widget, int spacing)
{
    auto* row = new QHBoxLayout(widget);
    row->setContentsMargins({});
    row->setSpacing(spacing);
    return row;
}

} // namespace

InvoiceSearchBar::InvoiceSearchBar(const Clock& clock, QWidget* panel, QWidget* screen)
    : clock(clock), txtBonnr(makeBox("txtBonnr")), txtDatumvon(makeBox("txtDatumvon", "heute")),
      txtDatumbis(makeBox("txtDatumbis", "heute"))
{
    auto* picZCal = new DayPrompt("picZCal", "MonthView2", screen);
    const auto calendarKey = [&](const QString& name, QLineEdit* box) {
        TouchButton* key = makeBoxKey(name, "calendar");
        connect(key, &TouchButton::clicked, this,
                [this, picZCal, box] { picZCal->pickFor(box, this->clock.now().date()); });
        return key;
    };
    TouchButton* cmdSearch = makeBoxKey("cmdSearch", "search");
    TouchButton* cmdSearchDate = makeBoxKey("cmdSearchDate", "search");
    for (TouchButton* key : {cmdSearch, cmdSearchDate})
        key->setRole(KeyRole::Primary);
    connect(cmdSearch, &TouchButton::clicked, this, &InvoiceSearchBar::numberSearched);
    connect(cmdSearchDate, &TouchButton::clicked, this, &InvoiceSearchBar::daysSearched);

    auto* frameSearch = named<QWidget>("frameSearch");
    rowOn(frameSearch, gap)
        ->addLayout(labelledBox(makeLabel("Label11", "Rechnung Nr.:"), txtBonnr,
                                {makeKeyboardKey(panel, txtBonnr), cmdSearch}));

    auto* Frame1 = named<QWidget>("Frame1");
    QHBoxLayout* days = rowOn(Frame1, gap);
    days->addLayout(
        labelledBox(makeLabel("Label9", "Rechnungen von"), txtDatumvon, {calendarKey("imgZCalvon", txtDatumvon)}), 1);
    days->addLayout(labelledBox(makeLabel("lblDatumbis", "bis"), txtDatumbis, {calendarKey("imgZCalbis", txtDatumbis)}),
                    1);
    days->addWidget(cmdSearchDate, 0, Qt::AlignBottom);

    QHBoxLayout* bar = rowOn(this, 14);
    bar->addWidget(frameSearch, 1);
    bar->addWidget(Frame1, 2);
}

void InvoiceSearchBar::clear()
{
    for (QLineEdit* box : {txtBonnr, txtDatumvon, txtDatumbis}) {
        box->clear();
        clearMark(box);
    }
}

QString InvoiceSearchBar::checkedNumber()
{
    const QString number = txtBonnr->text().trimmed();
    if (number.isEmpty())
        markWrong(txtBonnr);
    return number;
}

std::optional<InvoiceSearchBar::Days> InvoiceSearchBar::checkedDays()
{
    const std::optional<QDate> first = checkedDay(txtDatumvon);
    const std::optional<QDate> last = checkedDay(txtDatumbis);
    if (!first || !last)
        return std::nullopt;
    if (*first <= *last || txtDatumvon->text().trimmed().isEmpty() || txtDatumbis->text().trimmed().isEmpty())
        return Days{*first, *last};
    markWrong(txtDatumvon);
    markWrong(txtDatumbis);
    return std::nullopt;
}

std::optional<QDate> InvoiceSearchBar::checkedDay(QLineEdit* box)
{
    const QString text = box->text().trimmed();
    const std::optional<QDate> day = text.isEmpty() ? clock.now().date() : parseDate(text);
    if (day)
        clearMark(box);
    else
        markWrong(box);
    return day;
}

void InvoiceSearchBar::pressEnter()
{
    const QWidget* focused = window()->focusWidget();
    if (txtBonnr->text().isEmpty() && (focused == txtDatumvon || focused == txtDatumbis))
        emit daysSearched();
    else
        emit numberSearched();
}

} // namespace morvel
