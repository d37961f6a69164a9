#pragma once

#include "backoffice/exchange/article_csv.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

class QCheckBox;

namespace morvel {

struct Services;
class SlotTree;

/// `of_frmExportArtikel`: writes the ticked articles of a slot, or of all, as an article CSV file, or the whole
/// catalogue as a statement file. It changes nothing in the database.
class ExportScreen : public OfficeScreen {
    Q_OBJECT

public:
    explicit ExportScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void LoadExportArticleList(Id slot);
    void exportCsv();
    void exportSql();

    const Services& services;
    SlotTree* TvwBestell;
    RowList<ExportArticle>* LvArtikel;
    QCheckBox* CheckAlle;
};

} // namespace morvel
