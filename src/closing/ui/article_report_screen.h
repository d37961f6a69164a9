#pragma once

#include "closing/article_report.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

class QComboBox;

namespace morvel {

class PagePrinter;

/// `of_frmBerichtartikel`: the lines sold and voided per catalogue article, of a period or of a stored closing.
class ArticleReportScreen : public ReportScreen {
    Q_OBJECT

public:
    ArticleReportScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;
    /// A closing chosen sets the period.
    bool periodFieldsApply() const override;

private:
    QComboBox* ComboBediener2;
    QComboBox* ComboZAbschlag2;
    RowList<ArticleLines>* lvArtikelName;
    TouchButton* imgPrint;
    QString printTitle; ///< of the last search
};

} // namespace morvel
