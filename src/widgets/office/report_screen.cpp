#include "widgets/office/report_screen.h"

#include "core/db/database.h"
#include "core/services.h"
#include "widgets/dialogs/hourglass.h"
#include "widgets/dialogs/run_action.h"

#include <QLineEdit>

namespace morvel {

ReportScreen::ReportScreen(const Services& services, const QString& name, const QString& title, QWidget* parent)
    : OfficeScreen(name, title, parent), services(services)
{
}

PeriodBar* ReportScreen::addPeriodBar(const PeriodOptions& options)
{
    bar = new PeriodBar(services.clock, options, this);
    addTool(bar);
    connect(bar, &PeriodBar::searchRequested, this, [this] { runAction(this, [this] { search(); }); });
    return bar;
}

void ReportScreen::addPeriodFields(const QString& searchKeyName, PeriodEnd end)
{
    addPeriodBar({.searchKeyName = searchKeyName, .end = end});
}

void ReportScreen::setPeriod(const Period& period)
{
    bar->setPeriod(period);
}

void ReportScreen::search()
{
    // A period may be a day or a year: a server plans the report's statements for the one asked for.
    if (!bar || !periodFieldsApply()) {
        withHourglass([&] {
            const PlansForValues forThePeriod(services.db);
            fill({});
        });
    } else if (const std::optional<std::vector<Period>> periods = bar->periods()) {
        withHourglass([&] {
            const PlansForValues forThePeriod(services.db);
            fill(periods->empty() ? Period{} : periods->front());
        });
    }
    afterSearch();
}

QString ReportScreen::periodTexts() const
{
    return " von " + bar->fromField()->text() + " bis " + bar->toField()->text();
}

bool ReportScreen::exportCsv(const ExportTexts& texts, const std::function<void(const QString& path)>& write)
{
    return exportCsvFile(this, services.folder.root(), texts, write);
}

TouchButton* ReportScreen::addPrintKey(const KeySpec& key, ListPrinter& printer, const TouchList& list, ListPrint print)
{
    return addKey(key, [this, &printer, &list, print = std::move(print)] { printer.printList(this, list, print); });
}

TouchButton* ReportScreen::addCsvKey(const KeySpec& key, const TouchList& list, ExportTexts texts, CsvForm form)
{
    return addKey(key, [this, &list, texts = std::move(texts), form] {
        exportCsvFile(this, services.folder.root(), texts, list, form);
    });
}

} // namespace morvel
