#include "backoffice/settings/register_number.h"
#include "backoffice/ui/settings/company_screen.h"
#include "backoffice/ui/settings/function_settings_screen.h"
#include "backoffice/ui/settings/program_settings_screen.h"
#include "backoffice/ui/settings/register_role_screen.h"
#include "backoffice/ui/settings/special_characters_screen.h"
#include "core/audit_log.h"
#include "core/db/config_table.h"
#include "core/files.h"
#include "core/records/closings.h"
#include "core/records/register_data.h"
#include "core/setting_keys.h"
#include "fiscal/till.h"
#include "fiscal/tse/signer.h"
#include "support/core/rows_as_text.h"
#include "support/printing/printing_rig.h"
#include "support/widgets/preset_dialogs.h"
#include "support/widgets/ui.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/screen_stack.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* saved = "Ihre Daten wurden erfolgreich gespeichert!";
constexpr const char* unsaved = "Ihre Eingaben sind noch nicht gespeichert. Wollen Sie sie speichern?";

/// A settings screen on a register with printers and a TSE of its own, in a screen stack.
class SettingsScreenRig : public PrintingRig {
public:
    using PrintingRig::PrintingRig;

    template <typename Screen, typename... Needs>
    Screen* open(Needs&... needs)
    {
        installStyle();
        stack = std::make_unique<ScreenStack>();
        dialogs.attachTo(stack.get());
        showScreen(stack.get());
        auto* screen = new Screen(needs...);
        stack->push(screen);
        return screen;
    }

    void openOrderAt(const QString& registerId, Id number)
    {
        db.insert("tbl_tische", {{"BonNr", number}, {"TischNr", number}, {"aktive", 1}, {"KassenID", registerId}});
    }

    QColor markOn(QWidget* screen, const QString& box) { return markOf(findControl(screen, box)); }

    Signer signer{services};
    Till till{services, signer};
    PresetDialogs dialogs;
    std::unique_ptr<ScreenStack> stack;
};

using ProgramSettings = RigTest<SettingsScreenRig>;

TEST_F(ProgramSettings, AKeyGridThatTheOrderScreenCannotShowIsRefused)
{
    auto* screen = open<ProgramSettingsScreen>(till);
    snapshot(screen, "program-settings-appearance");
    type(screen, "txtWGTasteWidth", "5");
    type(screen, "txtWGTasteHeight", "5");
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Korrigieren Sie die Anzahl von Warengruppen!"));
    EXPECT_EQ(markOn(screen, "txtWGTasteWidth"), colours::wrongValue);
    EXPECT_EQ(markOn(screen, "txtWGTasteHeight"), colours::wrongValue);
    EXPECT_EQ(settings.GetINIValue(setting::WGTasteSpalten), "3");

    type(screen, "txtWGTasteWidth", "4");
    type(screen, "txtWGTasteHeight", "6");
    type(screen, "txtArtTasteHeight", "0");
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Korrigieren Sie Ihre Daten!"));
    EXPECT_EQ(settings.GetINIValue(setting::WGTasteSpalten), "3");

    type(screen, "txtArtTasteHeight", "7");
    dialogs.answerColour(QColor(10, 20, 30));
    click(screen, "cmdColor2");
    setChecked(screen, "OptionFarb(0)", true);
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(saved));
    EXPECT_EQ(settings.GetINIValue(setting::WGTasteSpalten), "4");
    EXPECT_EQ(settings.GetINIValue(setting::ArtTasteZeilen), "7");
    EXPECT_EQ(settings.GetINIValue(setting::Farbschema), "0");
    EXPECT_EQ(settings.GetINIValue(setting::Background), QString::number(30 * 65536 + 20 * 256 + 10));
    EXPECT_TRUE(appearanceOf(settings).dark);
    EXPECT_EQ(services.audit.actions().last(), "Einstellungen - Darstellung speichern");
    snapshot(screen, "program-settings-dark");
    click(screen, "cmdTab4");
    snapshot(screen, "program-settings-register-dark");
    applyAppearance({});
}

TEST_F(ProgramSettings, TheTableFunctionWarnsAndWaitsForEveryRegistersOrders)
{
    auto* screen = open<ProgramSettingsScreen>(till);
    EXPECT_TRUE(dialogs.takePrompts().isEmpty());
    // The same limit as the grid's count list and status line.
    EXPECT_EQ(textOf(screen, "OptionTische(0)"), "Standard Tischplan-Darstellung (30 Tische einstellbar)");
    setChecked(screen, "OptionTische(1)", true);
    setChecked(screen, "OptionTische(0)", true);
    setChecked(screen, "OptionTische(1)", true);
    EXPECT_EQ(dialogs.takePrompts().size(), 3);

    openOrderAt("2", 12);
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts().value(0).toStdString(), HasSubstr("noch 1 Bestellung(en) offen"));
    EXPECT_EQ(settings.GetINIValue(setting::TischFunktion), "0");

    db.execute("DELETE FROM tbl_tische");
    click(screen, "cmdStyleSave");
    EXPECT_EQ(settings.GetINIValue(setting::TischFunktion), "1");
    EXPECT_EQ(configValue(db, "TischFunktion"), "1");
}

TEST_F(ProgramSettings, TheRegisterDataEndTheSerialNumberReminder)
{
    auto* screen = open<ProgramSettingsScreen>(till);
    click(screen, "cmdTab4");
    snapshot(screen, "program-settings-register");
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("mit * gekennzeichnete Felder sind Pflichtfelder!"));
    EXPECT_EQ(markOn(screen, "txtK_Brand"), colours::missingValue);

    type(screen, "txtK_SN", "AB/12_");
    EXPECT_EQ(textOf(screen, "txtK_SN"), "AB12");
    EXPECT_EQ(markOn(screen, "txtK_SN"), colours::wrongValue);
    QStringList reasons;
    for (const QLabel* reason : screen->window()->findChildren<QLabel*>("lblWhyWrong"))
        reasons.push_back(reason->text());
    EXPECT_THAT(reasons, Contains("Slash („/“) und Unterstrich („_“) sind in der Seriennummer nicht möglich."));
    typeKeys(screen, "3");
    EXPECT_FALSE(markOn(screen, "txtK_SN").isValid()) << "another key turns it white";
    EXPECT_EQ(control<QLineEdit>(screen, "txtK_SN")->toolTip().left(24), "Aus technischen Gründen ");
    type(screen, "txtK_Brand", "Kelvora");
    type(screen, "txtK_Modell", "K1");
    type(screen, "txtKassenID", "002");
    type(screen, "txtTAXONOMIE", "2.3");
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(saved));
    EXPECT_EQ(GetKasseSeriennr(db), "AB123");
    EXPECT_EQ(settings.GetINIValue(setting::KASSENSERIENNUMMER), "AB123");
    EXPECT_EQ(session.strKassenID, "2");
    EXPECT_EQ(textOf(screen, "txtKassenID"), "2");
    EXPECT_EQ(settings.GetINIValue(setting::KassenID), "2");
    EXPECT_EQ(configValue(db, config_row::taxonomy), "2.3");
    EXPECT_THAT(rowsAsText(db, "SELECT Z_KASSE_ID, KASSE_BRAND, KASSE_SW_BRAND FROM Stamm_Kassen"),
                ElementsAre("2|Kelvora|Kelvora Morvel TSE"));

    openOrderAt("2", 5);
    type(screen, "txtKassenID", "3");
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts().value(0).toStdString(), HasSubstr("noch 1 Bestellung(en) offen"));
    EXPECT_EQ(session.strKassenID, "2");
}

TEST_F(ProgramSettings, AnUnwritableSettingsFileIsReportedAndTheInputStays)
{
    auto* screen = open<ProgramSettingsScreen>(till);
    type(screen, "txtFontTaste", "16");
    replaceFile(services.folder.path("data/config.ini"), QByteArray("[GLOBAL]\n\0\0", 11));
    click(screen, "cmdStyleSave");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().icon, MessageIcon::Error);
    EXPECT_EQ(textOf(screen, "txtFontTaste"), "16");
    EXPECT_FALSE(services.audit.actions().contains("Einstellungen - Darstellung speichern"));
}

TEST_F(ProgramSettings, TheCompanyTabNeedsTheAddressAndWritesTheHeader)
{
    auto* screen = open<ProgramSettingsScreen>(till);
    click(screen, "cmdTab2");
    snapshot(screen, "program-settings-company");
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("mit * gekennzeichnete Felder sind Pflichtfelder!"));
    typeCompanyData(screen);
    EXPECT_EQ(textOf(screen, "txtLand"), "DEU");
    click(screen, "cmdStyleSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(saved));
    EXPECT_EQ(readFile(services.folder.path("data/allbeleg_header.ini")), "Zur Post\r\nMarkt 1\r\n12345 Weiler\r\n");
    EXPECT_THAT(rowsAsText(db, "SELECT LOC_NAME, LOC_LAND FROM Stamm_Orte"), ElementsAre("Zur Post|DEU"));
}

TEST_F(ProgramSettings, CompanyDataTypedAndLeftForAnotherTabAreSavedWhenTheUserSaysSo)
{
    auto* screen = open<ProgramSettingsScreen>(till);
    click(screen, "cmdTab2");
    typeCompanyData(screen);
    dialogs.answer("speichern");
    click(screen, "cmdTab4");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(unsaved, saved));
    EXPECT_TRUE(isShown(screen, "txtKassenID"));
    EXPECT_THAT(rowsAsText(db, "SELECT LOC_NAME FROM Stamm_Orte"), ElementsAre("Zur Post"));
    click(screen, "cmdTab2"); // nothing is asked of a tab without changes
    EXPECT_EQ(textOf(screen, "txtFirma"), "Zur Post");
}

TEST_F(ProgramSettings, TheTseTabSetsUpTheSoftwareTseAndSignsAtOnce)
{
    settings.SetINIValue(setting::Folder, "");
    signer.CheckTSEAtStart();
    auto* screen = open<ProgramSettingsScreen>(till);
    click(screen, "cmdTab6");
    EXPECT_FALSE(isEnabled(screen, "cmdStyleSave"));
    EXPECT_EQ(textOf(screen, "lblTSEStatus"), "kein TSE gefunden");
    snapshot(screen, "program-settings-tse-none");

    dialogs.answer("ja");
    click(screen, "cmdTSECheck");
    EXPECT_THAT(dialogs.takePrompts().last(), "Die TSE arbeitet. Alle Vorgänge werden ab sofort signiert.");
    EXPECT_TRUE(signer.blnTSEAktiv());
    EXPECT_EQ(settings.GetINIValue(setting::Folder), "tse");
    EXPECT_EQ(textOf(screen, "lblTSESerial"), settings.GetINIValue(setting::TSE_SERIAL));
    EXPECT_FALSE(textOf(screen, "lblTSESerial").isEmpty());
    EXPECT_EQ(textOf(screen, "lblTSEID"), "1");
    snapshot(screen, "program-settings-tse");
    // The key breaks wherever its line ends, and its box holds every line, at any size.
    auto* key = control<QPlainTextEdit>(screen, "lblTSEPublicKey");
    for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
        stack->resize(size);
        settle();
        const int lines = int(key->document()->documentLayout()->documentSize().height());
        EXPECT_GE(key->viewport()->height(), lines * key->fontMetrics().lineSpacing()) << size.width();
        EXPECT_LE(key->width(), screen->width());
    }
    click(screen, "cmdTab1");
    EXPECT_TRUE(isEnabled(screen, "cmdStyleSave"));
}

TEST_F(ProgramSettings, TerminalsAreKeptInTheOpenPeriod)
{
    auto* screen = open<ProgramSettingsScreen>(till);
    click(screen, "cmdTab5");
    setChecked(screen, "CheckNetzwerk", true);
    click(screen, "cmdSaveTerminal");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("mit * gekennzeichnete Felder sind Pflichtfelder!"));
    EXPECT_EQ(settings.GetINIValue(setting::DBNetzwerk), "1") << "written first";
    for (const auto& [box, text] :
         {std::pair{"txtTerminalID", "T1"}, {"txtMarke", "Tab"}, {"txtModell", "M"}, {"txtSerial", "S1"}})
        type(screen, box, text);
    click(screen, "cmdSaveTerminal");
    EXPECT_THAT(rowsOf(screen, "lvTerminal"), ElementsAre("T1|Tab"));
    snapshot(screen, "program-settings-network");
    clickRow(screen, "lvTerminal", 0);
    type(screen, "txtMarke", "Tablet");
    click(screen, "cmdSaveTerminal");
    EXPECT_THAT(rowsOf(screen, "lvTerminal"), ElementsAre("T1|Tablet"));
    EXPECT_THAT(services.audit.actions(), testing::Contains("Ändern Terminal: T1"));
    clickRow(screen, "lvTerminal", 0);
    dialogs.answer("OK");
    click(screen, "cmdDelTerminal");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_TRUE(rowsOf(screen, "lvTerminal").isEmpty());
}

using FunctionSettings = RigTest<SettingsScreenRig>;

TEST_F(FunctionSettings, InterlocksActAsTheBoxesAreLoaded)
{
    settings.SetINIValues({{setting::PrintSitznr, "1"},
                           {setting::CombineOrder, "1"},
                           {setting::TischFunktion, "1"},
                           {setting::Operationstatus, "0"}});
    auto* screen = open<FunctionSettingsScreen>(services);
    snapshot(screen, "function-settings-program");
    EXPECT_FALSE(isEnabled(screen, "comboStartProgram"));
    EXPECT_FALSE(isEnabled(screen, "chblogin"));
    click(screen, "cmdTab2");
    snapshot(screen, "function-settings-functions");
    EXPECT_FALSE(control<QCheckBox>(screen, "chbBestellungZF")->isChecked());
    EXPECT_FALSE(isEnabled(screen, "chbBestellungZF"));
    click(screen, "cmdAllSettingsSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(saved));
    EXPECT_EQ(settings.GetINIValue(setting::CombineOrder), "0");
    EXPECT_EQ(services.audit.actions().last(), "Einstellungen - Funktionseinstellungen speichern");
}

TEST_F(FunctionSettings, EachTabSavesItsOwnKeys)
{
    auto* screen = open<FunctionSettingsScreen>(services);
    click(screen, "cmdTab3");
    snapshot(screen, "function-settings-printers");
    EXPECT_EQ(control<QComboBox>(screen, "CopyComboDrucker(3)")->currentText(), "nicht drucken");
    choose(screen, "CopyComboDrucker(3)", "Küchen Bondrucker 3");
    click(screen, "cmdAllSettingsSave");
    EXPECT_EQ(settings.GetINIValue(setting::CopyKuechenPrint2), "5");
    EXPECT_EQ(settings.GetINIValue(setting::AktivGS), "1");

    click(screen, "cmdTab4");
    snapshot(screen, "function-settings-closing");
    click(screen, "cmdTab5");
    snapshot(screen, "function-settings-vouchers");
    EXPECT_TRUE(isEnabled(screen, "pbGSMode"));
    setChecked(screen, "CheckGS", false);
    EXPECT_FALSE(isEnabled(screen, "pbGSMode"));
    setChecked(screen, "CheckGS", true);
    setChecked(screen, "OptionGSMode(1)", true);
    choose(screen, "ComboTax", "7");
    click(screen, "cmdAllSettingsSave");
    EXPECT_EQ(settings.GetINIValue(setting::AktivGS), "1");
    EXPECT_EQ(settings.GetINIValue(setting::GSMode), "2");
    EXPECT_EQ(settings.GetINIValue(setting::GutscheinTax), "7");
    EXPECT_EQ(settings.GetINIValue(setting::GutscheinTaxID), "2");
    // a multi-purpose voucher carries no VAT, whatever rate the list still shows
    setChecked(screen, "OptionGSMode(0)", true);
    click(screen, "cmdAllSettingsSave");
    EXPECT_EQ(settings.GetINIValue(setting::GSMode), "1");
    EXPECT_EQ(settings.GetINIValue(setting::GutscheinTax), "0");
    EXPECT_EQ(settings.GetINIValue(setting::GutscheinTaxID), "5");
}

TEST_F(FunctionSettings, ATabWithChangesAsksBeforeAnotherIsShownOrTheScreenIsLeft)
{
    auto* screen = open<FunctionSettingsScreen>(services);
    click(screen, "cmdTab3");
    choose(screen, "ComboDrucker(1)", "Küchen Bondrucker 2");
    dialogs.answer("abbrechen");
    click(screen, "cmdTab2");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(unsaved));
    EXPECT_TRUE(isShown(screen, "ComboDrucker(1)"));
    EXPECT_TRUE(control<TouchButton>(screen, "cmdTab3")->isChecked());
    dialogs.answer("speichern");
    click(screen, "cmdTab2");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(unsaved, saved));
    EXPECT_EQ(settings.GetINIValue(setting::KuechenPrint), "4");
    EXPECT_TRUE(isShown(screen, "CheckSaldoPreis"));

    const QString before = settings.GetINIValue(setting::SaldoPreis);
    setChecked(screen, "CheckSaldoPreis", before != "1");
    dialogs.answer("verwerfen");
    screen->closeScreen();
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre(unsaved));
    EXPECT_EQ(stack->depth(), 0);
    EXPECT_EQ(settings.GetINIValue(setting::SaldoPreis), before);
}

TEST_F(FunctionSettings, TheStartBalanceIsCorrectedOnlyAfterAClosing)
{
    auto* screen = open<FunctionSettingsScreen>(services);
    click(screen, "cmdKBKorrektur");
    EXPECT_THAT(dialogs.takePrompts().last().toStdString(),
                HasSubstr("Es gibt noch keinen Z-Abschlag, dessen Anfangsbestand korrigiert werden kann.\n\nDas "
                          "Startgeld einer neuen Kasse buchen Sie als Einlage"));
    EXPECT_FALSE(isShown(screen, "pbProtokoll")) << "nothing is typed that could not be kept";
    EXPECT_FALSE(isEnabled(screen, "txtStartGeld")) << "a box that takes nothing looks so";

    Closing closing;
    closing.Nr = 1;
    closing.Kassenbestand = 20;
    insertClosing(services, closing);
    screen->open();
    EXPECT_EQ(textOf(screen, "txtStartGeld"), "20,00");
    click(screen, "cmdKBKorrektur");
    snapshot(screen, "function-settings-correction");
    type(screen, "txtNeuKB", "zwanzig");
    click(screen, "cmdProtokolDone");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Korrigieren Sie bitte den neuen Kassenbestand!"));
    type(screen, "txtNeuKB", "100,50");
    dialogs.answer("OK");
    click(screen, "cmdProtokolDone");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_DOUBLE_EQ(GetLastKassenbestand(db), 100.5);
    EXPECT_EQ(textOf(screen, "txtStartGeld"), "100,5");
    EXPECT_FALSE(isShown(screen, "pbProtokoll"));
}

using SpecialCharacters = RigTest<SettingsScreenRig>;

TEST_F(SpecialCharacters, ACodeThatIsNoByteIsRefusedAndTheTablePrints)
{
    auto* screen = open<SpecialCharactersScreen>(services, devices);
    EXPECT_EQ(rowsOf(screen, "lvZeichen").size(), 8);
    snapshot(screen, "special-characters");
    click(screen, "cmdZNew");
    type(screen, "txtNewZ", "é");
    type(screen, "txtNewZC", "300");
    click(screen, "cmdZSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Der Code muss eine ganze Zahl von 0 bis 255 sein."));
    EXPECT_EQ(markOn(screen, "txtNewZC"), colours::wrongValue);
    EXPECT_EQ(settings.GetINIValue(setting::SZCharcode), "142|132|153|148|154|129|225|238");
    type(screen, "txtNewZC", "130");
    click(screen, "cmdZSave");
    EXPECT_EQ(rowsOf(screen, "lvZeichen").last(), "9|é|130");
    clickRow(screen, "lvZeichen", 8);
    dialogs.answer("Abbrechen");
    click(screen, "cmdZDelete");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_EQ(dialogs.takePrompts().size(), 1);
    EXPECT_EQ(rowsOf(screen, "lvZeichen").size(), 9);

    click(screen, "cmdPrint");
    ASSERT_EQ(spooler.jobs.size(), 1);
    EXPECT_EQ(spooler.last().device, "Bon");
    spooler.refuse("Bon");
    click(screen, "cmdPrint");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Der Bondrucker wurde nicht erkannt."));
}

using CompanyScreenTest = RigTest<SettingsScreenRig>;

TEST_F(CompanyScreenTest, TheHeaderFilesAreWrittenOnlyWhenAsked)
{
    auto* screen = open<CompanyScreen>(services);
    snapshot(screen, "company-data");
    type(screen, "txtFirma", "Zur Post");
    type(screen, "txtTelefon", "0711");
    setChecked(screen, "Check3", false);
    setChecked(screen, "Check4", false);
    setChecked(screen, "Check5", true);
    click(screen, "cmdAddressSave");
    EXPECT_EQ(readFile(services.folder.path("data/allbeleg_header.ini")), "Zur Post\r\n0711\r\n");
    setChecked(screen, "chbKopfsave", false);
    type(screen, "txtFirma", "Zur Alten Post");
    click(screen, "cmdAddressSave");
    EXPECT_EQ(settings.GetINIValue(setting::firma::Firma), "Zur Alten Post");
    EXPECT_EQ(readFile(services.folder.path("data/allbeleg_header.ini")), "Zur Post\r\n0711\r\n");
    EXPECT_EQ(services.audit.actions().last(), "Einstellungen - Firmendaten speichern");
}

using RegisterRoleScreenTest = RigTest<SettingsScreenRig>;

TEST_F(RegisterRoleScreenTest, ASingleRegisterIsNumberOne)
{
    auto* screen = open<RegisterRoleScreen>(services);
    snapshot(screen, "register-role");
    setChecked(screen, "CheckNetzwerk", true);
    setChecked(screen, "OptionKasse(1)", true);
    EXPECT_TRUE(isShown(screen, "lvZeichen"));
    EXPECT_EQ(textOf(screen, "lbltxtKassenID"), "Kassen - ID:");
    for (const auto& [typed, why] : {std::pair{"", "Geben Sie die Nummer dieser Kasse ein."},
                                     {"drei", "Die Kassennummer muss eine ganze Zahl von 1 bis 99999 sein."}}) {
        type(screen, "txtKassenID", typed);
        click(screen, "cmdSave");
        EXPECT_EQ(textOf(screen->window(), "lblWhyWrong"), why) << typed;
    }
    type(screen, "txtKassenID", "03");
    click(screen, "cmdSave");
    EXPECT_EQ(dialogs.last().title, "Daten ...");
    EXPECT_EQ(settings.GetINIValue(setting::KassenStatus), "1");
    EXPECT_EQ(settings.GetINIValue(setting::KassenID), "3");
    EXPECT_EQ(settings.GetINIValue(setting::DBNetzwerk), "0");
    EXPECT_EQ(session.strKassenID, "3");
    EXPECT_EQ(session.intKassenStatus, RegisterRole::Main);

    click(screen, "cmdTNew");
    type(screen, "txtNewZ", "x");
    click(screen, "cmdTSave");
    EXPECT_THAT(dialogs.takePrompts().last(), "Korrigieren Sie bitte die Kassennummer!");
    type(screen, "txtNewZ", "4");
    type(screen, "txtNewZC", "Terrasse");
    click(screen, "cmdTSave");
    EXPECT_EQ(rowsOf(screen, "lvZeichen").size(), 1);
    EXPECT_TRUE(rowsOf(screen, "lvZeichen").value(0).startsWith("4|Terrasse|"));
    snapshot(screen, "register-role-main");

    setChecked(screen, "OptionKasse(0)", true);
    EXPECT_FALSE(isShown(screen, "lvZeichen"));
    click(screen, "cmdSave");
    EXPECT_EQ(settings.GetINIValue(setting::KassenID), "1");
    EXPECT_EQ(settings.GetINIValue(setting::TerminalIP), "127.0.0.1");
    EXPECT_EQ(session.strKassenID, "1");
    EXPECT_EQ(registerNumberHolder(db, "1"), installationId(services.folder));
    EXPECT_EQ(registerNumberHolder(db, "3"), "");

    click(screen, "cmdTab2");
    snapshot(screen, "register-role-devices");
    EXPECT_EQ(rowsOf(screen, "lvADevices").size(), 1); // the numbered terminal reports there too
    EXPECT_FALSE(isEnabled(screen, "cmdDeaktivieren"));
    clickRow(screen, "lvADevices", 0);
    dialogs.answer("abbrechen");
    click(screen, "cmdDeaktivieren");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_EQ(rowsOf(screen, "lvADevices").size(), 1);
}

} // namespace
} // namespace morvel
