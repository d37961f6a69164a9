#include "register/order_entry/ui/order/plu_panel.h"

#include "core/amounts.h"
#include "core/records/articles.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/key_row.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QEvent>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr int articleFontSize = 11;

} // namespace

PluPanel::PluPanel(Database& db, QWidget* parent)
    : QWidget(parent), db(db), txtPLUNr(named<QLineEdit>("txtPLUNr")), txtPLUArt(named<QLineEdit>("txtPLUArt")),
      txtPLUMenge(named<QLineEdit>("txtPLUMenge", "1"))
{
    setObjectName("pbPlu");
    setAutoFillBackground(true);
    hide();
    auto* cmdPLUDone = new TouchButton("cmdPLUDone", "buchen", "check", KeyRole::Primary);
    auto* cmdPLUExit = new TouchButton("cmdPLUExit", "schließen", "close");
    keyColumn(this, {{{txtPLUNr, 4}, {txtPLUArt, 10}, {txtPLUMenge, 3}}, {{cmdPLUDone}, {cmdPLUExit}}});

    txtPLUNr->setPlaceholderText("PLU");
    txtPLUMenge->setAlignment(Qt::AlignCenter);
    txtPLUArt->setReadOnly(true);
    txtPLUArt->setFocusPolicy(Qt::NoFocus);
    setFontSize(txtPLUArt, articleFontSize);
    for (QLineEdit* box : {txtPLUNr, txtPLUArt, txtPLUMenge}) {
        setColours(box, colours::white, colours::black);
        box->installEventFilter(this);
    }

    connect(txtPLUNr, &QLineEdit::textChanged, this, &PluPanel::showArticle);
    connect(cmdPLUDone, &TouchButton::clicked, this, &PluPanel::enter);
    connect(cmdPLUExit, &TouchButton::clicked, this, &PluPanel::dismiss);
}

void PluPanel::open()
{
    show();
    raise();
    reset();
    emit openedOrClosed();
}

void PluPanel::dismiss()
{
    hide();
    reset();
    releaseDigits();
    emit openedOrClosed();
}

void PluPanel::reset()
{
    clearMark(txtPLUNr);
    txtPLUNr->clear();
    txtPLUArt->clear();
    txtPLUMenge->setText("1");
    choose(txtPLUNr);
}

void PluPanel::reportUnknown()
{
    reset();
    setTextColour(txtPLUArt, Qt::red);
    txtPLUArt->setText("PLU-Nummer unbekannt");
    txtPLUArt->home(false);
}

void PluPanel::typeDigit(const QString& digit)
{
    clearMark(target);
    target->setText(target->text() + digit);
}

void PluPanel::eraseDigit()
{
    if (!target)
        return;
    if (target->text().isEmpty())
        return reset();
    QString typed = target->text();
    typed.chop(1);
    clearMark(target);
    target->setText(typed);
}

void PluPanel::pressQuantityKey()
{
    if (blnPLUMengeSel)
        txtPLUMenge->clear();
    else
        reset();
}

bool PluPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    if (watched == txtPLUArt)
        blnPLUMengeSel = false;
    else
        choose(static_cast<QLineEdit*>(watched));
    return false;
}

void PluPanel::choose(QLineEdit* box)
{
    target = box;
    blnPLUMengeSel = box == txtPLUMenge;
    if (isVisible())
        box->setFocus();
}

void PluPanel::showArticle(const QString& plu)
{
    blnPLUMengeSel = false;
    setTextColour(txtPLUArt, colours::black);
    txtPLUArt->clear();
    if (!plu.isEmpty())
        runAction(this, [&] { txtPLUArt->setText(GetArtikelNameByPLU(db, plu)); });
    txtPLUArt->home(false);
}

void PluPanel::enter()
{
    if (txtPLUNr->text().isEmpty())
        return markWrong(txtPLUNr);
    emit entered(txtPLUNr->text(), parseAmount(txtPLUMenge->text()).value_or(1));
}

} // namespace morvel
