#include "backoffice/ui/start_page.h"

#include "backoffice/ui/start_widgets.h"
#include "backoffice/ui/vat_panel.h"
#include "closing/report_prints.h"
#include "closing/revenue/start_figures.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/network_address.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/ui/page_documents.h"
#include "printing/ui/print_warning.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/report_view.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QResizeEvent>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;

/// A panel of the page: a caption over its content.
QWidget* panelOf(const QString& name, const QString& caption, QWidget* content, QLayout* keys = nullptr)
{
    auto* panel = named<QWidget>(name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    if (!caption.isEmpty() || keys) {
        auto* head = new QHBoxLayout;
        QLabel* label = makeLabel(name + "Caption", caption);
        setFontSize(label, 12, QFont::Bold);
        head->addWidget(label, 1);
        if (keys)
            head->addLayout(keys);
        column->addLayout(head);
    }
    column->addWidget(content, 1);
    return panel;
}

} // namespace

StartPage::StartPage(const Services& services, Devices& devices, PagePrinter& pagePrinter, QWidget* parent)
    : OfficeScreen("of_frm_Start", {}, parent), services(services), devices(devices), pagePrinter(pagePrinter),
      lblDateTime(makeLabel("lblDateTime", "Datum")), lblIP(makeLabel("lblIP")), lvStat1(new ReportView("lvStat1")),
      lvStat2(new ReportView("lvStat2", ReportView::Columns::WithCategory)),
      MSChart1(new OperatorChart("MSChart1", startPageTexts(services.texts).operatorTitle)),
      MSChart2(new DaysChart("MSChart2", startPageTexts(services.texts))),
      openOrders(new OpenOrdersView(services, {.scope = OrderScope::ThisRegister,
                                               .holder = OrderHolder::Number,
                                               .paidLabel = startPageTexts(services.texts).paidLabel,
                                               .widths = {1700, 1700, 1100, 1250}}))
{
    for (const auto& [name, caption] : {std::pair{"cmdStat1", "Abrechnung"},
                                        {"cmdStat2", "Bediener"},
                                        {"cmdStat3", "Tagesumsätze"},
                                        {"cmdStat5", "Offene Bestellungen"}})
        tabKeys.push_back(addTab({name, caption, {}}));
    connect(this, &OfficeScreen::tabChosen, this, &StartPage::showPanel);
    // In training the panel would change the live register's settings file with the copy's rates.
    if (!services.session.blnTrainingMode) {
        pbUpdate = new VatPanel(services, this);
        cmdStat4 = addKey({"cmdStat4", "MwSt Tool", "euro"}, [this] { pbUpdate->open(); });
        connect(pbUpdate, &VatPanel::changed, this, [this] { reload(); });
    }
    addKey({"cmdReload", "Aktualisieren", "refresh"}, [this] { reload(); });

    // Figures: the totals and the categories side by side, each with its two prints.
    const QString totalsTitle = services.texts.GetLangText(Text::StartTotalsTitle);
    const QString categoriesTitle = services.texts.GetLangText(Text::StartCategoriesTitle);
    const auto printKeys = [&](const QString& receiptKey, const QString& pageKey, std::function<void()> onReceipt,
                               std::function<void()> onPage) {
        auto* row = new QHBoxLayout;
        for (const auto& [name, caption, icon, action] :
             {std::tuple{receiptKey, "Bon", "receipt", onReceipt}, {pageKey, "A4", "print", onPage}}) {
            auto* key = new TouchButton(name, caption, icon);
            connect(key, &TouchButton::clicked, this, [this, action] { runAction(this, action); });
            row->addWidget(key);
        }
        return row;
    };
    auto* figures = new QWidget;
    auto* lists = new QHBoxLayout(figures);
    lists->setContentsMargins(0, 0, 0, 0);
    lists->addWidget(panelOf(
        "Label10", totalsTitle, lvStat1,
        printKeys(
            "ImageUserStatPrint11", "ImageUserStatPrint12",
            [this, totalsTitle] { warnIfRefused(this, printFigures(this->devices, totalsTitle, lvStat1->rows())); },
            [this, totalsTitle] { printOnPage(*lvStat1, totalsTitle); })));
    lists->addWidget(panelOf("Label11", categoriesTitle, lvStat2,
                             printKeys(
                                 "ImageUserStatPrint21", "ImageUserStatPrint22",
                                 [this, categoriesTitle] {
                                     warnIfRefused(
                                         this, printCategoryReport(this->devices, categoriesTitle, lvStat2->rows()));
                                 },
                                 [this, categoriesTitle] { printOnPage(*lvStat2, categoriesTitle); })));

    panels = {panelOf("pbUmsatz", {}, figures), panelOf("pbStat1", {}, MSChart1), panelOf("pbStat2", {}, MSChart2),
              panelOf("pbStat3", "Im Moment sind folgende Bestellungen noch offen.", openOrders)};

    auto* info = new QHBoxLayout;
    info->addWidget(makeLabel("Label9", "Heute ist der"));
    info->addWidget(lblDateTime, 1);
    info->addWidget(lblIP);
    body()->addLayout(info);
    grid = new QGridLayout;
    grid->addWidget(panels[0], 0, 0);
    grid->addWidget(panels[1], 0, 1);
    grid->addWidget(panels[3], 1, 0);
    grid->addWidget(panels[2], 1, 1);
    body()->addLayout(grid, 1);
}

void StartPage::load()
{
    TranslateForm(this, services.texts);
    reload();
    showPanel(0);
    if (pbUpdate && services.settings.GetINIValue(setting::UpdateMassage1) == "0")
        pbUpdate->open();
}

void StartPage::reload()
{
    fillFigures();
    fillDateAndAddress();
    // A chart that fails keeps what it showed; the others are still filled.
    runAction(this, [this] { MSChart1->fill(services); });
    runAction(this, [this] { MSChart2->fill(services); });
    runAction(this, [this] { openOrders->fill(dblBezahlt); });
}

void StartPage::fillFigures()
{
    StartFigures figures = FillStartFigures(services);
    lvStat1->showReport(std::move(figures.totals));
    lvStat2->showReport(std::move(figures.categories));
    dblBezahlt = figures.gross;
}

void StartPage::fillDateAndAddress()
{
    const QDateTime now = services.clock.now();
    const QDate today = now.date();
    lblDateTime->setText(formatDate(today) + "  " + formatTime(now.time()) + ", " +
                         QLocale(QLocale::German).dayName(today.dayOfWeek()) + ", " +
                         QString::number(weekFromSunday(today)) + '.' + services.texts.GetLangText(Text::CalendarWeek));
    lblIP->setText("IP-Adresse: " + thisComputersAddress().value_or(QString()));
}

void StartPage::showPanel(int tab)
{
    showTab(tab);
    arrange();
}

void StartPage::resizeEvent(QResizeEvent* event)
{
    OfficeScreen::resizeEvent(event);
    arrange();
}

void StartPage::arrange()
{
    const bool narrow = width() <= narrowWidth;
    for (TouchButton* key : tabKeys)
        key->setVisible(narrow);
    // Wide, the panel's key shows once the panel no longer opens by itself.
    if (cmdStat4)
        cmdStat4->setVisible(narrow || services.settings.GetINIValue(setting::UpdateMassage1) != "0");
    for (std::size_t i = 0; i < panels.size(); ++i)
        panels[i]->setVisible(!narrow || int(i) == currentTab());
    // A row or column whose panels are hidden takes no room.
    for (int line = 0; line < 2; ++line) {
        bool rowShown = false;
        bool columnShown = false;
        for (QWidget* panel : panels) {
            int row, column, rows, columns;
            grid->getItemPosition(grid->indexOf(panel), &row, &column, &rows, &columns);
            rowShown = rowShown || (row == line && !panel->isHidden());
            columnShown = columnShown || (column == line && !panel->isHidden());
        }
        grid->setRowStretch(line, rowShown ? 1 : 0);
        grid->setColumnStretch(line, columnShown ? 1 : 0);
    }
}

void StartPage::printOnPage(const ReportView& list, const QString& title)
{
    if (!list.rows().empty() && pagePrinter.ShowPrinterDialog(this))
        PrintListViewA4(pagePrinter, pageListOf(*list.table()),
                        {.title = title, .footer = {}, .leftMargin = pageMarginTwips});
}

} // namespace morvel
