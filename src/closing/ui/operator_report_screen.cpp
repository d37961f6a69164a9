#include "closing/ui/operator_report_screen.h"

#include "closing/revenue/operator_report.h"
#include "closing/ui/report_choices.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/documents/report_prints.h"
#include "printing/ui/page_printer.h"
#include "printing/ui/print_warning.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/combos.h"
#include "widgets/lists/report_view.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {

/// Where the register office's operator statement departs from the back office's report.
struct OperatorReportFlavour {
    const char* name;
    bool translated;
    const char* operatorChoice;
    PeriodOptions period;
    bool pickRefillsClosings; ///< a period picked in the calendar refills the closing choice
    bool closingKeepsOperator;
    const char* receiptKeys[2]; ///< of the totals and of the categories
    const char* pageKeys[2];
    const char* receiptCaption;
    const char* pageCaption;
    bool pageKeysAlways; ///< else only where a page printer is set up
    OperatorLabel operatorLabel;
    const char* allOperators; ///< the operator choice's first entry; null: the language file's, as the titles
    const char* totalsTitle;
    const char* categoriesTitle;
};

namespace {

constexpr int pageMarginTwips = 1400;
constexpr int widestReport = 560; // wider, and the eye loses the line between label and value

const OperatorReportFlavour backOffice{.name = "of_frmBedienerbericht",
                                       .translated = true,
                                       .operatorChoice = "ComboBediener2",
                                       .period = {.searchKeyName = "imgBBerichtSuche", .checkOrder = false},
                                       .pickRefillsClosings = true,
                                       .closingKeepsOperator = false,
                                       .receiptKeys = {"ImageUserStatPrint11", "ImageUserStatPrint21"},
                                       .pageKeys = {"ImageUserStatPrint12", "ImageUserStatPrint22"},
                                       .receiptCaption = "Bon",
                                       .pageCaption = "A4",
                                       .pageKeysAlways = false,
                                       .operatorLabel = OperatorLabel::Name,
                                       .allOperators = nullptr,
                                       .totalsTitle = nullptr,
                                       .categoriesTitle = nullptr};

const OperatorReportFlavour registerOffice{.name = "pbUserStatistik",
                                           .translated = false,
                                           .operatorChoice = "cmbPersonalForm2",
                                           .period = {.searchKeyName = "cmdUserStatSuche",
                                                      .firstNumber = 3,
                                                      .checkOrder = false,
                                                      .pickSearches = false,
                                                      .calendarOverWindow = true},
                                           .pickRefillsClosings = false,
                                           .closingKeepsOperator = true,
                                           .receiptKeys = {"cmdUserStatPrint1", "cmdUserStatPrint2"},
                                           .pageKeys = {"cmdUserStatPrint12", "cmdUserStatPrint22"},
                                           .receiptCaption = "Bon drucken",
                                           .pageCaption = "A4 drucken",
                                           .pageKeysAlways = true,
                                           .operatorLabel = OperatorLabel::IdAndName,
                                           .allOperators = "  -- Alle --  ",
                                           .totalsTitle = "Gesamt-Abrechnung",
                                           .categoriesTitle = "WG-Abrechnung"};

} // namespace

OperatorReportScreen::OperatorReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                           QWidget* parent)
    : OperatorReportScreen(services, devices, pagePrinter, parent, backOffice)
{
}

OperatorReportScreen* OperatorReportScreen::forRegisterOffice(const Services& services, Devices& devices,
                                                              PagePrinter& pagePrinter, QWidget* parent)
{
    return new OperatorReportScreen(services, devices, pagePrinter, parent, registerOffice);
}

OperatorReportScreen::OperatorReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                           QWidget* parent, const OperatorReportFlavour& flavour)
    : ReportScreen(services, flavour.name, {}, parent), flavour(flavour), devices(devices), pagePrinter(pagePrinter),
      ComboBediener2(named<QComboBox>(flavour.operatorChoice)), ComboZAbschlag2(named<QComboBox>("ComboZAbschlag2")),
      lvUserStat1(new ReportView("lvUserStat1")),
      lvUserStat2(new ReportView("lvUserStat2", ReportView::Columns::WithCategory)),
      ImageUserStatPrint12(new TouchButton(flavour.pageKeys[0], flavour.pageCaption, "print")),
      ImageUserStatPrint22(new TouchButton(flavour.pageKeys[1], flavour.pageCaption, "print"))
{
    addChoiceRow(body(), {{"Label1", "Bediener:", ComboBediener2}, {"Label24", "Z-Abschlag:", ComboZAbschlag2}});
    addTool(makeLabel("Label2", "Zeitraum:"));
    PeriodOptions period = flavour.period;
    if (flavour.pickRefillsClosings) {
        period.afterPick = [this](int) {
            fillClosingChoice(ComboZAbschlag2, this->services.db, periodOf(periodBar()).value_or(Period{}));
        };
    }
    addPeriodBar(period);

    const Language& texts = services.texts;
    auto* ImageUserStatPrint11 = new TouchButton(flavour.receiptKeys[0], flavour.receiptCaption, "receipt");
    auto* ImageUserStatPrint21 = new TouchButton(flavour.receiptKeys[1], flavour.receiptCaption, "receipt");
    lvUserStat1->setMaximumWidth(widestReport);
    lvUserStat2->setMaximumWidth(widestReport);
    auto* lists = new QHBoxLayout;
    lists->addWidget(withKeysBelow(lvUserStat1, {ImageUserStatPrint11, ImageUserStatPrint12}), 1);
    lists->addWidget(withKeysBelow(lvUserStat2, {ImageUserStatPrint21, ImageUserStatPrint22}), 1);
    lists->addStretch();
    body()->addLayout(lists);

    const auto title = [&texts](const char* literal, Text key) { return literal ? literal : texts.GetLangText(key); };
    const QString totalsTitle = title(flavour.totalsTitle, Text::OperatorReportTitle);
    const QString categoriesTitle = title(flavour.categoriesTitle, Text::OperatorReportCategoriesTitle);
    onTap(ImageUserStatPrint11, this, [this, totalsTitle] {
        warnIfRefused(this, printFigures(this->devices, totalsTitle, lvUserStat1->rows(), WithLogo::No));
    });
    onTap(ImageUserStatPrint21, this, [this, categoriesTitle] {
        warnIfRefused(this, printCategoryReport(this->devices, categoriesTitle, lvUserStat2->rows()));
    });
    // The back office titles both pages as its totals' receipt.
    const QString categoriesPageTitle = flavour.categoriesTitle ? categoriesTitle : totalsTitle;
    onTap(ImageUserStatPrint12, this, [this, totalsTitle] { printOnPage(lvUserStat1, totalsTitle); });
    onTap(ImageUserStatPrint22, this, [this, categoriesPageTitle] { printOnPage(lvUserStat2, categoriesPageTitle); });
}

void OperatorReportScreen::load()
{
    if (flavour.translated)
        TranslateForm(this, services.texts);
    const bool hasPagePrinter =
        flavour.pageKeysAlways || !services.settings.GetINIValue(setting::FormularPrinter).trimmed().isEmpty();
    ImageUserStatPrint12->setVisible(hasPagePrinter);
    ImageUserStatPrint22->setVisible(hasPagePrinter);
    fillCombo(ComboBediener2, operatorChoices(services.db, flavour.operatorLabel),
              flavour.allOperators ? QString(flavour.allOperators)
                                   : services.texts.GetLangText(Text::OperatorReportAllOperators));
    const Period start = sinceYesterday(services.clock.now());
    fillClosingChoice(ComboZAbschlag2, services.db, start);
    setPeriod(start);
    setStatus(services.texts.GetLangText(Text::OperatorReportStatus), " ");
    search();
}

void OperatorReportScreen::fill(const Period& period)
{
    BillSelection selection{.from = period.from, .to = period.to};
    const qint64 personalId = currentId(ComboBediener2);
    if (personalId != 0)
        selection.personalId = personalId;
    if (const std::optional<Closing> closing = chosenClosing(ComboZAbschlag2, services.db)) {
        selection.closing = closing->Nr;
        selection.from = closing->DatumVon;
        selection.to = closing->DatumBis;
        if (!flavour.closingKeepsOperator)
            selection.personalId.reset();
    }
    OperatorReport report = FillBedienerReport(services, selection, ComboBediener2->currentText());
    lvUserStat1->showReport(std::move(report.totals));
    lvUserStat2->showReport(std::move(report.categories));
}

void OperatorReportScreen::printOnPage(const ReportView* list, const QString& title)
{
    pagePrinter.printList(this, *list,
                          {.title = [title] { return title; }, .leftMargin = pageMarginTwips, .emptyPrints = false});
}

bool OperatorReportScreen::periodFieldsApply() const
{
    return currentId(ComboZAbschlag2) == 0;
}

} // namespace morvel
