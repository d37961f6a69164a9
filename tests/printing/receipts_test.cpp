#include "core/records/customers.h"
#include "document_fixture.h"
#include "printing/documents/cancellation_receipt.h"
#include "printing/documents/interim_bill.h"
#include "printing/documents/receipt.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Receipts : public EngineTest<DocumentRig> {
protected:
    CapturedJob print(const Receipt& receipt)
    {
        EXPECT_TRUE(PrintBon(devices, receipt, Drawer::StaysShut, Copies::None).taken());
        return spooler.last();
    }

    const QString ending = tseEntries + "<!9>Kasse-Seriennummer : <!1>K-1~<!0><-><28>p<4><0><d1><cut>";
};
ON_BOTH_ENGINES(Receipts);

TEST_P(Receipts, CustomerReceiptIsExactToTheByte)
{
    const PrintRows rows{item("Käse", 2, 4.5, 7),     rowOfKind("ZT", "ohne Senf", 1), rowOfKind("BL", "Brot"),
                         rowOfKind("FRTEXT", "bald"), rowOfKind("DL", "Fahrt", 3),     item("Wein", 1, 11)};
    print({storeBill({{"KundenText", "Firma Müller"}, {"Artikel", "Hof 1"}}), rows});

    EXPECT_EQ(printed(), stream("<start>" + topLogo + header +
                                "<a0><title>Rechnung Nr. 00042~<!0><d1>Tisch 5~<-><a0><!0>"
                                " 2x K<132>se                   4,50   9,00  7%~"
                                "    ohne Senf~    Brot~    bald~"
                                " 1x Wein                  11,00  11,00 19%~"
                                "<!0><-><title> Gesamt EUR:   20,00~<!0><=>"
                                "<body><d1> MwSt. |   Brutto |   Netto |  Steuer~"
                                "   19% |    11,00 |    9,24 |    1,76~"
                                "    7% |     9,00 |    8,41 |    0,59~"
                                "<d1><body>Zahlart: <154>berweisung  20,00 EUR<10>"
                                "Datum: 10.03.2026 20:15:05~Bediener:  Anna~Kasse: 1~<!0>"
                                "<d1><-><a0><body>Firma M<129>ller~<!0><-><d1><a0><body>Hof 1~<!0><->" +
                                footer + ending));
}

TEST_P(Receipts, VatTableHasOneWholeLinePerRateThatWasSold)
{
    const PrintRows rows{item("Alt", 1, 11.6, 16), item("Trinkgeld", 1, 2, 0), item("Fest", 1, -1200),
                         item("Gutschein", 1, 5, 0)};
    db.execute("DELETE FROM tbl_Tax WHERE ID > 7");

    const QStringList lines = print({storeBill(), rows}).lines();

    EXPECT_THAT(lines.filter("% |"), ElementsAre("19% |-1.200,00 |-1.008,40 | -191,60", "0% | 7,00 | 7,00 | 0,00",
                                                 "16% | 11,60 | 10,00 | 1,60"));
    EXPECT_THAT(lines, Contains("Gesamt EUR:-1.181,40"));
}

TEST_P(Receipts, SettingsChooseTheLayoutTheExtrasAndTheOperatorsForm)
{
    writeDataFile("bbeleg_header.ini", "\r\nBewirtung");
    settings.SetINIValues({{setting::BBelegHeaderPosition, "1"},
                           {setting::BBelegHeaderFont, "fett"},
                           {setting::BBelegFooterPosition, "9"},
                           {setting::BBelegFooterFile, "data\\missing.ini"},
                           {setting::BPTitleFont, "(300)"},
                           {setting::ZutatenPrint, "0"},
                           {setting::BedienerName, "0"}});

    const CapturedJob job =
        print({storeBill(), {rowOfKind("ZT", "ohne Senf"), rowOfKind("BL", "Brot")}, ReceiptLayout::Hospitality});

    EXPECT_TRUE(job.bytes.contains(stream(topLogo + "<a2>~Bewirtung~<!0><a0>Rechnung Nr."))) << job.bytes.data();
    EXPECT_TRUE(job.bytes.contains(stream("Kasse: 1~<!0><d1><!8>~<!0>")));
    EXPECT_THAT(job.lines(), IsSupersetOf({"Brot", "Bediener: 2"}));
    EXPECT_THAT(job.lines(), Not(Contains("ohne Senf")));
}

TEST_P(Receipts, ACustomerWhoseAddressIsTheDeliveryAddressIsPrintedOnce)
{
    const Id bill =
        storeBill({{"KundenText", "Kunden-Nr.: 10002\r\nFirma Ott"}, {"Artikel", "Kunden-Nr.: 10002\nFirma Ott"}});
    EXPECT_EQ(print({bill, {}}).lines().filter("Firma Ott").size(), 1);
}

TEST_P(Receipts, TypedTextsCannotCarryCommandsButFilesCan)
{
    const QString pulse = QString::fromLatin1(stream("<27>p<0><60>x<29>V<1>"));
    const Id bill = storeBill({{"KundenText", "A\x1b\x1dZ"}, {"TischText", "B\x1bZ"}});
    const PrintRows rows{item(pulse, 1, 1), rowOfKind("FRTEXT", pulse), rowOfKind("BL", pulse)};
    EXPECT_THAT(print({bill, rows}).lines(), IsSupersetOf({"AZ", "BZ", "p<xV", "1x p<xV 1,00 1,00 19%"}));
    EXPECT_FALSE(spooler.last().opensDrawer());

    writeDataFile("bon_footer.ini", pulse);
    EXPECT_TRUE(print({bill, {}}).opensDrawer());
}

TEST_P(Receipts, NamesPrintOnOneLineWhateverBreaksThem)
{
    db.update("tbl_personal", {{"Login", "An\nna"}}, "PersonalID = ?", {administratorId});
    const Id bill = storeBill({{"TischText", "Tisch\r5"},
                               {"KundenText", addressOf({.number = "7", .name = "Firma\r\nOtt", .town = "Bad\nOrb"})}});
    const PrintRows rows{item("Wiener\nSchnitzel", 1, 10), rowOfKind("BL", "Pommes\r\nfrites"),
                         rowOfKind("FRTEXT", QString("ohne") + QChar(0x2028) + "Zwiebeln")};
    const QStringList lines = print({bill, rows}).lines();
    EXPECT_THAT(lines, IsSupersetOf({"1x Wiener Schnitzel 10,00 10,00 19%", "Pommes frites", "ohne Zwiebeln",
                                     "Bediener: An na", "Tisch 5", "Firma Ott", "Bad Orb"}));
    for (const char* part : {"Schnitzel", "frites", "Zwiebeln", "na", "5", "Ott", "Orb"})
        EXPECT_THAT(lines, Not(Contains(part)));

    // The receipt of a payment takes the login as its booking stored it.
    const QStringList paid = print({bill, rows, ReceiptLayout::Customer, findBill(db, bill), "Ben\r\nBerg"}).lines();
    EXPECT_THAT(paid, Contains("Bediener: Ben Berg"));
    EXPECT_THAT(paid, Not(Contains("Berg")));
}

TEST_P(Receipts, CancellationIsExactToTheByte)
{
    const CancellationReceipt receipt{
        "Storno Nr.", storeBill(), {item("Wein", 2, -12.5), rowOfKind("BL", "Brot")}, "Bär", "Fehlbuchung"};
    PrintStornoBon(devices, receipt, Drawer::Opens);

    EXPECT_EQ(printed(), stream("<start>" + topLogo + header +
                                "<a0><title>Storno Nr. 00042~<!0><body><!0><-><a0><body>"
                                " 2x Wein                 -12,50 -25,00 19%~    Brot~"
                                "<!0><-><title> Summe EUR:   -25,00~<!0><=>"
                                "<d1><body> MwSt. |   Brutto |   Netto |  Steuer~"
                                "   19% |   -25,00 |  -21,01 |   -3,99~<!0><d1>"
                                "<d1><-><title> Gesamt EUR:  -25,00~<!0><=>"
                                "<d1><body>Zahlart: B<132>r  -25,00 EUR<10>"
                                "Datum: 11.03.2026 12:00:00~Bediener:  Anna~Kasse: 1~<!0>"
                                "<->Stornogrund: Fehlbuchung~<-><d1>~<d1><-><d1>" +
                                footer + ending + "<27>p<0><60><120>"));
}

TEST_P(Receipts, UnsignedCancellationShowsNoEarlierSignatureAndAddsDeliveriesLast)
{
    storeBill();
    settings.SetINIValues({{setting::StandardTax, "16"}, {setting::KuechenPrint, "2"}});
    const CancellationReceipt receipt{.bill = db.insert("tbl_bestellungen", {{"Rechnungsnr", "00043"}}),
                                      .rows = {rowOfKind("DL", "Fahrt", -3), item("Wein", 1, -10)},
                                      .paymentMethod = "Bar",
                                      .surcharge = -100,
                                      .deliveryAtStandardVat = true};
    EXPECT_EQ(PrintStornoBon(devices, receipt, Drawer::StaysShut, Route::Kitchen).printer, "Küche");

    EXPECT_FALSE(printed().contains("SIG="));
    EXPECT_THAT(spooler.last().lines(),
                IsSupersetOf({"[logo 3]", "Summe EUR: -10,00", "1x Fahrt -3,00 -3,00 16%", "Zuschlag EUR: -1,00",
                              "Gesamt EUR: -14,00", "TSE-Transaktion : 0", "TSE-Signaturnr. : 0"}));
}

TEST_P(Receipts, InterimBillIsExactToTheByte)
{
    PrintRow seated = item("Rinderroulade mit Rotkohl und Klößen", 1, 2);
    seated.seat = 3;
    const PrintRows rows{item("Rinderroulade mit Rotkohl und Klößen", 2, 12.5), rowOfKind("ZT", "extra Speck", 1),
                         rowOfKind("TTEXT", "rosa"), seated, rowOfKind("KRT", "Rabatt 10%", -2.7)};
    PrintZwischenrechnung(devices, {rows, "Tisch 5", "Firma"});

    EXPECT_EQ(printed(), stream("<start>" + topLogo + header +
                                "<a0><title>Zwischenrechnung ~<!0><body><d1>Tisch 5~<!0><-><a0><!0>"
                                "   2 x Rinderroulade mit Rotkohl und Kl<148>~     25,00 EUR~"
                                "    extra Speck~     rosa~"
                                "3    1 x Rinderroulade mit Rotkohl un~     2,00 EUR~"
                                "   1 x Rabatt 10%~     -2,70 EUR~"
                                "<!0><-><title> Summe EUR:    24,30~<!0><=>"
                                "<d1><body>Datum: 11.03.2026 12:00:00~Bediener:  Anna~Kasse: 1~<!0>"
                                "<d1><-><a0><body>Firma~<!0><-><d1>" +
                                footer + "<d1><cut>"));
}

TEST_P(Receipts, TrainingIsMarkedThroughout)
{
    session.blnTrainingMode = true;
    const QByteArray banner = stream("<!32>***** TRAINING *****~<!0>");

    EXPECT_EQ(print({storeBill(), {}}).bytes.count(banner), 5);
    PrintStornoBon(devices, {}, Drawer::StaysShut);
    EXPECT_EQ(printed().count(banner), 6);
    PrintZwischenrechnung(devices, {});
    EXPECT_EQ(printed().count(banner), 4);
}

} // namespace
} // namespace morvel
