#include "closing/ui/closing_panel.h"

#include "closing/closing_run.h"
#include "closing/last_withdrawal.h"
#include "closing/revenue/report_writer.h"
#include "closing/revenue/z_report.h"
#include "closing/switches.h"
#include "closing/ui/cash_count_window.h"
#include "closing/ui/difference_warning.h"
#include "closing/ui/drawer_split.h"
#include "core/dates.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "fiscal/till.h"
#include "printing/devices.h"
#include "printing/documents/report_prints.h"
#include "printing/ui/print_warning.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/report_view.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr const char* messageTitle = "Z-Abschlag...";
constexpr int leastKeyHeight = 44;

} // namespace

ClosingPanel::ClosingPanel(const Till& till, Devices& devices, ClosingPlace place, QWidget* screen)
    : Card(screen), till(till), devices(devices), place(place), lblZAbDatum(makeLabel("lblZAbDatum", "für")),
      lvZabschlag(new ReportView("lvZabschlag")), split(new DrawerSplit(place)),
      frmZaehlprotokoll(new CashCountWindow(till.db, screen))
{
    setObjectName(onRegister() ? "pbF4" : "picZAbschlag");
    hide();
    lvZabschlag->fitFontToWidth();
    lvZabschlag->fitRowsToHeight();

    auto* figures = new QVBoxLayout;
    figures->addWidget(makeHeading(onRegister() ? "Label8" : "Label3", "Z-Abschlag / Tagesabschluss"));
    figures->addWidget(lblZAbDatum);
    figures->addWidget(lvZabschlag, 1);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addLayout(figures, 8);
    columns->addWidget(split, 5);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns, 8);
    page->addLayout(makeKeys(), 1);

    pbZEntnahme = new DifferenceWarning(this);
    connect(pbZEntnahme, &Overlay::closed, this, [this] { cmdStart->setEnabled(true); });
    connect(pbZEntnahme, &DifferenceWarning::overruled, this, [this] { runAction(this, [this] { closePeriod(); }); });
    connect(frmZaehlprotokoll, &Overlay::closed, this, [this] {
        if (isVisible())
            runAction(this, [this] { FillKassenbestand(); });
    });
}

QLayout* ClosingPanel::makeKeys()
{
    auto* keys = new QHBoxLayout;
    const auto add = [&](TouchButton* key, void (ClosingPanel::*action)()) {
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        key->setMinimumHeight(leastKeyHeight);
        keys->addWidget(key, 1);
        onTap(key, this, [this, action] { (this->*action)(); });
        return key;
    };
    if (!onRegister())
        add(new TouchButton("cmdZAbExit", "abbrechen", "close"), &ClosingPanel::leave);
    add(new TouchButton("cmdZEntnahme", "Entnahme", "minus"), &ClosingPanel::withdraw);
    add(new TouchButton("cmdZprotokoll", "Zählprotokoll", "cash"), &ClosingPanel::count);
    cmdStart = add(new TouchButton("cmdStart", "ausführen", "lock", KeyRole::Confirm), &ClosingPanel::start);
    return keys;
}

void ClosingPanel::prepare()
{
    pbZEntnahme->dismiss();
    cmdStart->setEnabled(true);
    FillKassenbestand();
}

void ClosingPanel::FillKassenbestand()
{
    balance = readCashBalance(till);
    lblZAbDatum->setText((onRegister() ? "vom " : "von ") + formatDateTime(balance.from) + " bis " +
                         formatDateTime(balance.until));
    lvZabschlag->showReport(cashBalanceRows(till, balance, place));
    split->setBalance(balance);
}

void ClosingPanel::hideEvent(QHideEvent* event)
{
    if (event->spontaneous())
        return;
    // A log-off must not leave the counting window open for the next operator.
    if (frmZaehlprotokoll)
        frmZaehlprotokoll->dismiss();
    // Nor may a closing left unmade leave the approval that opened the panel.
    dropApproval(till, Right::DayClosing);
}

QString ClosingPanel::amountText(Sum amount) const
{
    return ReportWriter(till).amountText(amount);
}

void ClosingPanel::withdraw()
{
    bookWithdrawal();
}

bool ClosingPanel::bookWithdrawal()
{
    if (onRegister() && !hasRight(till, Right::CashInOut)) {
        emit withdrawalRefused();
        return false;
    }
    const std::optional<double> typed = parseAmount(split->withdrawalBox()->text());
    const Cents amount = typed ? toCents(*typed) : -1;
    if (amount == 0 && !onRegister())
        return false;
    if (amount <= 0 || (!onRegister() && amount > balance.dblZSoll.cents())) {
        markWrong(split->withdrawalBox(),
                  onRegister() ? "Geben Sie einen Betrag über 0 ein."
                               : "Geben Sie einen Betrag über 0 ein, höchstens " + amountText(balance.dblZSoll) + ".");
        return false;
    }

    const PrintResult slip = withdrawBeforeClosing(till, devices, amount, place);
    split->setBalance(balance); // booked: whatever fails from here on, a second tap must not book it again
    warnIfRefused(this, slip);
    FillKassenbestand();
    if (onRegister()) {
        inform(this,
               till.texts.GetLangText(Text::CashBookedBeforeKind) + u' ' + withdrawalPurpose(place) + u' ' +
                   till.texts.GetLangText(Text::CashBookedAfterKind),
               "Entnahme");
    }
    return true;
}

bool ClosingPanel::settleTypedWithdrawal()
{
    QLineEdit* box = split->withdrawalBox();
    const std::optional<double> typed = parseAmount(box->text());
    // Text that is no amount may still be money meant to be taken out: the closing waits until it is one.
    if (!typed && !box->text().trimmed().isEmpty()) {
        markWrong(box, "Geben Sie die Entnahme als Betrag ein, etwa 40,00, oder 0.");
        return false;
    }
    if (!typed || toCents(*typed) <= 0)
        return true;
    // An amount typed into the box but never booked would vanish with the closing, and the next day would start
    // with money in the books that has left the drawer.
    const int answer =
        MsgCstm(this,
                "Die Entnahme von " + formatCents(toCents(*typed)) +
                    " EUR im Feld Entnahme ist noch nicht gebucht. Soll sie vor dem Tagesabschluss "
                    "gebucht werden?",
                messageTitle, MessageIcon::Question, 3, {"Entnahme buchen", "nicht buchen", "abbrechen"});
    if (answer == 1)
        return bookWithdrawal();
    if (answer == 2) {
        split->setBalance(balance);
        return true;
    }
    return false;
}

void ClosingPanel::count()
{
    devices.OpenCashDrawer();
    FillKassenbestand();
    frmZaehlprotokoll->start(amountText(balance.dblZSoll));
}

void ClosingPanel::start()
{
    if (!settleTypedWithdrawal())
        return;
    if (onRegister() && isOnOrUnreadable(till.settings, setting::ZProtokol)) {
        FillKassenbestand();
        if (balance.blnZDifferenz()) {
            cmdStart->setEnabled(false);
            return pbZEntnahme->warnOf(amountText(balance.difference()));
        }
    }
    closePeriod();
}

void ClosingPanel::closePeriod()
{
    const JustClosedPeriod closed = whileWaiting(this, [this] { return closeOpenPeriod(till, place); });
    cmdStart->setEnabled(false);
    // The closing stands whatever becomes of its report, which the journal can print again.
    runAction(this, [&] { warnIfRefused(this, printZReport(devices, FillZReportList(till, closed))); });
    confirmClosing();
    emit periodClosed();
}

void ClosingPanel::confirmClosing()
{
    if (!onRegister()) {
        hide();
        return inform(this, "Z-Abschlag wurde erfolgreich ausgeführt!", messageTitle);
    }
    runAction(this, [this] { FillKassenbestand(); });
    const QString done = till.texts.GetLangText(Text::ClosingDone);
    lblZAbDatum->setText(done + u' ');
    inform(this, done, messageTitle);
}

void ClosingPanel::leave()
{
    discardPendingCashCount(till.db);
    hide();
    emit left();
}

} // namespace morvel
