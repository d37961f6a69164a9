#include "closing/ui/operator_figures_panel.h"

#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "printing/documents/report_prints.h"
#include "printing/ui/print_warning.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/report_view.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {
namespace {

constexpr int printKeyHeight = 72;

} // namespace

OperatorFiguresPanel::OperatorFiguresPanel(const Services& services, Devices& devices)
    : services(services), devices(devices), Label5(makeHeading("Label5", "X-Abschlag")),
      lvStat1(new ReportView("lvStat1"))
{
    setObjectName("pbF2");
    lvStat1->fitFontToWidth();
    Label5->setWordWrap(true);
    auto* cmdPrintAbschlag = new TouchButton("cmdPrintAbschlag", "drucken", "print", KeyRole::Primary);
    cmdPrintAbschlag->setMinimumHeight(printKeyHeight);
    onTap(cmdPrintAbschlag, this, [this] { print(); });

    auto* side = new QVBoxLayout;
    side->addWidget(Label5);
    side->addStretch();
    side->addWidget(cmdPrintAbschlag);
    auto* columns = new QHBoxLayout(this);
    columns->setSpacing(12);
    columns->addWidget(lvStat1, 2);
    columns->addLayout(side, 1);
}

void OperatorFiguresPanel::fill(OperatorFigures figures)
{
    lvStat1->showReport(FillXAbschlag(services, figures));
    if (figures == OperatorFigures::OpenPeriod) {
        printTitle = services.texts.GetLangText(Text::XReportTitle);
        return Label5->setText(printTitle);
    }
    const QString month = monthName(services.clock.now().date().month());
    printTitle = services.texts.GetLangText(Text::OperatorMonthTitle);
    Label5->setText(printTitle + "\r\n" + services.texts.GetLangText(Text::OperatorMonthBeforeName) + u' ' + month);
}

void OperatorFiguresPanel::print()
{
    warnIfRefused(this, printFigures(devices, printTitle, lvStat1->rows()));
}

} // namespace morvel
