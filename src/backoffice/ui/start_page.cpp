#include "backoffice/ui/start_page.h"

#include "backoffice/ui/start_widgets.h"
#include "backoffice/ui/vat_panel.h"
#include "closing/revenue/start_figures.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/network_address.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/documents/report_prints.h"
#include "printing/ui/page_printer.h"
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

#include <optional>

namespace morvel {
namespace {

constexpr int pageMarginTwips = 1400;

/// The caption of a panel or list, with the keys that go with it.
struct Caption {
    const char* name;
    QString text;
    QLayout* keys = nullptr;
};

/// A panel of the page: its content, under a caption where it has one.
QWidget* panelOf(const QString& name, QWidget* content, const std::optional<Caption>& caption = std::nullopt)
{
    auto* panel = named<QWidget>(name);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    if (caption) {
        auto* head = new QHBoxLayout;
        QLabel* label = makeLabel(caption->name, caption->text);
        setFontSize(label, 12, QFont::Bold);
        head->addWidget(label, 1);
        if (caption->keys)
            head->addLayout(caption->keys);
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
                                               .paidLabel = startPageTexts(services.texts).paidLabel,
                                               .widths = {1700, 1700, 1100, 1250}}))
{
    for (const char* name : {"cmdStat1", "cmdStat2", "cmdStat3", "cmdStat5"})
        tabKeys.push_back(addTab({name, ">", {}}));
    connect(this, &OfficeScreen::tabChosen, this, &StartPage::showPanel);
    // The panel writes the live register's settings file, which refuses it in training.
    if (!services.settings.writeRefusal().reason()) {
        pbUpdate = new VatPanel(services, this);
        cmdStat4 = addKey({"cmdStat4", "MwSt Tool", "euro"}, [this] { pbUpdate->open(); });
        connect(pbUpdate, &VatPanel::changed, this, [this] { reload(); });
    }
    addKey({"cmdReload", {}, "refresh"}, [this] { reload(); });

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
    lists->addWidget(panelOf("pbTotals", lvStat1,
                             Caption{"Label10", "Gesamt - Abrechnung",
                                     printKeys(
                                         "ImageUserStatPrint11", "ImageUserStatPrint12",
                                         [this, totalsTitle] {
                                             warnIfRefused(this,
                                                           printFigures(this->devices, totalsTitle, lvStat1->rows()));
                                         },
                                         [this, totalsTitle] { printOnPage(*lvStat1, totalsTitle); })}));
    lists->addWidget(panelOf("pbCategories", lvStat2,
                             Caption{"Label11", "Warengruppen - Abrechnung",
                                     printKeys(
                                         "ImageUserStatPrint21", "ImageUserStatPrint22",
                                         [this, categoriesTitle] {
                                             warnIfRefused(this, printCategoryReport(this->devices, categoriesTitle,
                                                                                     lvStat2->rows()));
                                         },
                                         [this, categoriesTitle] { printOnPage(*lvStat2, categoriesTitle); })}));

    panels = {panelOf("pbUmsatz", figures), panelOf("pbStat1", MSChart1), panelOf("pbStat2", MSChart2),
              panelOf("pbStat3", openOrders, Caption{"Label2", "Im Moment sind folgende Bestellungen noch offen."})};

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
    // A list or chart that fails keeps what it showed; the others are still filled.
    runAction(this, [this] { fillFigures(); });
    fillDateAndAddress();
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
    pagePrinter.printList(this, list,
                          {.title = [title] { return title; }, .leftMargin = pageMarginTwips, .emptyPrints = false});
}

} // namespace morvel
