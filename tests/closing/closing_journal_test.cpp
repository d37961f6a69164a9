#include "closing/ui/closing_journal_screen.h"

#include "closing/closing_run.h"
#include "closing_rig.h"
#include "core/files.h"
#include "printing/ui/page_printer.h"

#include <QLineEdit>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Journal : public EngineTest<ClosingRig> {
public:
    void open()
    {
        auto* screen = new ClosingJournalScreen(services, devices, pagePrinter, &window);
        show(screen);
        screen->open();
    }

    void search(const QString& from, const QString& to)
    {
        control<QLineEdit>(&window, "txtUserDatumVon1")->setText(from);
        control<QLineEdit>(&window, "txtUserDatumBis1")->setText(to);
        click(&window, "imgBBerichtSuche");
    }

    PagePrinter pagePrinter;
};
ON_BOTH_ENGINES(Journal);

TEST_P(Journal, ListsAPeriodWithBothBoundsAndGoesOnPrintingTheReportLastChosen)
{
    closeDays({119, 1190, 23.80});
    open();
    EXPECT_THAT(columnOf(&window, "lvZab", 0), ElementsAre("3", "2", "1"));
    click(&window, "ImageUserStatPrint21");
    EXPECT_THAT(spooler.jobs, IsEmpty());
    clickRow(&window, "lvZab", "1");
    snapshot(&window, "closing_journal");

    search("12.03.2026 12:00:00", "12.03.2026 12:00:00");
    EXPECT_THAT(rowsOf(&window, "lvZab"), ElementsAre("2|12.03.2026 12:00:00|1.190,00"));
    search("14.03.2026", "");
    EXPECT_THAT(rowsOf(&window, "lvZab"), IsEmpty());
    // An empty list still gives a file with its header line.
    dialogs.answerPath(home.filePath("leer.csv"));
    click(&window, "cmdZAExportXLS");
    EXPECT_EQ(fromAnsi(readFile(home.filePath("leer.csv"))).count("\r\n"), 1);
    EXPECT_TRUE(dialogs.last().prompt.contains(home.filePath("leer.csv")));
    click(&window, "ImageUserStatPrint21");
    EXPECT_THAT(spooler.last().lines(), Contains("Umsatz brutto: 119,00 EUR"));
}

TEST_P(Journal, ExportsTheStoredTotalsInTheOrderShown)
{
    closeDays({119, 1190, 23.80});
    db.execute("UPDATE tbl_zabschlag SET TotalKundenRabatt = NULL WHERE Nr = 1");
    open();
    clickHeader(&window, "lvZab", 2);
    dialogs.answerPath(home.filePath("journal.csv"));
    click(&window, "cmdZAExportXLS");

    const QStringList lines = fromAnsi(readFile(home.filePath("journal.csv"))).split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].count(u';'), 21);
    // The first tap sorts the revenue descending.
    EXPECT_EQ(lines[1].left(2) + lines[2].left(2), "2;1;");
    EXPECT_TRUE(lines[2].endsWith(";0,00;;"));
    EXPECT_EQ(lines[3], "3;12.03.2026 12:00:00;13.03.2026 12:00:00;182;Administrator;1;1;0;0,00;0;0,00;0;0,00;0,00;"
                        "23,80;3,80;23,80;3,80;0,00;0,00;0,00;");
}

} // namespace
} // namespace morvel
