#include "backoffice/ui/exchange/export_screen.h"

#include "backoffice/exchange/catalogue_script.h"
#include "backoffice/ui/exchange/slot_tree.h"
#include "core/amounts.h"
#include "core/failure.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/lists/list_export.h"
#include "widgets/office/office_lists.h"
#include "widgets/translate_form.h"

#include <QBoxLayout>
#include <QCheckBox>

namespace morvel {
namespace {

std::vector<ListColumn<ExportArticle>> exportColumns(const Language& texts)
{
    const auto field = [](int i) { return [i](const ExportArticle& article) { return exportFields(article)[i]; }; };
    return {{"", [](const ExportArticle&) { return QString(); }}, // the check box
            {texts.GetLangText(Text::ExportColumnPlu), field(0), SortMode::Text},
            {texts.GetLangText(Text::ExportColumnName), field(1), SortMode::Text, 3},
            {texts.GetLangText(Text::ExportColumnPrice), field(2), SortMode::Amount},
            {texts.GetLangText(Text::ExportColumnHappyHourPrice), field(3), SortMode::Amount},
            {texts.GetLangText(Text::ExportColumnVat), field(4), SortMode::Amount},
            {texts.GetLangText(Text::ExportColumnCategory), field(5), SortMode::Text, 2}};
}

} // namespace

ExportScreen::ExportScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmExportArtikel", "Export Artikel", parent), services(services), TvwBestell(new SlotTree),
      LvArtikel(new RowList<ExportArticle>("LvArtikel", exportColumns(services.texts))),
      CheckAlle(named<QCheckBox>("CheckAlle", "alle Artikel auswählen"))
{
    addKey({"cmdExportAll", "als CSV exportieren", "export"}, [this] { exportCsv(); });
    addKey(
        {"cmdExportAllSQL", "alle Daten als SQL exportieren", "database"}, [this] { exportSql(); }, KeyRole::Primary);

    QVBoxLayout* right = besideSlotTree(body(), TvwBestell);
    right->addWidget(CheckAlle);
    right->addWidget(LvArtikel, 1);
    makeTickList(LvArtikel);

    connect(CheckAlle, &QCheckBox::clicked, this, [this](bool on) { LvArtikel->rowModel().setAllChecked(on); });
    connect(TvwBestell, &SlotTree::slotChosen, this, [this](const Category& slot) {
        runAction(this, [&] {
            const WaitWindow wait(this);
            LoadExportArticleList(slot.id);
        });
    });
    TranslateForm(this, services.texts);
}

void ExportScreen::load()
{
    std::vector<Category> categories{{.id = 0, .name = services.texts.GetLangText(Text::ExportAllArticles)}};
    std::ranges::move(categoriesInListOrder(services.db), std::back_inserter(categories));
    TvwBestell->setSlots(std::move(categories));
    LoadExportArticleList(0);
}

void ExportScreen::LoadExportArticleList(Id slot)
{
    LvArtikel->setRows(exportArticles(services.db, slot));
    CheckAlle->setChecked(false);
    const Language& texts = services.texts;
    const std::size_t count = LvArtikel->rows().size();
    setStatus(count == 0 ? " 0 " + texts.GetLangText(Text::ExportAfterCount)
                         : " " + texts.GetLangText(Text::ExportBeforeCount) + " " + QString::number(count) + " " +
                               texts.GetLangText(Text::ExportAfterCount),
              " ");
}

void ExportScreen::exportCsv()
{
    const Language& texts = services.texts;
    if (LvArtikel->rowModel().checkedRows().empty())
        return inform(this, texts.GetLangText(Text::ExportNothingTicked), "Export");
    exportCsvFile(this, services.folder.root(),
                  {"Artikeldaten", texts.GetLangText(Text::ArticlesExportedBeforePath),
                   texts.GetLangText(Text::ArticlesExportedAfterPath)},
                  *LvArtikel, {.withoutFirstColumn = true, .tickedRowsOnly = true});
}

void ExportScreen::exportSql()
{
    const Language& texts = services.texts;
    exportCsvFile(this, services.folder.root(),
                  {"SQL_exportdaten", texts.GetLangText(Text::ArticlesExportedBeforePath),
                   texts.GetLangText(Text::ArticlesExportedAfterPath), "sql"},
                  [this](const QString& path) {
                      const WaitWindow wait(this);
                      exportCatalogueSql(services.db, path);
                  });
}

} // namespace morvel
