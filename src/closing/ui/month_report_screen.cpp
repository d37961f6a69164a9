#include "closing/ui/month_report_screen.h"

#include "core/dates.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/documents/report_prints.h"
#include "printing/ui/page_printer.h"
#include "printing/ui/print_warning.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/report_view.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>

namespace morvel {

/// Where the register office's monthly revenue departs from the back office's.
struct MonthReportFlavour {
    const char* name;
    bool translated;
    KeySpec receiptKey;
    KeySpec pageKey;
    bool toggleKeepsCaption; ///< and computes the month anew when it goes up too
};

namespace {

constexpr int pageMarginTwips = 2000;
constexpr int widestReport = 620;

std::vector<ListColumn<QDate>> monthColumns()
{
    return {{{}, [](const QDate& month) { return monthName(month.month()); }, SortMode::Text, 0, Qt::AlignRight},
            {{}, [](const QDate& month) { return QString::number(month.year()); }}};
}

const MonthReportFlavour backOffice{.name = "of_frmMonatsumsatz",
                                    .translated = true,
                                    .receiptKey = {"cmdMonatUmsPrintBon", "Bon", "receipt"},
                                    .pageKey = {"cmdMonatUmsPrint", "A4", "print"},
                                    .toggleKeepsCaption = false};

const MonthReportFlavour registerOffice{.name = "pbMonatUmz",
                                        .translated = false,
                                        .receiptKey = {"cmdMonatUmsPrint", "Bon drucken", "receipt"},
                                        .pageKey = {"cmdMonatUmsPrintA4", "A4 drucken", "print"},
                                        .toggleKeepsCaption = true};

} // namespace

MonthReportScreen::MonthReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                     QWidget* parent)
    : MonthReportScreen(services, devices, pagePrinter, parent, backOffice)
{
}

MonthReportScreen* MonthReportScreen::forRegisterOffice(const Services& services, Devices& devices,
                                                        PagePrinter& pagePrinter, QWidget* parent)
{
    return new MonthReportScreen(services, devices, pagePrinter, parent, registerOffice);
}

MonthReportScreen::MonthReportScreen(const Services& services, Devices& devices, PagePrinter& pagePrinter,
                                     QWidget* parent, const MonthReportFlavour& flavour)
    : ReportScreen(services, flavour.name, {}, parent), flavour(flavour), devices(devices),
      chbWGAbrechnung(new TouchButton("chbWGAbrechnung", "ohne Warengruppenabrechnung")),
      lvMonate(new RowList<QDate>("lvMonate", monthColumns())),
      lvMonatsumsatz(new ReportView("lvMonatsumsatz", ReportView::Columns::WithCategory))
{
    chbWGAbrechnung->setCheckable(true);
    addTool(chbWGAbrechnung);
    onTap(chbWGAbrechnung, this, [this] { toggleCategories(); });
    const QString title = services.texts.GetLangText(Text::MonthReportTitle);
    addKey(flavour.receiptKey,
           [this, title] { warnIfRefused(this, printZReport(this->devices, lvMonatsumsatz->rows(), title)); });
    addPrintKey(flavour.pageKey, pagePrinter, *lvMonatsumsatz,
                {.title = [title] { return title; }, .leftMargin = pageMarginTwips, .emptyPrints = false});

    lvMonate->horizontalHeader()->hide();
    lvMonate->setMaximumWidth(260);
    lvMonatsumsatz->setMaximumWidth(widestReport);
    auto* lists = new QHBoxLayout;
    lists->addWidget(lvMonate, 1);
    lists->addWidget(lvMonatsumsatz, 2);
    lists->addStretch();
    body()->addLayout(lists);
    connect(lvMonate, &TouchList::rowChosen, this,
            [this](int row) { runAction(this, [&] { showMonth(lvMonate->rows().at(row)); }); });
}

void MonthReportScreen::load()
{
    if (flavour.translated)
        TranslateForm(this, services.texts);
    const QDate today = services.clock.now().date();
    const QString installed = services.settings.GetINIValue(setting::InstallDatum).trimmed();
    lvMonate->setRows(monthsSince(QDateTime::fromString(installed, Qt::ISODate).date(), today));
    shownMonth = today;
    search();
    setStatus(services.texts.GetLangText(Text::MonthReportStatus), " ");
}

/// The month shown; the screen has no period fields.
void MonthReportScreen::fill(const Period&)
{
    showMonth(shownMonth);
}

void MonthReportScreen::showMonth(QDate month)
{
    shownMonth = month;
    const MonthBlocks blocks = chbWGAbrechnung->isChecked() ? MonthBlocks::WithCategories : MonthBlocks::TotalsOnly;
    lvMonatsumsatz->showReport(FillMonatsReport(services, month, blocks));
}

/// Pressed down, the report is computed again with its categories; released, the back office's stays as it is until
/// the next month, the register office's is computed again without them.
void MonthReportScreen::toggleCategories()
{
    const bool down = chbWGAbrechnung->isChecked();
    if (!flavour.toggleKeepsCaption)
        chbWGAbrechnung->setText(
            services.texts.GetLangText(down ? Text::MonthWithCategories : Text::MonthWithoutCategories));
    if (down || flavour.toggleKeepsCaption)
        showMonth(shownMonth);
}

} // namespace morvel
