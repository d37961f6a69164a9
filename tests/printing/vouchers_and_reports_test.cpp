#include "core/records/vouchers.h"
#include "document_fixture.h"
#include "printing/documents/report_lists.h"
#include "printing/documents/template_documents.h"
#include "printing/documents/voucher_print.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

using VoucherPrint = RigTest<DocumentRig>;
using Templates = RigTest<DocumentRig>;
using ReportLists = RigTest<DocumentRig>;

TEST_F(VoucherPrint, IsExactToTheByte)
{
    settings.SetINIValue(setting::BonWidth, "4");
    const Voucher voucher{.number = "00042",
                          .code = "25000\r\n42025\x1b"
                                  "007",
                          .value = 25,
                          .validFrom = QDate(2026, 3, 1).startOfDay(),
                          .validUntil = QDate(2029, 12, 31).startOfDay(),
                          .customerText = "Frau Ott",
                          .description = "Zum Fest"};
    PrintGutscheinByID(devices, SaveGutschein(services, voucher), VoucherMark::Copy);

    EXPECT_EQ(printed(), stream("<start>" + topLogo + header +
                                "<a1><d1><!0><!32> *** KOPIE *** ~<d1><!0>"
                                "<a0><!32><d1> Gutschein: 00042~<!0>----~"
                                "<a0><!0><a1><d1><!0><!32> Wert: 25,00 EUR~<d1><!0>"
                                "====~Frau Ott~<!0>====~----~Zum Fest~<!0>====~"
                                "Gutschein g<129>ltig:~ von 01.03.2026 bis 31.12.2029~<!0>====~<d1><d1>----~"
                                "<a1><29>h<120><29>f<0><29>w<3><29>H<2><29>k<2>2500042025007<0>"
                                "<!0><d1><d2>Datum: 11.03.2026 12:00:00~<d2><cut>"));
}

TEST_F(VoucherPrint, LeavesOutEmptyBlocksAndVouchersThatDoNotExist)
{
    settings.SetINIValues({{setting::BonWidth, ""}, {setting::RechnungPrint, "2"}});
    PrintGutschein(devices, {.number = "7", .code = "A1", .value = 5}, VoucherMark::None);
    EXPECT_THAT(spooler.last().lines(), ElementsAre("[logo 3]", "Zur Krähe", "Gutschein: 7", "Wert: 5,00 EUR",
                                                    "[barcode A1]", "Datum: 11.03.2026 12:00:00", "[cut]"));

    EXPECT_TRUE(PrintGutscheinByID(devices, 0, VoucherMark::Copy).refused());
    EXPECT_THAT(spooler.devices(), ElementsAre("Küche"));
}

TEST_F(Templates, WithdrawalIsExactToTheByte)
{
    session.blnTrainingMode = true;
    writeDataFile("beleg4.ini", " Aus [BelegNr]: [EinAusSum] [Waerung] [EinAusMwst]% [EinAusBetreff] [PersonalName] "
                                "[Datum] [Zeit] [BelegNr] [datum]");
    PrintEinAusBeleg(devices, {storeBill(), true, 1250, 5.5, "\x1bÖl"});

    EXPECT_EQ(printed(), stream("<start>" + topLogo +
                                "<a0><!8>Firma<10>Aus 00042: -1.250,00 EURO 5,5% <153>l Anna Berg "
                                "11.03.2026 12:00:00 00042 [datum]<10><!0><!32>***** TRAINING *****~<!0>" +
                                tseEntries + "<!0><-><d1><cut>"));
}

TEST_F(Templates, ShippedOnesHaveEveryPlaceholderFilled)
{
    PrintEinAusBeleg(devices, {storeBill(), false, 50, 0, "Wechselgeld"});
    EXPECT_THAT(spooler.last().lines(), IsSupersetOf({"Einlage", "Betrag: 50,00 EURO", "Betreff: Wechselgeld"}));
    PrintEinAusBeleg(devices, {storeBill(), true, 50});
    EXPECT_THAT(spooler.last().lines(), IsSupersetOf({"Entnahme", "Betrag: -50,00 EURO"}));
    PrintZAbschlagBeleg(devices, {.total = 11900,
                                  .totalVat = 1900,
                                  .cash = 10000,
                                  .customerDiscount = 300,
                                  .depositCount = 1,
                                  .deposits = 5000,
                                  .withdrawalCount = 2,
                                  .withdrawals = -2000});
    EXPECT_THAT(spooler.last().lines(), IsSupersetOf({"Umsatz netto: 100,00 EUR", "Kundenrabatt: -3,00 EUR",
                                                      "Entnahmen: 2 / 20,00 EUR", "Kassenbestand: 130,00 EUR"}));

    for (const CapturedJob& job : spooler.jobs)
        EXPECT_FALSE(job.bytes.contains('[')) << qPrintable(job.text());
}

TEST_F(Templates, ClosingSummaryIsExactToTheByte)
{
    writeDataFile("beleg1.ini", " Z [BonNummer] [PersonalName] [TotalSum] [Waerung]");
    db.update("tbl_personal", {{"UserName", "Anna\r\nBerg"}}, "PersonalID = ?", {administratorId}); // on one line too
    PrintZAbschlagBeleg(devices, {.number = 12, .personalId = administratorId, .total = 11900});

    EXPECT_EQ(printed(), stream("<start>" + topLogo +
                                "<a1><!33> Firma<10><!0><a0><!8> Z 12 Anna Berg 119,00 EUR<10><!0><d1><cut>"));
}

TEST_F(ReportLists, LayoutPadsAndCutsEachCell)
{
    const ReportList list{"Monat", {{"12345", "Käse", "9,00", "zuviel"}, {"1"}, {"", "Sal\natteller", "1.234,50"}}};
    PrintListViewBon(devices, list, "3l|6l|88");

    EXPECT_EQ(printed(),
              stream("<start>" + topLogo +
                     "<a1><!33>Firma<10><!0><d1><a0><title>Monat<10><!0><d1><a0><body>"
                     "123K<132>se      9,00<10>1  <10>   Sal at1.234,50<10><!0><d1><cut>")); // a name is one line
}

TEST_F(ReportLists, StatisticsCutLabelsButNotValues)
{
    const ReportList list{"", {{"Umsatz", "", "9,00"}, {QString(40, u'x'), "11.03.2026 12:00"}}, false};
    PrintStatListBon(devices, list, PrintMode::Small);

    EXPECT_EQ(printed(), stream("<start><a1><!33>Firma<10><!0><d1><a0><!1>Umsatz" + QString(31, u' ') + "9,00<10>" +
                                QString(28, u'x') + "11.03.2026 12:00<10><!0><d1><cut>"));
}

} // namespace
} // namespace morvel
