#include "core/failure.h"
#include "core/program_folder.h"
#include "document_fixture.h"
#include "printing/device_settings.h"
#include "printing/documents/formula_preview.h"
#include "printing/documents/sample_receipt.h"
#include "printing/layout_settings.h"
#include "printing/printer_profiles.h"
#include "printing/profile_file.h"

#include <QTemporaryDir>

namespace morvel {
namespace {

using testing::ElementsAre;

class SampleReceipts : public testing::Test, public DocumentRig {
protected:
    SampleReceipts() { clock.set({{2026, 3, 10}, {20, 15, 5}}); }

    QByteArray print(const SampleReceipt& sample, const QString& printer = "Bon")
    {
        EXPECT_TRUE(PrintSampleReceipt(services, devices, printer, sample).taken());
        return printed();
    }

    static QString doubleRule(int width) { return QString(width, u'=') + "<10>"; }
    const QString dated = "<d1>Datum: 10.03.2026 20:15:05~Bediener: 1~";
};

TEST_F(SampleReceipts, EachScreensSampleIsExactToTheByte)
{
    writeDataFile("bbeleg_header.ini", "Bewirtung");
    writeDataFile("bbeleg_footer.ini", " Gute Reise ");
    settings.SetINIValues({{setting::BPLogo, "7"},
                           {setting::BPLogoModus, "2"},
                           {setting::BBelegWidth, "30"},
                           {setting::BBelegHeaderPosition, "0"},
                           {setting::BBelegInhaltFont, "9"}});
    const QString rule30 = QString(30, u'-') + u'~';

    const struct {
        const char* screen;
        SampleReceipt sample;
        QString expected;
    } cases[] = {
        {"formula editor",
         {.body = "a\r\nb", .bodyModeShown = 5},
         "<start>" + header + "<a0><!32>Rechnung: 00000~<!0><-><a0><!5>a\r\nb<10><!0><->" +
             "<!32> Summe EUR:    11,00~<!0>" + doubleRule(42) +
             "<d1>MwSt.  Brutto   Netto  Steuer~A=19%   11,00    9,24    1,76~" + dated + footer + "<d1><cut>"},
        {"hospitality layout",
         {.layout = ReceiptLayout::Hospitality, .logos = SampleLogos::LayoutKeys, .body = "x"},
         "<start><28>p<7><2><a0><!33>Bewirtung~<!0><a0><!32>Rechnung: 00000~<!0>" + rule30 + "<a0><!9>x<10><!0>" +
             rule30 + "<!32> Summe EUR:    11,00~<!0>" + doubleRule(30) +
             "<d1>MwSt.  Brutto   Netto  Steuer~A=19%   11,00    9,24    1,76~" + dated +
             "<d1><a1><!8> Gute Reise~<!0><d1><cut>"},
        {"device settings",
         {.wording = SampleWording::FixedGerman,
          .title = SampleTitle::RoleFont,
          .logos = SampleLogos::Role,
          .rateWidth = 4},
         "<start>" + topLogo + header + "<a0><title>Rechnung: 00000~<!0><-><a0><!0><!0><->" +
             "<title> Gesamt EUR:    11,00~<!0>" + doubleRule(42) +
             "<d1>MwSt.%     Brutto   Netto   Steuer~A=  19%   11,00    9,24    1,76~" + dated + footer +
             "<28>p<4><0><d1><cut>"},
    };
    for (const auto& [screen, sample, expected] : cases)
        EXPECT_EQ(print(sample), stream(expected)) << screen;
}

TEST_F(SampleReceipts, TakeTheReceiptsRoleOnTheNamedPrinter)
{
    settings.SetINIValues({{setting::RechnungPrint, "2"}, {setting::KPInitializes, "(7)"}});
    EXPECT_TRUE(print({}, "Küche 3").startsWith("\x07\x1b=\x01"));
    EXPECT_EQ(spooler.last().device, "Küche 3");

    settings.SetINIValue(setting::RechnungPrint, "4");
    EXPECT_TRUE(print({}).startsWith("\x1b=\x01\x1b\x61\x01"));

    spooler.refuse("Bon");
    EXPECT_TRUE(PrintSampleReceipt(services, devices, "Bon", {}).refused());
    EXPECT_EQ(PrintSampleReceipt(services, devices, " ", {}).status, PrintResult::Status::NoPrinter);
}

TEST_F(SampleReceipts, EachRowsDrawerTestTakesTheRoleOfItsDocuments)
{
    settings.SetINIValues({{setting::RechnungPrint, "1"},
                           {setting::ThekePrint, "3"},
                           {setting::KuechenPrint, "2"},
                           {setting::BPCashDraw, "(1)"},
                           {setting::TPCashDraw, "(3)"},
                           {setting::KPCashDraw, "(2)"},
                           {setting::KPCashDraw2, "(4)"}});
    const std::pair<PrinterRow, char> cases[] = {
        {PrinterRow::Standard, 1}, {PrinterRow::Counter, 3}, {PrinterRow::Kitchen, 2}, {PrinterRow::Kitchen2, 2}};
    for (const auto& [row, pulse] : cases) {
        EXPECT_TRUE(TestRowDrawer(services, devices, row, "Theke").taken());
        EXPECT_EQ(spooler.last().bytes, QByteArray("\x1b@\x1b=\x01") + pulse) << static_cast<int>(row);
    }

    settings.SetINIValues({{setting::Initializes, ""}, {setting::CashDraw, "(&H1B)(&H70)(0)(25)(250)"}});
    EXPECT_TRUE(TestDrawerOnPrinter(services, devices, "Bon").taken());
    EXPECT_EQ(spooler.last().bytes, QByteArray::fromHex("1b3d011b700019fa"));
    EXPECT_TRUE(devices.OpenCashDrawerPort("/dev/ttyUSB1"));
    EXPECT_EQ(ports.last().device, "/dev/ttyUSB1");
    EXPECT_EQ(ports.last().bytes, QByteArray::fromHex("1b3d011b700019fa"));
}

TEST(DeviceTabs, StoreOnlyWhatTheirSwitchesLeaveAndRefuseAMissingPort)
{
    PrinterTabValues printers;
    printers.rows = {{{true, "Bon", true}, {false, "Theke", true}, {true, "Küche", true}, {}, {}}};
    printers.hasDrawer = true;
    printers.drawerOnOwnPort = true;
    printers.drawerPort = " COM2 ";
    const Settings::Changes changes = printerTabChanges(printers);
    const auto valueOf = [&](const SettingKey& key) {
        const auto found =
            std::ranges::find_if(changes, [&](const auto& change) { return qstrcmp(change.first.key, key.key) == 0; });
        return found == changes.end() ? QString("missing") : found->second;
    };
    EXPECT_EQ(valueOf(setting::CashDrawComp), "COM2");
    EXPECT_EQ(valueOf(setting::CashDrawPort), "2");
    EXPECT_EQ(valueOf(setting::CashDrawPort3), "2");
    EXPECT_EQ(valueOf(setting::ThekePrinter), "") << "a row switched off loses its printer and its drawer";
    EXPECT_EQ(valueOf(setting::CashDrawPort2), "");
    EXPECT_EQ(valueOf(setting::KuechenPrinter2), "");

    printers.drawerPort = " ";
    EXPECT_THROW(printerTabChanges(printers), MissingEntry);
    printers.hasDrawer = false;
    EXPECT_EQ(printerTabChanges(printers).front().second, "");
    EXPECT_THROW(displayTabChanges({true, " "}), MissingEntry);
    EXPECT_EQ(displayTabChanges({false, "COM1"}).front().second, "");
    EXPECT_THROW(lockTabChanges({true, false, " "}), MissingEntry);
    EXPECT_EQ(lockTabChanges({true, true, ""}).back().second, "pass");
    EXPECT_EQ(lockTabChanges({false, false, "x"}).back().second, "out");
}

TEST_F(SampleReceipts, OnlyAnOperatorWhoMayChangeTheSettingsStoresALayout)
{
    actAs(int(db.insert("tbl_personal", {{"Login", "Aushilfe"}, {"UserName", "Aushilfe"}})));
    const ItemFormulas formulas{"(Menge)(3)()", "(Menge)(3)()"};
    EXPECT_THROW(saveFormulas(services, "", formulas, "0"), Failure);
    EXPECT_THROW(saveLayoutTab(services, ReceiptLayout::Customer, loadLayoutTab(services, ReceiptLayout::Customer)),
                 Failure);
    EXPECT_EQ(settings.GetINIValue(setting::BonFormulaOne), setting::BonFormulaOne.initial);

    actAs(int(administratorId));
    EXPECT_THROW(saveFormulas(services, "", formulas, "256"), Failure);
    saveFormulas(services, "", formulas, " 9");
    EXPECT_EQ(settings.GetINIValue(setting::BonFormulaOne), formulas.one);
    EXPECT_EQ(settings.GetINIValue(setting::BonInhaltFont), "9");
}

TEST_F(SampleReceipts, APrinterTestWithoutInitialisationResetsAndFeedsBare)
{
    PrinterRoleValues values;
    values[RoleCommand::Linefeed] = "(13)(10)";
    values[RoleCommand::Paper] = "80";
    values.topLogo = {7, 1};
    const std::pair<PrinterTest, QByteArray> cases[] = {
        {PrinterTest::LineFeeds, "\nLine feed\n\nLine feed\n"},
        {PrinterTest::Separators,
         "\x1b\x64\x01" + QByteArray(44, '-') + "\n\x1b\x64\x01\x1b\x64\x01" + QByteArray(44, '-') + "\n\x1b\x64\x01"},
        {PrinterTest::TopLogo, "\x1cp\x07\x01"},
        {PrinterTest::BottomLogo, ""},
    };
    for (const auto& [test, bytes] : cases) {
        EXPECT_TRUE(PrintTestBon(services, devices, "Bon", values, test).taken());
        EXPECT_EQ(spooler.last().bytes, "\x1b@\x1b=\x01" + bytes) << static_cast<int>(test);
    }
}

TEST(FormulaPreview, ShowsSampleLinesUncutWithTheEditorsRule)
{
    const ItemFormulas defaults{setting::BonFormulaOne.initial, setting::BonFormulaMany.initial};
    EXPECT_EQ(ShowBonInhaltPreview(defaults), " 1x Artikel                2,20   2,20 19%\r\n"
                                              " 4x Artikel                2,20   8,80 19%");

    const ItemFormulas twoRows{"(PLU)(2)()(Menge)(0)(x)",
                               "(Artikel)(3)()" + QString("()").repeated(12) + "()(2)()(Summe)(6)(=)"};
    EXPECT_EQ(ShowBonInhaltPreview(twoRows, PreviewRule::Dashes),
              "03111x\r\n" + QString(39, u'-') + "\r\n Artikel\r\n   8,80=");
}

TEST(FormulaRows, GiveBackTheFormulasAndRefuseWhatWouldDropAField)
{
    const ItemFormulas defaults{setting::BonFormulaOne.initial, setting::BonFormulaMany.initial};
    FormulaRows rows;
    fillFormulaRows(rows, defaults);
    EXPECT_EQ(rows[1].field, "Artikel");
    EXPECT_EQ(rows[4].suffix, "%");
    const std::optional<ItemFormulas> saved = formulasOf(rows);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->one, defaults.one);
    EXPECT_EQ(saved->many, defaults.many);

    fillFormulaRows(rows, {"", "(Summe)(5)()"});
    EXPECT_EQ(rows[0].field, "Menge") << "an empty formula leaves its rows";
    EXPECT_EQ(rows[5].field, "Summe");
    EXPECT_EQ(rows[6].field, "");

    const std::pair<FormulaRow, bool> cases[] = {
        {{"Preis", "7", "x"}, true},    {{"", "5", ""}, true},        {{"", "", ""}, true},
        {{"Preis", "abc", "x"}, false}, {{"Preis", "", ""}, false},   {{"Preis", "256", ""}, false},
        {{"Preis", "-1", ""}, false},   {{"Pr)eis", "7", ""}, false}, {{"Preis", "7", "("}, false},
    };
    for (const auto& [row, valid] : cases)
        EXPECT_EQ(formulaCellText(row).has_value(), valid) << row.field.toStdString() << row.width.toStdString();
    EXPECT_EQ(formulaCellText({" Preis ", " 7", "x "}), "(Preis)(7)(x)");
}

TEST(Profiles, ReadAfreshInFileOrderAndAreWrittenWhole)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("printers.ini");
    const ProgramFolder home(folder.path());
    ProfileFile profiles(home, "printers.ini");
    EXPECT_TRUE(profiles.names().isEmpty());
    EXPECT_EQ(profiles.value("Epson", "Paper"), "");

    replaceFile(path, "[Zweiter]\nPaper=58\n[erster]\nPaper=80\n");
    EXPECT_THAT(profiles.names(), ElementsAre("Zweiter", "erster"));
    EXPECT_EQ(profiles.find("ERSTER"), "erster");
    EXPECT_EQ(profiles.find("dritter"), std::nullopt);
    EXPECT_EQ(profiles.value("ZWEITER", "paper"), "58");

    profiles.save("Dritter", {{"Cutter", "(29)"}, {"Paper", "76"}});
    profiles.save("erster", {{"Paper", "57"}});
    EXPECT_EQ(readFile(path), "[Zweiter]\nPaper=58\n\n[erster]\nPaper=57\n\n[Dritter]\nCutter=(29)\nPaper=76\n");

    replaceFile(path, "[Zweiter]\nkaputt\n");
    EXPECT_THROW(profiles.save("Dritter", {{"Paper", "76"}}), Failure);
    EXPECT_EQ(readFile(path), "[Zweiter]\nkaputt\n");
}

} // namespace
} // namespace morvel
