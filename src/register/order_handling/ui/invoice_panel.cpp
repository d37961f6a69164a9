#include "register/order_handling/ui/invoice_panel.h"

#include "core/dates.h"
#include "core/records/staff.h"
#include "core/text_keys.h"
#include "printing/ui/print_warning.h"
#include "register/order_entry/bill_printing.h"
#include "register/order_entry/register.h"
#include "register/order_entry/ui/order_screen.h"
#include "register/order_handling/bill_voids.h"
#include "register/order_handling/ui/bill_view.h"
#include "register/order_handling/ui/invoice_search_bar.h"
#include "register/order_handling/ui/reactivation_prompt.h"
#include "register/order_handling/ui/void_reason_prompt.h"
#include "register/order_handling/voucher_return.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>

namespace morvel {
namespace {

/// A bill without an ID stands for the empty list.
std::vector<ListColumn<ListedBill>> billColumns(const Language& texts)
{
    const auto number = [](const ListedBill& bill) { return bill.id == 0 ? "Keine " : bill.number; };
    const auto day = [](const ListedBill& bill) { return bill.id == 0 ? "Daten" : formatDate(bill.day); };
    const auto total = [](const ListedBill& bill) { return bill.id == 0 ? QString() : formatAmount(bill.total); };
    return {{texts.GetLangText(Text::SearchColumnNumber), number},
            {texts.GetLangText(Text::SearchColumnDate), day, SortMode::Date, 1, Qt::AlignCenter},
            {texts.GetLangText(Text::SearchColumnTotal), total, SortMode::Amount}};
}

} // namespace

InvoicePanel::InvoicePanel(Register& reg, OrderScreen& screen, VoidReasonPrompt& reasonPrompt)
    : reg(reg), screen(screen), reasonPrompt(reasonPrompt), reactivation(new ReactivationPrompt(reg, &screen)),
      searchBar(new InvoiceSearchBar(reg.clock, this, &screen)),
      lvRechList(new RowList<ListedBill>("lvRechList", billColumns(reg.texts))), view(new BillView(reg.texts))
{
    setObjectName("pbF5");
    lvRechList->rowModel().setRowLook([](const ListedBill& bill) {
        return bill.voided ? RowLook{.text = colours::grey, .italic = true} : RowLook{};
    });
    auto* lists = new QHBoxLayout;
    lists->setSpacing(12);
    lists->addWidget(lvRechList, 4);
    lists->addWidget(view, 5);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(10, 8, 10, 10);
    page->setSpacing(8);
    page->addWidget(searchBar);
    page->addLayout(lists, 6);
    page->addLayout(makeKeys(), 1);

    connect(searchBar, &InvoiceSearchBar::numberSearched, this,
            [this] { runAction(this, [this] { searchByNumber(); }); });
    connect(searchBar, &InvoiceSearchBar::daysSearched, this, [this] { runAction(this, [this] { listTypedDays(); }); });
    connect(lvRechList, &TouchList::rowChosen, this, [this](int row) {
        if (const Id billId = lvRechList->rows().at(row).id; billId != 0)
            runAction(this, [&] { showBill(billId); });
    });
    connect(&screen, &OrderScreen::cashBalanceChanged, this, [this] {
        if (isVisible())
            runAction(this, [this] { refreshList(); });
    });
    connect(view, &BillView::changed, this, &InvoicePanel::enableKeys);
    connect(reactivation, &Overlay::cancelled, this, [this] { dropApproval(this->reg, Right::CancelBill); });
    connect(reactivation, &ReactivationPrompt::reactivated, this, [this](const BookedVoid& booked) {
        view->clear();
        offerPrints(booked);
        this->screen.runCommand(ScreenCommand::Reset);
    });
}

QLayout* InvoicePanel::makeKeys()
{
    auto* keys = new QHBoxLayout;
    const auto add = [&](TouchButton* key, const std::function<void()>& action) {
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        key->setMinimumHeight(52);
        keys->addWidget(key, 1);
        onTap(key, &screen, action);
        return key;
    };
    cmdPrint =
        add(new TouchButton("cmdPrint", "Rechnung drucken", "print"), [this] { reprint(ReceiptLayout::Customer); });
    cmdBeleg = add(new TouchButton("cmdBeleg", "Bewirtungs-Beleg", "receipt"),
                   [this] { reprint(ReceiptLayout::Hospitality); });
    cmdBonreaktivieren = add(new TouchButton("cmdBonreaktivieren", "Bon reaktivieren", "refresh", KeyRole::Primary),
                             [this] { reactivate(); });
    cmdArtikelStorno = add(new TouchButton("cmdArtikelStorno", "Artikel stornieren", "minus", KeyRole::Danger),
                           [this] { voidLine(); });
    cmdBonStorno =
        add(new TouchButton("cmdBonStorno", "Bon stornieren", "undo", KeyRole::Danger), [this] { voidBill(); });
    return keys;
}

void InvoicePanel::prepare(Mode intFunktionMode)
{
    const bool voiding = intFunktionMode == Mode::Void;
    if (!voiding) // an approval for the voids reactivates nothing
        dropApproval(reg, Right::CancelBill);
    cmdBonreaktivieren->setVisible(!voiding);
    cmdArtikelStorno->setVisible(voiding);
    cmdBonStorno->setVisible(voiding);
    searchBar->clear();
    view->clear();
    lvRechList->setRows({}); // a failure below must not leave the last operator's bills
    const QDate today = reg.clock.now().date();
    setXabView(today, today.addDays(1));
}

void InvoicePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        searchBar->pressEnter();
    else
        Card::keyPressEvent(event);
}

void InvoicePanel::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous())
        dropApproval(reg, Right::CancelBill);
}

void InvoicePanel::enableKeys()
{
    const BillDetails* shown = view->bill();
    for (TouchButton* key : {cmdPrint, cmdBeleg})
        key->setEnabled(shown);
    for (TouchButton* key : {cmdBonreaktivieren, cmdBonStorno})
        key->setEnabled(shown && shown->stands());
    cmdArtikelStorno->setEnabled(view->voidableLine());
}

void InvoicePanel::setXabView(QDate first, QDate last)
{
    std::vector<ListedBill> bills = billsOfDays(reg, first, last);
    if (bills.empty())
        bills.emplace_back();
    lvRechList->setRows(std::move(bills));
    lvRechList->scrollToBottom(); // the bill sought is mostly a recent one
}

void InvoicePanel::listTypedDays()
{
    if (const std::optional<InvoiceSearchBar::Days> days = searchBar->checkedDays())
        setXabView(days->first, days->last);
}

/// The bill on show stays, and stays selected.
void InvoicePanel::refreshList()
{
    listTypedDays();
    if (const BillDetails* shown = view->bill())
        lvRechList->selectWhere([shown](const ListedBill& bill) { return bill.id == shown->bill.id; });
}

void InvoicePanel::searchByNumber()
{
    const QString number = searchBar->checkedNumber();
    view->clear();
    lvRechList->setSelectedRow(-1);
    if (number.isEmpty())
        return;
    const std::optional<Bill> bill = findBillByNumber(reg.db, number);
    if (!bill) {
        return view->clear(reg.texts.GetLangText(Text::UnknownBillBeforeNumber) + u' ' + number + "\n " +
                           reg.texts.GetLangText(Text::UnknownBillAfterNumber));
    }
    lvRechList->setRows({});
    view->ShowBill(detailsOf(reg, *bill));
}

void InvoicePanel::showBill(Id billId)
{
    view->clear();
    if (const std::optional<Bill> bill = findBill(reg.db, billId))
        view->ShowBill(detailsOf(reg, *bill));
    else
        view->clear(reg.texts.GetLangText(Text::NoBillFoundLine1) + " \n " +
                    reg.texts.GetLangText(Text::NoBillFoundLine2));
}

void InvoicePanel::reprint(ReceiptLayout layout)
{
    warnIfRefused(this, printStoredBill(reg, view->bill()->bill.id, {.layout = layout}));
}

/// A supervisor's approval covers one void; the next asks again.
void InvoicePanel::voidLine()
{
    screen.withRight(Right::CancelBill, [this, line = *view->voidableLine()] {
        reasonPrompt.askFor(VoidReasonPrompt::Subject::Line, [this, line](const VoidReason& reason) {
            runAction(&screen, [&] { offerPrints(StornoBillLines(reg, line, reason)); });
            // Also after a failure: the line may have been voided at another register.
            showBill(line.billId);
            refreshList();
        });
    });
}

void InvoicePanel::voidBill()
{
    screen.withRight(Right::CancelBill, [this, billId = view->bill()->bill.id] {
        reasonPrompt.askFor(VoidReasonPrompt::Subject::Bill, [this, billId](const VoidReason& reason) {
            if (runAction(&screen, [&] { offerPrints(StornoBill(reg, billId, reason)); }))
                view->clear();
            else
                showBill(billId);
            listTypedDays();
        });
    });
}

void InvoicePanel::reactivate()
{
    screen.withRight(Right::CancelBill, [this, billId = view->bill()->bill.id] { reactivation->start(billId); });
}

/// The void stands whatever becomes of its papers.
void InvoicePanel::offerPrints(const BookedVoid& booked)
{
    runAction(&screen, [&] {
        if (ask(this, reg.texts.GetLangText(Text::PrintCancellationQuestion),
                reg.texts.GetLangText(Text::PrintCancellationTitle)))
            warnIfRefused(this, printCancellation(reg, booked));
        for (const QString& number : booked.returnedVouchers)
            warnIfRefused(this, printReturnedVoucher(reg, number));
    });
}

} // namespace morvel
