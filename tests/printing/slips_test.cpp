#include "document_fixture.h"
#include "printing/documents/slips.h"

namespace morvel {
namespace {

using testing::ElementsAre;

class Slips : public RigTest<DocumentRig> {
protected:
    static PrintRow dish(const QString& name, int course, const QString& note = {})
    {
        PrintRow row = item(name, 2, 3.5);
        row.course = course;
        row.note = note;
        return row;
    }

    static PrintRow drink()
    {
        PrintRow row = item("Pils", 1, 4);
        row.group = PrinterGroup::Counter;
        return row;
    }

    /// What stands between the first two rules.
    QStringList bodyLines() const { return readableLines(spooler.last().text().section(QString(42, u'-'), 1, 1)); }
};

TEST_F(Slips, OrderSlipIsExactToTheByte)
{
    const PrintRows rows{dish("Suppe", 1, "heiß"),
                         rowOfKind("ZT", "ohne Lauch"),
                         dish("Salat", 1),
                         dish("Brot", 1),
                         drink(),
                         item("Schon gesendet", 0, 9),
                         rowOfKind("GSA", "Gutschein"),
                         rowOfKind("GSR", "Gutschein"),
                         rowOfKind("TTEXT", "heiß"),
                         dish("Rinderroulade mit Rotkohl und Knoedeln", 2),
                         rowOfKind("FRTEXT", "zusammen")};
    PrintBestellBon(devices, {" Bestellung 7", PrinterGroup::Kitchen, "Tisch 5", rows, true, "eilig"});

    EXPECT_EQ(printed(), stream("<start>" + topLogo +
                                "<a0><title>Tisch 5<10><!0><d1>Datum: 11.03.2026 12:00:00~<a0>Bediener: Anna~<!0>"
                                "<d1><a0><title>Bestellung 7~<!0><-><a0><body>"
                                "     Gang: 1~   2 x Suppe~~hei<225>~~     ohne Lauch~"
                                "     Gang: 1~   2 x Salat~   2 x Brot~"
                                "     Gang: 2~   2 x Rinderroulade mit Rotkohl und Kno~     zusammen~"
                                "<!0><-><d1><a0><body>eilig~<-><!0><d1><d1><cut>"));
}

TEST_F(Slips, SettingsAddPricesAndDropIngredients)
{
    settings.SetINIValues(
        {{setting::SaldoPreis, "1"}, {setting::ZutatenSaldoPrint, "0"}, {setting::BedienerName, "0"}});
    const PrintRows rows{dish("Suppe", 1), rowOfKind("ZT", "ohne Lauch"), rowOfKind("BL", "Brot", 1),
                         item("Wasser", 0.5, 0)};
    PrintBestellBon(devices, {.rows = rows});

    EXPECT_THAT(bodyLines(), ElementsAre("2 x Suppe", "7,00 EUR", "Brot", "0,5 x Wasser"));
    EXPECT_TRUE(printed().contains("Bediener: 182"));
}

TEST_F(Slips, CancellationSlipIsExactToTheByte)
{
    PrintStornoBestellung(devices, {"Rinderroulade mit Rotkohl und Klößen", 1, PrinterGroup::Counter, "Tisch 5"});

    EXPECT_EQ(printed(), stream("<start>" + topLogo +
                                "<a0><body>Tisch 5<10>Datum: 11.03.2026 12:00:00~Bediener: Anna~<!0>"
                                "<d1><a0><title><!32>Storno-Bestellung~<!0><-><a0><body>"
                                "Storno~ 1 x Rinderroulade mit Rotkohl und ~<!0><-><d1><cut>"));
    EXPECT_EQ(PrintStornoBestellung(devices, {"Gutschein", 1, PrinterGroup::None}).status,
              PrintResult::Status::NoPrinter);
}

TEST_F(Slips, TalonsOfTheGroupTravelInOneJobWithACutAfterEach)
{
    settings.SetINIValue(setting::BeilagenTalonPrint, "0");
    const PrintRows rows{dish("Suppe", 0, "scharf"),  rowOfKind("ZT", "ohne Lauch"),
                         rowOfKind("BL", "BL: Brot"), drink(),
                         item("Wasser", 1, 0),        rowOfKind("KRT", "Rabatt")};
    PrintTalon(devices, {"7", PrinterGroup::Kitchen, "Tisch 5", rows});

    const QString talon = "<start><a0><title>Talon 7-%1 ~<!0><a0><body>Tisch 5~<!0><d1><-><body>%2"
                          "<!0><-><body>Datum: 11.03.2026 12:00:00~Bediener:  Anna~<!0><d1><cut>";
    EXPECT_EQ(spooler.jobs.size(), 1u);
    EXPECT_EQ(printed(), stream(talon.arg("1", "Suppe   3,50 EUR~~scharf~    ohne Lauch~") +
                                talon.arg("2", "Wasser   0,00 EUR~")));
}

} // namespace
} // namespace morvel
