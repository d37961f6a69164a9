#include "closing/revenue/z_report.h"

#include "closing/cash_count.h"
#include "closing/closing_run.h"
#include "core/records/monitoring.h"
#include "core/setting_keys.h"
#include "support/core/core_rig.h"
#include "support/core/stored_bills.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class ZReports : public EngineTest<CoreRig> {
public:
    ReportRows closeAndReport(ZReportKind kind = ZReportKind::Journal)
    {
        return FillZReportList(services, RunZAbschlag(services, ClosingPlace::Register), kind);
    }
};
ON_BOTH_ENGINES(ZReports);

TEST_P(ZReports, GroupsCategoriesByTheirNumberAndListsLinesWithoutOneOnlyWhenAlone)
{
    db.execute("UPDATE tbl_kategorien SET Catname = 'Suppen und Eintöpfe des Hauses' WHERE ID = 1");
    storeBill(services, {.lines = {{.price = 1, .rate = 0, .category = 0},
                                   {.price = 2, .rate = 0, .category = 1},
                                   {.price = 50, .rate = 0, .plu = "GS", .category = 77},
                                   {.price = 4, .rate = 0, .category = 77}}});
    EXPECT_THAT(sectionOf(closeAndReport(), "Warengruppenabrechnung"),
                ElementsAre("1 Suppen und Eintöpfe des|2,00 EUR", "davon MwSt.|0,00 EUR", "77|4,00 EUR",
                            "davon MwSt.|0,00 EUR"));

    storeBill(services, {.lines = {{.price = 1.19, .category = 0}}});
    EXPECT_THAT(sectionOf(closeAndReport(), "Warengruppenabrechnung"),
                ElementsAre("0|1,19 EUR", "davon MwSt.|0,19 EUR"));
    EXPECT_THAT(sectionOf(closeAndReport(), "Warengruppenabrechnung"), ElementsAre());
}

TEST_P(ZReports, ThePrintAndTheJournalCountVoidsAndGuestsDifferentlyButAgreeOnTheCash)
{
    settings.SetINIValue(setting::Gastprotokoll, "1");
    storeBill(
        services,
        {.lines = {{1, 20}, {.price = -3, .voidReason = 2}, {1, 2, 0, "TRG", 0}}, .tip = 2, .guests = std::nullopt});
    storeBill(
        services,
        {.lines = {{.price = -5, .voidReason = 99}, {1, -2, 0, "TRG", 0}}, .kind = "Storno", .tip = -2, .guests = 0});
    storeBill(services, {.lines = {{1, 30, 0, "GS", 0}}, .kind = "gutschein 7", .guests = 4});
    storeBill(services, {.lines = {{1, -30, 0, "SGS", 0, 3}}, .kind = "Storno", .guests = 0});

    const QStringList printed = wordsOf(closeAndReport(ZReportKind::JustClosed));
    const ReportRows journal = FillZReportList(services, 1, ZReportKind::Journal);
    EXPECT_THAT(printed, IsSupersetOf({"Storno gesamt:|7,00 EUR", "Verkaufte Artikel:|2", "Kundenanzahl:|0", "Bar:|1",
                                       "Kassenendbestand (Soll):|12,00 EUR"}));
    EXPECT_THAT(wordsOf(journal),
                IsSupersetOf({"Storno gesamt:|10,00 EUR", "Verkaufte Artikel:|1", "Kundenanzahl:|1", "Bar:|3",
                              "Kassenendbestand (Soll):|12,00 EUR", "Gutscheine Storno gesamt:|-30,00 EUR"}));
    EXPECT_THAT(sectionOf(journal, "Warenrückgabe"), ElementsAre("Fehlbuchung:|1", "Gesamt:|-3,00 EUR"));
    EXPECT_EQ(db.value("SELECT Kassenbestand FROM tbl_zabschlag").number(), 12);
}

TEST_P(ZReports, ListsTheVoidsLoggedInItsOwnPeriod)
{
    const auto log = [&](MonitoringMode mode, double quantity) {
        WriteMonitoring(services, {mode, "Pils", {3, "Reklamation"}, 4.50, quantity});
        clock.advance(std::chrono::seconds(1));
    };
    log(MonitoringMode::AtOnce, 7);
    closeAndReport();
    log(MonitoringMode::AtOnce, 2);
    log(MonitoringMode::AfterSaldo, 1);
    log(MonitoringMode::AfterSaldo, 2);

    const ReportRows report = closeAndReport();
    EXPECT_THAT(sectionOf(report, "Sofort Storno"), ElementsAre("Anzahl der storn. Waren:|1", "Gesamt:|9,00 EUR"));
    EXPECT_THAT(sectionOf(report, "Storno nach Saldo"), ElementsAre("Reklamation:|3", "Gesamt:|13,50 EUR"));
    EXPECT_THAT(wordsOf(closeAndReport()), Not(Contains("Sofort Storno")));
}

TEST_P(ZReports, EachSwitchHidesItsSectionUnlessItCannotBeRead)
{
    storeBill(services, {.lines = {{.price = 5, .voidReason = 2}}});
    savePendingCashCount(db, {});
    closeAndReport();
    const std::pair<SettingKey, const char*> sections[] = {{setting::CheckWG, "Warengruppenabrechnung"},
                                                           {setting::CheckZahlungen, "Zahlungen"},
                                                           {setting::ZViewTrinkgeld, "Trinkgeld"},
                                                           {setting::ZViewGutschein, "Gutscheine"},
                                                           {setting::CheckStornoProtokol2, "Warenrückgabe"},
                                                           {setting::CheckSpeiseTheke, "Hauptsparten"},
                                                           {setting::CheckZprot, "Zählprotokoll"}};
    for (const auto& [key, heading] : sections) {
        for (const auto& [value, shown] : {std::pair{"2", false}, {"", true}}) {
            settings.SetINIValue(key, value);
            EXPECT_EQ(wordsOf(FillZReportList(services, 1, ZReportKind::Journal)).contains(heading), shown) << heading;
        }
    }
}

TEST_P(ZReports, TheRegisterOfficeListsEveryRateAndTheDrawerWithoutStartMoneyOrTips)
{
    db.execute("INSERT INTO tbl_Tax (UST_SCHLUESSEL, Tax, bez) VALUES (11, 19, '19,00%')");
    storeBill(services, {.lines = {{2, 5.95}, {1, 1, 0, "TRG", 0}, {.price = 4, .voidReason = 2}}, .tip = 1});
    storeBill(services, {.lines = {{.quantity = -1, .price = 4, .voidReason = 2}}, .kind = "Storno", .guests = 0});
    storeBill(services, {.lines = {{1, 50, 0, "1", 0}}, .kind = "Einlage", .guests = 0});
    storeBill(services, {.lines = {{1, 30, 0, "GS", 0}}, .kind = "gutschein 7", .guests = 2});
    db.execute("UPDATE tbl_zabschlag SET Kassenbestand = 100");
    const qint64 number = RunZAbschlag(services, ClosingPlace::Register);
    db.execute("UPDATE tbl_zabschlag SET Startgeld = 100");

    const ReportRows report = FillZReportList(services, number, ZReportKind::RegisterOffice);
    const QStringList words = wordsOf(report);
    // Each row of the rate table, the unused ones at 0,00; the two rows of 19 % both with the whole sum.
    EXPECT_EQ(words.filter("Brutto zu 19%:").size(), 2);
    EXPECT_THAT(words, IsSupersetOf({"Brutto zu 19%:|11,90 EUR", "Brutto zu 10,7%:|0,00 EUR",
                                     "davon MwSt. 10,7%:|0,00 EUR", "davon MwSt. 19%:|1,90 EUR"}));
    // Only the cancellation is a void; the line with a reason on the bill is sold.
    EXPECT_THAT(words, IsSupersetOf({"Storno gesamt:|4,00 EUR", "Verkaufte Artikel:|3", "Trinkgeld gesamt:|1,00 EUR"}));
    // The movements come before the numbers, and the target cash is what went through the drawer, without the start
    // money of 100 or the tip.
    const auto at = [&](const QString& row) { return words.indexOf(row); };
    EXPECT_LT(at("Anzahl Einlagen:|1"), at("letzter Rechnungsnummer:|00000"));
    EXPECT_THAT(words, Contains("Kassenendbestand (Soll):|91,90 EUR"));
    EXPECT_TRUE(words.filter("Anfangsbestand").isEmpty());
    EXPECT_FALSE(words.contains("Trinkgeld"));
    EXPECT_FALSE(words.contains("Gutscheine"));
    EXPECT_EQ(std::ranges::count_if(report, [](const ReportRow& row) { return row.label == QString(28, u'='); }), 1);
    EXPECT_EQ(std::ranges::count_if(report, [](const ReportRow& row) { return row.label == QString(27, u'='); }), 1);
}

TEST_P(ZReports, NamesWhoClosedOnAnotherRegisterOrIsNoLongerKnown)
{
    CoreRig other(*this, 18); // its codes begin like those of register 1
    db.execute("INSERT INTO tbl_personal (PersonalID, UserName) VALUES (82, 'Jemand anders')");
    RunZAbschlag(other.services, ClosingPlace::Register);
    db.execute("UPDATE tbl_personal SET UserName = 'Umbenannt' WHERE PersonalID = 2");
    EXPECT_THAT(wordsOf(FillZReportList(services, 1, ZReportKind::Journal)), Contains("Umbenannt"));

    db.execute("DELETE FROM tbl_personal WHERE PersonalID = 2");
    EXPECT_THAT(wordsOf(FillZReportList(services, 1, ZReportKind::Journal)), Contains("Administrator"));
}

} // namespace
} // namespace morvel
