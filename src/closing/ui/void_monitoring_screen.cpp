#include "closing/ui/void_monitoring_screen.h"

#include "core/dates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/lists/combos.h"
#include "widgets/lists/list_export.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

std::vector<ListColumn<Operator>> operatorColumns()
{
    return {{{}, [](const Operator& person) { return QString::number(person.id); }, SortMode::Amount},
            {"Name", &Operator::name, SortMode::Text, 1},
            {"Login", &Operator::login, SortMode::Text, 1}};
}

std::vector<ListColumn<OperatorVoid>> voidColumns()
{
    return {{{}, [](const OperatorVoid&) { return QString(); }},
            {"Datum", [](const OperatorVoid& entry) { return formatDateTime(entry.time); }, SortMode::Date},
            {"Aktion", [](const OperatorVoid& entry) { return monitoringModeText(entry.mode); }},
            {"Details", &OperatorVoid::description, SortMode::Text, 1}};
}

} // namespace

VoidMonitoringScreen::VoidMonitoringScreen(const Services& services, QWidget* parent)
    : ReportScreen(services, "of_frmPersonalMonitoring", "Personalüberwachung", parent),
      ComboAktion(named<QComboBox>("ComboAktion")), lvPersonal(new RowList<Operator>("lvPersonal", operatorColumns())),
      lvPersonalDetails(new RowList<OperatorVoid>("lvPersonalDetails", voidColumns()))
{
    addTool(ComboAktion);
    addKey({"cmdDetailsBericht", "Bericht als CSV", "export"}, [this] { exportVoids(); });
    lvPersonalDetails->setColumnHidden(0, true);
    auto* lists = new QHBoxLayout;
    lists->addWidget(lvPersonal, 3);
    lists->addWidget(lvPersonalDetails, 5);
    body()->addLayout(lists);

    connect(lvPersonal, &TouchList::rowChosen, this, [this](int row) {
        runAction(this, [&] {
            chosenOperator = lvPersonal->rows().at(row).id;
            listVoids();
        });
    });
    connect(ComboAktion, &QComboBox::activated, this, [this] { runAction(this, [this] { listVoids(); }); });
}

void VoidMonitoringScreen::load()
{
    fillCombo(ComboAktion,
              {{qint64(MonitoringMode::AfterSaldo), monitoringModeText(int(MonitoringMode::AfterSaldo))},
               {qint64(MonitoringMode::AtOnce), monitoringModeText(int(MonitoringMode::AtOnce))}},
              QStringLiteral(" --  Alle Aktionen  -- "));
    search();
    setStatus("Personalüberwachung");
}

/// The operators, and the chosen one's voids; the screen has no period fields.
void VoidMonitoringScreen::fill(const Period&)
{
    lvPersonal->setRows(activeOperators(services.db));
    listVoids();
}

void VoidMonitoringScreen::listVoids()
{
    if (chosenOperator == 0)
        return;
    const qint64 action = currentId(ComboAktion);
    lvPersonalDetails->setRows(voidsOfOperator(services.db, chosenOperator,
                                               action == 0 ? std::nullopt : std::optional(MonitoringMode(action))));
}

void VoidMonitoringScreen::exportVoids()
{
    const QString fileName = currentId(ComboAktion) == 0 ? QStringLiteral("Storno") : ComboAktion->currentText();
    exportCsv({fileName, services.texts.GetLangText(Text::ExportDoneBeforePath),
               services.texts.GetLangText(Text::ExportDoneAfterPath)},
              [this](const QString& path) { ExportListViewCSV(path, *lvPersonalDetails); });
}

} // namespace morvel
