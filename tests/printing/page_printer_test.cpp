#include "core/failure.h"
#include "core/setting_keys.h"
#include "printing/ui/page_documents.h"
#include "support/core/core_rig.h"
#include "support/printing/pdf_pages.h"
#include "support/widgets/preset_dialogs.h"

#include <QPrinter>
#include <QWidget>

namespace morvel {
namespace {

using testing::ElementsAre;

class PagePrint : public RigTest<CoreRig> {
protected:
    void SetUp() override
    {
        dialogs.attachTo(&screen);
        dialogs.answerPath(pdf);
        ASSERT_TRUE(printer.ShowPrinterDialog(&screen));
    }

    QList<QStringList> printSales(int rowCount, const QString& footer = {})
    {
        PageList list{{"Nr.", "Artikel", "Umsatz"}};
        for (int row = 1; row <= rowCount; ++row)
            list.rows.push_back({QString::number(row), "Käsespätzle mit Röstzwiebeln", "1.234,50"});
        PrintListViewA4(printer, list, {"Verkauf", footer});
        return pdfPages(pdf);
    }

    /// Beside the screenshots, for those who want to look at the pages.
    const QString pdf = qEnvironmentVariable("MORVEL_SCREENSHOTS", home.path()) + u'/' +
                        testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf";
    PresetDialogs dialogs;
    QWidget screen;
    PagePrinter printer;
};

TEST_F(PagePrint, LongListRepeatsItsHeadersAndLosesNoRow)
{
    const int rowsPerPage = int(printSales(100).front().filter("Käse").size());
    EXPECT_EQ(printSales(rowsPerPage).size(), 1) << "a full page is followed by no empty one";
    EXPECT_THAT(printSales(0), ElementsAre(ElementsAre("Verkauf", "Nr. Artikel Umsatz")));

    const QList<QStringList> pages = printSales(rowsPerPage + 1, "gedruckt am 11.03.2026");
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].last(), QString("%1 Käsespätzle mit Röstzwiebeln 1.234,50").arg(rowsPerPage));
    EXPECT_THAT(pages[1], ElementsAre("Nr. Artikel Umsatz",
                                      QString("%1 Käsespätzle mit Röstzwiebeln 1.234,50").arg(rowsPerPage + 1),
                                      "gedruckt am 11.03.2026"));
}

TEST_F(PagePrint, WideListKeepsItsLastColumnOnThePaper)
{
    const QString reason = QString("Grund ").repeated(30).trimmed();
    PrintListViewA4(printer, {{"Grund", "Betrag"}, {{reason, "-1.234,50"}}}, {});

    EXPECT_THAT(pdfPages(pdf), ElementsAre(ElementsAre("Grund Betrag", reason + " -1.234,50")));
}

TEST_F(PagePrint, InvoiceShowsCompanyAddressAndItems)
{
    settings.SetINIValues({{setting::firma::Firma, "Zur Linde"},
                           {setting::firma::Strasse, "Markt 1"},
                           {setting::firma::PLZ, "12345"},
                           {setting::firma::Ort, "Au"}});
    const PageList items{{"Artikel", "Betrag"}, {{"Menü", "49,00"}}};
    PrintRechnungA4(printer, settings, {"Rechnung", "42", "10002", {"Frau Ott", "Weg 2"}, items, {6000, 900}});

    EXPECT_THAT(pdfPages(pdf),
                ElementsAre(ElementsAre("Zur Linde", "Markt 1", "12345 Au", "Kundennummer: 10002", "Frau Ott", "Weg 2",
                                        "Rechnung Nr.: 42", "Artikel Betrag", "Menü 49,00")));
}

TEST_F(PagePrint, ChoiceOutlastsACancelledDialogAndAFailureIsReported)
{
    dialogs.answerPath("");
    EXPECT_FALSE(printer.ShowPrinterDialog(&screen));
    EXPECT_FALSE(TemporaryDefaultPrinter(printer).SetPrinterAsDefault("not installed"));
    EXPECT_EQ(printSales(1).size(), 1);

    printer.device().setOutputFileName(home.filePath("missing/list.pdf"));
    EXPECT_THROW(printSales(1), Failure);
}

} // namespace
} // namespace morvel
