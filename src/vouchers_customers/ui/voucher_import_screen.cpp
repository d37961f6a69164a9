#include "vouchers_customers/ui/voucher_import_screen.h"

#include "core/files.h"
#include "core/services.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/keys/touch_button.h"
#include "widgets/lists/combos.h"
#include "widgets/look/colours.h"
#include "widgets/office/office_lists.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QStackedWidget>

namespace morvel {
namespace {

constexpr int hintFontSize = 11;

} // namespace

VoucherImportScreen::VoucherImportScreen(const Services& services, const QString& path, QWidget* parent)
    : OfficeScreen("of_frmGutscheinImport", "Gutscheine importieren", parent), services(services), path(path),
      comboFeld0(named<QComboBox>("comboFeld0")), comboFeld1(named<QComboBox>("comboFeld1")),
      chbKopf(named<QCheckBox>("chbKopf", "Keine Kopfzeile")),
      CheckAlle(named<QCheckBox>("CheckAlle", "alle Gutscheine auswählen")), lblResult(makeLabel("lblResult")),
      lists(named<QStackedWidget>("lists")),
      lvTemp(new RowList<Row>("lvTemp", {{"Gutschein-Nummer", [](const Row& row) { return row.voucher.number; }},
                                         {"Gutschein-Wert", [](const Row& row) { return row.voucher.value; }},
                                         {"Grund", &Row::refusal, SortMode::Text, 1}})),
      cmdOrdnung(new TouchButton("cmdOrdnung", "zuordnen", "forward", KeyRole::Primary)),
      cmdAbbrechen(new TouchButton("cmdAbbrechen", "abbrechen", "back"))
{
    addKey({"cmdLiefBack", "zurück zur Verwaltung", "back"}, [this] { closeScreen(); });
    cmdImport = addKey(
        {"cmdImport", "importieren", "save"}, [this] { importTicked(); }, KeyRole::Primary);

    auto* frame = named<Card>("FrameFelder");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(makeHeading("lblFelder", " Wählen Sie die Feldernummer, die folgenden Daten entspricht  "), 0, 0, 1,
                    4);
    grid->addWidget(makeLabel("lblNummer", "Gutschein-Nummer:"), 1, 0);
    grid->addWidget(comboFeld0, 1, 1);
    grid->addWidget(makeLabel("lblWert", "Gutschein-Wert:"), 2, 0);
    grid->addWidget(comboFeld1, 2, 1);
    grid->addWidget(chbKopf, 1, 2);
    grid->addWidget(CheckAlle, 2, 2);
    grid->addWidget(cmdOrdnung, 1, 3);
    grid->addWidget(cmdAbbrechen, 2, 3);
    grid->addWidget(lblResult, 1, 4, 2, 1);
    grid->setColumnStretch(4, 1);
    QLabel* hint = makeLabel("lblHinweis", "Gutschein-Nummer darf nicht identisch sein");
    setFontSize(hint, hintFontSize, QFont::Bold);
    setTextColour(hint, colours::danger);
    grid->addWidget(hint, 3, 0, 1, 5);
    body()->addWidget(frame);

    makeTickList(lvTemp);
    lvTemp->setSorting(Sorting::None);
    lvTemp->rowModel().setRowLook([](const Row& row) {
        return row.refusal.isEmpty() ? RowLook{} : RowLook{.background = colours::wrongValue, .text = colours::black};
    });
    lists->addWidget(lvTemp);
    body()->addWidget(lists, 1);

    chbKopf->setChecked(true);
    connect(CheckAlle, &QCheckBox::clicked, this, [this](bool on) { lvTemp->table()->setAllChecked(on); });
    onTap(static_cast<TouchButton*>(cmdOrdnung), this, [this] { assignFields(); });
    connect(static_cast<TouchButton*>(cmdAbbrechen), &TouchButton::clicked, this, [this] { showPreview(true); });
}

void VoucherImportScreen::load()
{
    setStatus(" Gutscheinverwaltung", " Import Gutscheine");
    lines = linesOfVoucherFile(readFile(path));
    const int fields = lines.empty() ? 0 : int(lines.front().size());
    std::vector<ListColumn<QStringList>> columns;
    for (int field = 0; field < fields; ++field)
        columns.push_back({QString::number(field + 1), [field](const QStringList& line) { return line.value(field); },
                           SortMode::Text, 1});
    ListView1 = new RowList<QStringList>("ListView1", columns);
    ListView1->setRows(lines);
    lists->insertWidget(0, ListView1);

    std::vector<ComboEntry> entries;
    for (int field = 1; field <= fields; ++field)
        entries.push_back({field, QString::number(field)});
    for (QComboBox* combo : {comboFeld0, comboFeld1})
        fillCombo(combo, entries, " ---- ");
    selectId(comboFeld0, fields >= 1 ? 1 : 0);
    selectId(comboFeld1, fields >= 2 ? 2 : 0);
    const int count = int(lines.size());
    lblResult->setText(
        QString("Insgesamt:\n%1 Spalten\n%2 %3").arg(fields).arg(count).arg(count == 1 ? "Zeile" : "Zeilen"));
    showPreview(true);
}

void VoucherImportScreen::showPreview(bool shown)
{
    if (ListView1)
        lists->setCurrentWidget(shown ? static_cast<QWidget*>(ListView1) : lvTemp);
    CheckAlle->setVisible(!shown);
    cmdAbbrechen->setVisible(!shown);
    cmdImport->setEnabled(!shown);
}

void VoucherImportScreen::assignFields()
{
    std::vector<Row> rows;
    for (const ImportedVoucher& voucher :
         vouchersOfLines(lines, chbKopf->isChecked(), int(currentId(comboFeld0)), int(currentId(comboFeld1))))
        rows.push_back({voucher, {}});
    lvTemp->setRows(std::move(rows));
    CheckAlle->setChecked(false);
    showPreview(false);
}

void VoucherImportScreen::importTicked()
{
    std::vector<int> ticked;
    std::vector<ImportedVoucher> vouchers;
    for (int row = 0; row < int(lvTemp->rows().size()); ++row) {
        if (lvTemp->table()->isChecked(row)) {
            ticked.push_back(row);
            vouchers.push_back(lvTemp->rows()[row].voucher);
        }
    }
    if (vouchers.empty())
        return;
    const QStringList refusals = importRefusals(services.db, vouchers);
    std::vector<ImportedVoucher> accepted;
    for (size_t index = 0; index < ticked.size(); ++index) {
        Row row = lvTemp->rows()[ticked[index]];
        row.refusal = refusals[qsizetype(index)];
        lvTemp->rowModel().setRow(ticked[index], row);
        if (row.refusal.isEmpty())
            accepted.push_back(row.voucher);
    }
    const int refused = int(vouchers.size() - accepted.size());
    if (refused > 0) {
        const QString prompt =
            QString("%1 der ausgewählten Gutscheine können nicht importiert werden; die Gründe stehen in der Liste.\n"
                    "Sollen die übrigen %2 importiert werden?")
                .arg(refused)
                .arg(accepted.size());
        if (accepted.empty()) {
            inform(this,
                   QString("%1 der ausgewählten Gutscheine können nicht importiert werden; die Gründe stehen "
                           "in der Liste.")
                       .arg(refused),
                   "Import", MessageIcon::Warning);
            return;
        }
        if (!ask(this, prompt, "Import"))
            return;
    }
    const int stored = importVouchers(services, accepted);
    inform(this, QString("%1 Gutscheine importiert.").arg(stored), "Import");
    emit imported();
    closeScreen();
}

} // namespace morvel
