#include "closing/ui/operator_report_screen.h"

#include "closing/report_prints.h"
#include "closing/revenue/operator_report.h"
#include "closing/ui/report_choices.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_documents.h"
#include "printing/ui/print_warning.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/combos.h"
#include "widgets/lists/report_view.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;
constexpr int widestReport = 560; // wider, and the eye loses the line between label and value

} // namespace

OperatorReportScreen::OperatorReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                           QWidget* parent)
    : ReportScreen(services, "of_frmBedienerbericht", {}, parent), devices(devices), pagePrinter(pagePrinter),
      ComboBediener2(named<QComboBox>("ComboBediener2")), ComboZAbschlag2(named<QComboBox>("ComboZAbschlag2")),
      lvUserStat1(new ReportView("lvUserStat1")),
      lvUserStat2(new ReportView("lvUserStat2", ReportView::Columns::WithCategory)),
      ImageUserStatPrint12(new TouchButton("ImageUserStatPrint12", "A4", "print")),
      ImageUserStatPrint22(new TouchButton("ImageUserStatPrint22", "A4", "print"))
{
    addChoiceRow(body(), {{"Label1", "Bediener:", ComboBediener2}, {"Label24", "Z-Abschlag:", ComboZAbschlag2}});
    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodBar({.searchKeyName = "imgBBerichtSuche", .checkOrder = false, .afterPick = [this](int) {
                      fillClosingChoice(ComboZAbschlag2, this->services.db, periodOf(periodBar()).value_or(Period{}));
                  }});

    const Language& texts = services.texts;
    const auto column = [&](ReportView* list, TouchButton* receiptKey, TouchButton* pageKey) {
        auto* keys = new QHBoxLayout;
        keys->addStretch();
        keys->addWidget(receiptKey);
        keys->addWidget(pageKey);
        list->setMaximumWidth(widestReport);
        auto* layout = new QVBoxLayout;
        layout->addWidget(list, 1);
        layout->addLayout(keys);
        return layout;
    };
    auto* ImageUserStatPrint11 = new TouchButton("ImageUserStatPrint11", "Bon", "receipt");
    auto* ImageUserStatPrint21 = new TouchButton("ImageUserStatPrint21", "Bon", "receipt");
    auto* lists = new QHBoxLayout;
    lists->addLayout(column(lvUserStat1, ImageUserStatPrint11, ImageUserStatPrint12), 1);
    lists->addLayout(column(lvUserStat2, ImageUserStatPrint21, ImageUserStatPrint22), 1);
    lists->addStretch();
    body()->addLayout(lists);

    onTap(ImageUserStatPrint11, this, [this, &texts] {
        warnIfRefused(this, printFigures(this->devices, texts.GetLangText(Text::OperatorReportTitle),
                                         lvUserStat1->rows(), WithLogo::No));
    });
    onTap(ImageUserStatPrint21, this, [this, &texts] {
        warnIfRefused(this, printCategoryReport(this->devices, texts.GetLangText(Text::OperatorReportCategoriesTitle),
                                                lvUserStat2->rows()));
    });
    onTap(ImageUserStatPrint12, this, [this] { printOnPage(lvUserStat1); });
    onTap(ImageUserStatPrint22, this, [this] { printOnPage(lvUserStat2); });
}

void OperatorReportScreen::load()
{
    TranslateForm(this, services.texts);
    const bool hasPagePrinter = !services.settings.GetINIValue(setting::FormularPrinter).trimmed().isEmpty();
    ImageUserStatPrint12->setVisible(hasPagePrinter);
    ImageUserStatPrint22->setVisible(hasPagePrinter);
    fillCombo(ComboBediener2, operatorChoices(services.db, OperatorLabel::Name),
              services.texts.GetLangText(Text::OperatorReportAllOperators));
    const Period start = sinceYesterday(services.clock.now());
    fillClosingChoice(ComboZAbschlag2, services.db, start);
    setPeriod(start);
    setStatus(services.texts.GetLangText(Text::OperatorReportStatus), " ");
    search();
}

void OperatorReportScreen::fill(const Period& period)
{
    BillSelection selection{.from = period.from, .to = period.to};
    if (const std::optional<Closing> closing = chosenClosing(ComboZAbschlag2, services.db)) {
        selection = {.from = closing->DatumVon, .to = closing->DatumBis};
    } else if (const qint64 personalId = currentId(ComboBediener2); personalId != 0) {
        selection.personalId = personalId;
    }
    OperatorReport report = FillBedienerReport(services, selection, ComboBediener2->currentText());
    lvUserStat1->showReport(std::move(report.totals));
    lvUserStat2->showReport(std::move(report.categories));
}

void OperatorReportScreen::printOnPage(const ReportView* list)
{
    if (!list->rows().empty() && pagePrinter.ShowPrinterDialog(this))
        PrintListViewA4(pagePrinter, pageListOf(*list->table()),
                        {.title = services.texts.GetLangText(Text::OperatorReportTitle),
                         .footer = {},
                         .leftMargin = pageMarginTwips});
}

} // namespace morvel
