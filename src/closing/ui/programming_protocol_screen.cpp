#include "closing/ui/programming_protocol_screen.h"

#include "closing/ui/report_choices.h"
#include "core/amounts.h"
#include "core/dates.h"
#include "core/records/operator_code.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/lists/combos.h"
#include "widgets/lists/list_export.h"

#include <QBoxLayout>
#include <QComboBox>

namespace morvel {
namespace {

/// A price as stored is text; one that reads as an amount is shown as one.
QString priceText(const QString& stored)
{
    const std::optional<double> amount = parseAmount(stored);
    return amount ? formatAmount(*amount) : stored;
}

std::vector<ListColumn<ProtocolRow>> protocolColumns(const Services& services, const QHash<Id, QString>& operatorNames)
{
    return {
        {"Datum", [](const ProtocolRow& row) { return formatDateTime(row.time); }, SortMode::Date},
        {"Aktion", [](const ProtocolRow& row) { return row.entry.action; }},
        {"Beschreibung", [](const ProtocolRow& row) { return row.entry.description; }},
        {"Bezeichnung (alt)", [](const ProtocolRow& row) { return row.entry.oldName; }},
        {"Bezeichnung (neu)", [](const ProtocolRow& row) { return row.entry.newName; }},
        {"Preis (alt)", [](const ProtocolRow& row) { return priceText(row.entry.oldPrice); }, SortMode::Amount},
        {"Preis (neu)", [](const ProtocolRow& row) { return priceText(row.entry.newPrice); }, SortMode::Amount},
        {"Bediener",
         [&services, &operatorNames](const ProtocolRow& row) {
             const Id personalId = StripKassenPrefix(services.session.strKassenID, row.operatorCode);
             const QString name = operatorNames.value(personalId);
             return name.isEmpty() ? QString::number(row.operatorCode) : name;
         },
         SortMode::Text, 0, Qt::AlignRight},
    };
}

} // namespace

ProgrammingProtocolScreen::ProgrammingProtocolScreen(const Services& services, QWidget* parent)
    : ReportScreen(services, "of_frmPProtokoll", {}, parent), ComboProtokoll(named<QComboBox>("ComboProtokoll")),
      lvPP(new RowList<ProtocolRow>("lvPP", protocolColumns(services, operatorNames)))
{
    addTool(makeLabel("Label2", "Zeitraum:"));
    addPeriodFields("imgBBerichtSuche", PeriodEnd::EndOfMinute);
    addCsvKey({"cmdPPExportXLS", "CSV", "export"}, *lvPP, exportedTo("Programmierprotokoll"));
    addChoiceRow(body(), {{"Label24", "Programmierprotokoll:", ComboProtokoll}});
    lvPP->setSorting(Sorting::FirstDescending);
    // The designed widths in twips, of a list 11680 twips wide.
    lvPP->setDesignedWidths({1700, 1100, 1800, 1800, 1800, 990, 990, 1200}, 11680);
    body()->addWidget(lvPP);
}

void ProgrammingProtocolScreen::load()
{
    fillCombo(ComboProtokoll, {{qint64(ProtocolType::Articles), "Artikelprotokoll"}}, QStringLiteral(" -- Alle -- "));
    selectId(ComboProtokoll, qint64(ProtocolType::Articles));
    const QDateTime now = services.clock.now();
    setPeriod({now.date().addMonths(-1).startOfDay(), now});
    search();
    setStatus("Programmierprotokoll", " ");
}

void ProgrammingProtocolScreen::fill(const Period& period)
{
    const qint64 type = currentId(ComboProtokoll);
    operatorNames.clear();
    for (const Operator& person : allOperators(services.db))
        if (!operatorNames.contains(person.id))
            operatorNames.insert(person.id, person.name);
    lvPP->setRows(protocolEntries(services.db, period, type == 0 ? std::nullopt : std::optional(ProtocolType(type))));
}

/// Also after a period that the fields refused.
void ProgrammingProtocolScreen::afterSearch()
{
    setStatus("Programmierprotokoll", periodTexts());
}

} // namespace morvel
