#pragma once

#include "closing/sales_statistics.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/report_screen.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace morvel {

class BarChart;
class PagePrinter;

/// `of_frmVerkaufsstatistik`: what each article sold in a period or a month, and one article's sales by hour or by
/// day as a chart.
class SalesStatisticsScreen : public ReportScreen {
    Q_OBJECT

public:
    SalesStatisticsScreen(const Services& services, PagePrinter& pagePrinter, QWidget* parent);

protected:
    void load() override;
    void fill(const Period& period) override;
    /// In monthly mode the period is the month chosen.
    bool periodFieldsApply() const override { return !monthly(); }

private:
    bool monthly() const;
    void showPeriodKind();
    void chooseArticle(int row);
    void drawChart();
    QString printTitle() const;
    void printChart();

    PagePrinter& pagePrinter;
    QComboBox* ComboZeit;
    QComboBox* ComboMonat;
    QComboBox* ComboJahr;
    QComboBox* ComboBediener2;
    QComboBox* ComboShow;
    RowList<ArticleSales>* lvArtikelName;
    QLabel* lblTitle;
    QLabel* lblArtikel;
    BarChart* picArtStat;

    // The last search, which the chart and the prints keep to.
    BillSelection searched;
    QString searchedMonth; ///< "März 2026" when the search was by month
    QString chartPlu;      ///< strChartPLU
};

} // namespace morvel
