#include "widgets/office/report_screen.h"

#include "core/dates.h"
#include "core/files.h"
#include "support/core/core_rig.h"
#include "support/widgets/ui.h"
#include "widgets/controls.h"
#include "widgets/lists/list_export.h"
#include "widgets/lists/touch_list.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

#include <QCalendarWidget>
#include <QLineEdit>

namespace morvel {
namespace {

struct Sale {
    QString number;
    QString name;
};

RowList<Sale>* makeSales(QWidget* parent)
{
    return new RowList<Sale>("lvSales", {{"Nr.", &Sale::number}, {"Artikel", &Sale::name}}, parent);
}

class SalesReport : public ReportScreen {
public:
    SalesReport(const Services& services, PeriodEnd end) : ReportScreen(services, "report", "Verkäufe", nullptr)
    {
        addPeriodFields("cmdSearch", end);
        addKey({"cmdExport", "CSV", "export"}, [this] {
            exportCsv({"Verkäufe", "In", "exportiert."},
                      [this](const QString& path) { ExportListViewCSV(path, *list); });
        });
        body()->addWidget(list);
    }

    void fill(const Period& period) override
    {
        searches << formatDateTime(period.from.value_or(QDateTime())) + '-' +
                        formatDateTime(period.to.value_or(QDateTime()));
    }

    RowList<Sale>* list = makeSales(nullptr);
    QStringList searches;
};

/// A list without a period, exported through the shared helper.
class PlainList : public ReportScreen {
public:
    explicit PlainList(const Services& services) : ReportScreen(services, "plain", "Liste", nullptr)
    {
        addKey({"cmdExport", "CSV", "export"}, [this] {
            exportCsvFile(this, this->services.folder.root(), {"Liste", "In", "gespeichert."}, *list);
        });
        body()->addWidget(list);
    }

    void fill(const Period& period) override { fills += !period.from && !period.to; }
    using ReportScreen::search;

    RowList<Sale>* list = makeSales(nullptr);
    int fills = 0;
};

class Reports : public RigTest<CoreRig> {
public:
    Reports()
    {
        dialogs.attachTo(&screen);
        showScreen(&screen);
    }

    PresetDialogs dialogs;
    SalesReport screen{services, PeriodEnd::StartOfMinute};
};

TEST_F(Reports, TheCalendarProposesYesterdayUntilNowAndRefusesDaysOutOfOrder)
{
    click(&screen, "txtUserDatumBis1");
    snapshot(&screen, "date_panel");
    control<QCalendarWidget>(&screen, "MonthView5")->setSelectedDate({2026, 3, 12});
    click(&screen, "cmdCalend2");
    EXPECT_EQ(dialogs.takePrompts(), QStringList{"Falsche Datum-Eingabe!"});
    click(&screen, "cmdClose");
    EXPECT_THAT(screen.searches, testing::IsEmpty());

    click(&screen, "txtUserDatumVon1");
    click(&screen, "cmdCalend2");
    EXPECT_EQ(screen.searches, QStringList{"10.03.2026 00:00:00-11.03.2026 12:00:00"});
}

TEST_F(Reports, APeriodOfWholeMinutesEndsWithTheDayAndWaitsForTheSearchKey)
{
    SalesReport wholeMinutes(services, PeriodEnd::EndOfMinute);
    showScreen(&wholeMinutes);
    click(&wholeMinutes, "txtUserDatumVon1");
    click(&wholeMinutes, "cmdCalend2");
    EXPECT_EQ(textOf(&wholeMinutes, "txtUserDatumBis1"), "11.03.2026 23:59:59");
    EXPECT_THAT(wholeMinutes.searches, testing::IsEmpty());
}

TEST_F(Reports, SearchesOnlyASoundPeriod)
{
    const struct {
        const char *from, *to;
        bool fromWrong, toWrong;
    } cases[] = {{"11.03.2026 13:00:00", "11.03.2026 12:00:00", true, true},
                 {"') OR 1=1", "", true, false},
                 {"", "31.02.2026", false, true},
                 {" ", "11.03.2026", false, false}};
    auto* from = control<QLineEdit>(&screen, "txtUserDatumVon1");
    auto* to = control<QLineEdit>(&screen, "txtUserDatumBis1");
    for (const auto& entry : cases) {
        from->setText(entry.from);
        to->setText(entry.to);
        click(&screen, "cmdSearch");
        EXPECT_EQ(markOf(from) == colours::wrongValue, entry.fromWrong) << entry.from;
        EXPECT_EQ(markOf(to) == colours::wrongValue, entry.toWrong) << entry.to;
    }
    EXPECT_EQ(screen.searches, QStringList{"-11.03.2026 00:00:00"});
}

TEST_F(Reports, TheDateFieldsGrowWithTheOfficesLetters)
{
    auto* from = control<QLineEdit>(&screen, "txtUserDatumVon1");
    from->setText("28.08.2026 23:58:58");
    for (const int points : {10, 13, 16}) { // 800 pixels wide, 1920 and more
        setFontSize(&screen, points);
        EXPECT_GE(from->width(), from->fontMetrics().horizontalAdvance(from->text()) + 12) << points;
    }
}

TEST_F(Reports, ConfirmsOnlyAFileThatWasWritten)
{
    const QString path = home.filePath("leer.csv");
    for (const QString& answer : {QString(), home.filePath("missing/leer.csv"), path}) {
        dialogs.answerPath(answer);
        click(&screen, "cmdExport");
    }
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(dialogs.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(dialogs.shown()[1].prompt, "In '" + path + "' exportiert.");
    EXPECT_EQ(readFile(path), "Nr.;Artikel;\r\n");
}

TEST_F(Reports, AListWithoutAPeriodSearchesAllAndExportsThroughTheSameHelper)
{
    PlainList plain(services);
    dialogs.attachTo(&plain);
    showScreen(&plain);
    plain.search();
    EXPECT_EQ(plain.fills, 1);
    EXPECT_FALSE(plain.findChild<QLineEdit*>("txtUserDatumVon1"));

    const QString path = home.filePath("liste.csv");
    replaceFile(path, "old");
    dialogs.answerPath(home.filePath("missing/liste.csv"));
    click(&plain, "cmdExport");
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    dialogs.answerPath(path);
    plain.list->setRows({{"1", "Bier; hell"}});
    click(&plain, "cmdExport");
    EXPECT_EQ(dialogs.last().prompt, "In '" + path + "' gespeichert.");
    EXPECT_EQ(readFile(path), "Nr.;Artikel;\r\n1;Bier; hell;\r\n");
}

TEST_F(Reports, SeveralPairsUncheckedOrderAHookAndAStartPeriod)
{
    std::vector<int> picks;
    const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0));
    PeriodBar bar(clock,
                  {.pairs = 2,
                   .checkOrder = false,
                   .pickSearches = false,
                   .afterPick = [&](int pair) { picks.push_back(pair); },
                   .startPeriods =
                       [&](const QDateTime&) {
                           return std::vector<Period>{{noon, noon.addDays(-1)}};
                       }},
                  &screen);
    int searches = 0;
    QObject::connect(&bar, &PeriodBar::searchRequested, [&] { ++searches; });
    bar.show();
    EXPECT_EQ(bar.fromField(0)->text(), "01.03.2026 12:00:00");
    EXPECT_EQ(bar.toField(1)->text(), "");
    const auto periods = bar.periods();
    ASSERT_TRUE(periods);
    EXPECT_EQ(periods->size(), 2u);
    EXPECT_FALSE((*periods)[1].from);

    click(bar.toField(1));
    click(&screen, "cmdCalend2");
    EXPECT_EQ(picks, std::vector<int>{1});
    EXPECT_EQ(bar.toField(1)->text(), "11.03.2026 12:00:00");
    EXPECT_EQ(searches, 0);
}

TEST_F(Reports, WritesEachFormOfFileInTheOrderShown)
{
    screen.list->rowModel().setCheckable(true);
    screen.list->setRows({{"2", "Käse"}, {"1", "a;\"b\""}});
    screen.list->rowModel().setChecked(0, true);
    SortListView(screen.list, 0, Qt::AscendingOrder);
    RowList<Sale>* totals = makeSales(&screen);
    totals->setRows({{"", "Summe"}});

    const std::pair<CsvForm, QByteArray> cases[] = {
        {{}, "Nr.;Artikel;\r\n1;a;\"b\";\r\n2;K\xe4se;\r\n"},
        {{.withoutFirstColumn = true, .totals = totals}, "Artikel;\r\na;\"b\";\r\nK\xe4se;\r\nSumme;\r\n"},
        {{.withoutFirstColumn = true, .tickedRowsOnly = true}, "Artikel;\r\nK\xe4se;\r\n"},
        {{.lineEnd = CsvLineEnd::Plain}, "Nr.;Artikel\r\n1;a;\"b\"\r\n2;K\xe4se\r\n"},
        {{.quoting = CsvQuoting::WhereNeeded}, "Nr.;Artikel;\r\n1;\"a;\"\"b\"\"\";\r\n2;K\xe4se;\r\n"}};
    for (const auto& [form, content] : cases) {
        ExportListViewCSV(home.filePath("liste.csv"), *screen.list, form);
        EXPECT_EQ(readFile(home.filePath("liste.csv")), content);
    }
}

} // namespace
} // namespace morvel
