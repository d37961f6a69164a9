#include "simulation/actions.h"

#include "core/setting_keys.h"
#include "simulation/audit.h"
#include "support/fiscal/journal_check.h"

namespace morvel::simulation {
namespace {

constexpr std::pair<const char*, Cents> notesAndCoins[] = {
    {"txt100", 10000}, {"txt50", 5000}, {"txt20", 2000}, {"txt10", 1000}, {"txt5", 500}, {"txt2", 200}, {"txt1", 100},
    {"txt050", 50},    {"txt020", 20},  {"txt010", 10},  {"txt005", 5},   {"txt002", 2}, {"txt001", 1}};

void takeToBank(Stage& stage)
{
    const Cents amount = stage.dice.between(1, stage.ledger.period.drawer());
    stage.tap("txtZEntnahme");
    stage.tapKeypad("cmdZKomma", typed(amount));
    stage.ledger.moveCash(-amount);
    stage.expectShown("txtZWGeld", money(stage.ledger.period.drawer()));
    stage.tap("cmdZEntnahme");
}

void countDrawer(Stage& stage)
{
    Cents left = stage.ledger.period.drawer();
    stage.tap("cmdZprotokoll");
    for (const auto& [box, value] : notesAndCoins) {
        stage.enter(box, QString::number(left / value));
        left %= value;
    }
    stage.tap("cmdOK");
}

/// From the open closing panel to the checked closing.
void runClosing(Stage& stage, bool warnsOfDifference)
{
    Ledger& ledger = stage.ledger;
    stage.expectShown("txtZWGeld", money(ledger.period.drawer()));
    if (ledger.period.drawer() > 0 && stage.dice.chance(80))
        takeToBank(stage);
    const bool counted = ledger.period.drawer() >= 0 && stage.dice.chance(80);
    if (counted)
        countDrawer(stage);

    stage.takePrints();
    stage.tap("cmdStart");
    if (warnsOfDifference && !counted && ledger.period.drawer() != 0)
        stage.tap("cmdZabDone");
    stage.expectNoComplaint();
    ledger.close();

    const std::vector<CapturedJob> prints = stage.takePrints();
    expectClosingRow(stage.db(), ledger);
    expectZReport(prints.empty() ? QStringList() : prints.back().lines(), ledger, counted);
    if (const QStringList faults = journalFaults(stage.db(), JournalCheck::SignedOrders); !faults.isEmpty())
        fault("the journal is not sound:\n" + faults.join(u'\n'));
}

} // namespace

void closeAtRegister(Stage& stage)
{
    stage.handTo(anna);
    stage.tap("btnPic5");
    stage.tap("cmdZAb");
    runClosing(stage, stage.isOn(setting::ZProtokol));
    stage.returnToTables();
}

void closeInOffice(Stage& stage)
{
    const QString folder = stage.home.filePath("export");
    stage.handTo(admin);
    stage.tap("btnOffice");
    stage.chooseMenu("mnuDSFinVK");
    stage.tapAndAnswer("cmdExportAll", "OK");
    stage.dialogs.answerPath(folder);
    runClosing(stage, false);
    expectExport(folder, stage.ledger.closings);
    stage.returnToTables();
}

} // namespace morvel::simulation
