#include "backoffice/settings/cash_correction.h"
#include "backoffice/settings/company_data.h"
#include "backoffice/settings/period_master_data.h"
#include "backoffice/settings/program_settings.h"
#include "backoffice/settings/register_number.h"
#include "backoffice/settings/register_role.h"
#include "backoffice/settings/special_characters.h"
#include "core/audit_log.h"
#include "core/db/config_table.h"
#include "core/failure.h"
#include "core/files.h"
#include "core/records/closings.h"
#include "core/records/register_data.h"
#include "core/setting_keys.h"
#include "fiscal/journal/master_data.h"
#include "printing/documents/code_table.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Makes the settings file unwritable: a damaged file is never replaced.
void damageSettings(const Services& services)
{
    replaceFile(services.folder.path("data/config.ini"), QByteArray("[GLOBAL]\n\0\0", 11));
}

void openOrder(Database& db, const QString& registerId, Id number)
{
    db.insert("tbl_tische", {{"BonNr", number}, {"TischNr", number}, {"aktive", 1}, {"KassenID", registerId}});
}

void closePeriod(const Services& services, double balance)
{
    Closing closing;
    closing.Nr = GetNextZAbschlagNr(services.db);
    closing.Kassenbestand = balance;
    insertClosing(services, closing);
}

TEST(RegisterNumber, IsAWholeNumberFromOneTo99999InItsPlainForm)
{
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"7", "7"},           {"007", "7"},        {" 12 ", "12"},           {"99999", "99999"},
        {"0", std::nullopt},  {"", std::nullopt},  {"100000", std::nullopt}, {"1,5", std::nullopt},
        {"-3", std::nullopt}, {"٣", std::nullopt},
    };
    for (const auto& [typed, plain] : cases)
        EXPECT_EQ(plainRegisterNumber(typed), plain) << typed;
}

using RegisterNumbers = EngineTest<CoreRig>;
ON_BOTH_ENGINES(RegisterNumbers);

TEST_P(RegisterNumbers, TwoRegistersCannotQuietlyShareANumber)
{
    ASSERT_TRUE(claimRegisterNumber(services));
    CoreRig copy(*this, 2);
    ASSERT_TRUE(claimRegisterNumber(copy.services));

    // A copied program folder starts as register 1.
    copy.session.strKassenID = "1";
    EXPECT_FALSE(claimRegisterNumber(copy.services));
    copy.session.strKassenID = "2";
    const RegisterNumberCheck check = checkRegisterNumber(copy.services, "01");
    EXPECT_EQ(check.refusal, RegisterNumberRefusal::HeldElsewhere);
    EXPECT_EQ(refusalText(check).section(u'\n', 0, 0),
              "Die Kassennummer 1 wird schon von einer anderen Kasse dieser Datenbank verwendet.");

    // Told that register 1 is out of service, the copy takes its number over and frees its own.
    saveRegisterRole(copy.services, {.role = RegisterRole::Main, .number = "1", .mainRegister = "1"});
    EXPECT_EQ(copy.session.strKassenID, "1");
    EXPECT_EQ(registerNumberHolder(db, "1"), installationId(copy.services.folder));
    EXPECT_EQ(registerNumberHolder(db, "2"), "");
    EXPECT_FALSE(claimRegisterNumber(services));
    EXPECT_FALSE(checkRegisterNumber(services, "2").refusal);
}

TEST_P(RegisterNumbers, AreNotChangedUnderOpenOrders)
{
    openOrder(db, "1", 5);
    openOrder(db, "2", 6);
    const RegisterNumberCheck check = checkRegisterNumber(services, "3");
    EXPECT_EQ(check.refusal, RegisterNumberRefusal::OpenOrders);
    EXPECT_EQ(check.openOrders, 1);
    EXPECT_FALSE(checkRegisterNumber(services, "1").refusal) << "the number in use stays";
    EXPECT_EQ(checkRegisterNumber(services, "x").refusal, RegisterNumberRefusal::NotANumber);
    EXPECT_EQ(openOrdersOfAllRegisters(db), 2);
}

using RegisterData = EngineTest<CoreRig>;
ON_BOTH_ENGINES(RegisterData);

TEST_P(RegisterData, ReplacesTheOpenPeriodsRowUnderTheNewNumberAndActsAtOnce)
{
    const RegisterMasterData first{"Kelvora", "T1", "SN-1", "Kelvora Morvel TSE", "3.6", "EUR"};
    saveRegisterData(services, {.number = "1", .master = first, .currency = "EURO", .taxonomyVersion = "2.3"});
    closePeriod(services, 0);
    carryMasterDataForward(db, 1);

    session.strPersonalID = "182";
    RegisterMasterData second = first;
    second.serial = "SN-2";
    saveRegisterData(services, {.number = "4", .master = second, .currency = "EURO", .taxonomyVersion = "2.4"});

    EXPECT_THAT(rowsAsText(db, "SELECT Z_KASSE_ID, Z_NR, KASSE_SERIENNR, KEINE_UST_ZUORDNUNG FROM Stamm_Kassen "
                               "ORDER BY Z_NR"),
                ElementsAre("1|1|SN-1|0", "4|2|SN-2|0"));
    EXPECT_EQ(GetKasseSeriennr(db), "SN-2");
    EXPECT_EQ(configValue(db, config_row::taxonomy), "2.4");
    EXPECT_EQ(settings.GetINIValue(setting::TAXONOMIE_VERSION), "2.4");
    EXPECT_EQ(settings.GetINIValue(setting::KASSENSERIENNUMMER), "SN-2");
    EXPECT_EQ(settings.GetINIValue(setting::KassenID), "4");
    EXPECT_EQ(session.strKassenID, "4");
    EXPECT_EQ(session.strPersonalID, "482");
    EXPECT_EQ(configValue(db, "KassenID"), "4");
}

TEST_P(RegisterData, AnUnwritableSettingsFileChangesNothing)
{
    const QStringList before = contentOf(db);
    damageSettings(services);
    EXPECT_THROW(saveRegisterData(services, {.number = "3", .master = {.serial = "X"}, .taxonomyVersion = "2.4"}),
                 Failure);
    EXPECT_EQ(contentOf(db), before);
    EXPECT_EQ(session.strKassenID, "1");
}

TEST_P(RegisterData, TerminalsOfASealedPeriodStayAsTheyWere)
{
    saveOpenPeriodTerminal(db, "1", {.terminalId = "T1", .brand = "A"});
    closePeriod(services, 0);
    carryMasterDataForward(db, 1);
    std::vector<TerminalMasterData> open = openPeriodTerminals(db);
    ASSERT_EQ(open.size(), 1);
    open[0].brand = "B";
    EXPECT_TRUE(saveOpenPeriodTerminal(db, "1", open[0]));
    const Id sealed = db.value("SELECT MIN(ID) FROM Stamm_Terminals").integer();
    EXPECT_FALSE(saveOpenPeriodTerminal(db, "1", {.id = sealed, .terminalId = "T1", .brand = "C"}));
    deleteOpenPeriodTerminal(db, sealed);
    EXPECT_THAT(rowsAsText(db, "SELECT Z_NR, TERMINAL_BRAND FROM Stamm_Terminals ORDER BY ID"),
                ElementsAre("1|A", "2|B"));
}

TEST(CompanyHeader, FollowsTheFlagsOfEachForm)
{
    const CompanyValues values{{"Firma", "Zur Post"},
                               {"Strasse", "Markt 1"},
                               {"PLZ", "12345"},
                               {"Ort", "Weiler"},
                               {"Land", "DEU"},
                               {"Telefon", "0711"},
                               {"Sonstig", "Mo Ruhetag\nSo 12-22"}};
    const auto flags = [](std::initializer_list<int> ticked) {
        CompanyFlags result{};
        for (const int flag : ticked)
            result[flag - 1] = true;
        return result;
    };
    EXPECT_EQ(companyHeaderText(programSettingsCompanyForm(), values, flags({3, 4})), "\r\nMarkt 1\r\n12345 Weiler");
    EXPECT_EQ(companyHeaderText(programSettingsCompanyForm(), values, flags({1, 5})), "Zur Post\r\nDEU");
    EXPECT_EQ(companyHeaderText(companyScreenForm(), values, flags({1, 5})), "Zur Post\r\n0711");
    EXPECT_EQ(companyHeaderText(companyScreenForm(), values, flags({10})), "\r\nMo Ruhetag\r\nSo 12-22");

    EXPECT_EQ(joinCompanyFlags(parseCompanyFlags("1|0|1")), "1|0|1|0|0|0|0|0|0|0");
    EXPECT_EQ(joinCompanyFlags(parseCompanyFlags("1|x|2|1|1|1|1|1|1|1|1")), "1|0|0|1|1|1|1|1|1|1");
}

using CompanyData = EngineTest<CoreRig>;
ON_BOTH_ENGINES(CompanyData);

TEST_P(CompanyData, TheProgramSettingsStoreTheRegistersCopiesToo)
{
    settings.SetINIValue(setting::order::Telefon, "alt");
    CompanyValues values{{"Firma", "Bei Mama's"}, {"Strasse", "Markt 1"}, {"PLZ", "12345"}, {"Ort", "Weiler"},
                         {"Land", "DEU"},         {"Telefon", "0711"},    {"UstId", "DE1"}, {"Steuernr", "1/2"}};
    saveCompanyData(services, programSettingsCompanyForm(), values, parseCompanyFlags("1|0|1|1|0|0|0|0|0|0"), true);

    EXPECT_EQ(settings.GetINIValue(setting::firma::Telefon), "0711");
    EXPECT_EQ(settings.GetINIValue(setting::order::Firma), "Bei Mama's");
    EXPECT_EQ(settings.GetINIValue(setting::order::Ort), "Weiler");
    EXPECT_EQ(settings.GetINIValue(setting::order::Telefon), "alt") << "unticked";
    EXPECT_EQ(configValue(db, "F_NAME"), "Bei Mama's");
    EXPECT_EQ(configValue(db, "F_STNR"), "1/2");
    EXPECT_THAT(rowsAsText(db, "SELECT Z_NR, LOC_NAME, LOC_ORT, LOC_USTID FROM Stamm_Orte"),
                ElementsAre("1|Bei Mama's|Weiler|DE1"));
    for (const QString& file : headerFiles(services))
        EXPECT_EQ(readFile(services.folder.path(file)), "Bei Mama's\r\nMarkt 1\r\n12345 Weiler\r\n")
            << file.toStdString();
    EXPECT_EQ(readFile(services.folder.path("data/allbeleg_header.ini")), "Bei Mama's\r\nMarkt 1\r\n12345 Weiler\r\n");

    // The company-data screen writes no copies, and the header files only when asked.
    values["Firma"] = "Zur Post";
    values["Sonstig"] = "Zeile 1\nZeile 2";
    const QStringList before = contentOf(db);
    saveCompanyData(services, companyScreenForm(), values, parseCompanyFlags("1|0|0|0|0|0|0|0|0|1"), false);
    EXPECT_EQ(settings.GetINIValue(setting::firma::Sonstig), "Zeile 1\nZeile 2");
    EXPECT_EQ(settings.GetINIValue(setting::order::Firma), "Bei Mama's");
    EXPECT_EQ(contentOf(db), before);
    EXPECT_EQ(readFile(services.folder.path(headerFiles(services)[0])), "Bei Mama's\r\nMarkt 1\r\n12345 Weiler\r\n");
}

TEST_P(CompanyData, AFailedStoreChangesNeitherTheDatabaseNorTheFiles)
{
    const QStringList before = contentOf(db);
    const QString reportHeader = services.folder.path("data/allbeleg_header.ini");
    const QByteArray header = QFile::exists(reportHeader) ? readFile(reportHeader) : QByteArray();
    damageSettings(services);
    EXPECT_THROW(saveCompanyData(services, programSettingsCompanyForm(), {{"Firma", "X"}}, CompanyFlags{true}, true),
                 Failure);
    EXPECT_EQ(contentOf(db), before);
    EXPECT_EQ(QFile::exists(reportHeader) ? readFile(reportHeader) : QByteArray(), header);
}

using SpecialCharacterList = RigTest<CoreRig>;

TEST_F(SpecialCharacterList, PairsKeepTheirPositionsAndBadOnesAreRefused)
{
    deleteSpecialPair(services, 1);
    EXPECT_EQ(settings.GetINIValue(setting::Sondernzeichen), "ä|Ö|ö|Ü|ü|ß|€");
    EXPECT_EQ(settings.GetINIValue(setting::SZCharcode), "132|153|148|154|129|225|238");
    saveSpecialPair(services, 2, "Ö", "099");
    EXPECT_EQ(settings.GetINIValue(setting::SZCharcode), "132|99|148|154|129|225|238");

    const std::tuple<const char*, const char*, std::optional<SpecialPairRefusal>> cases[] = {
        {"é", "130", std::nullopt},
        {"", "130", SpecialPairRefusal::Character},
        {"a|b", "130", SpecialPairRefusal::Character},
        {"é", "300", SpecialPairRefusal::Code},
        {"é", "", SpecialPairRefusal::Code},
        {"é", "1,5", SpecialPairRefusal::Code},
        {"é", "-1", SpecialPairRefusal::Code},
    };
    for (const auto& [character, code, refusal] : cases)
        EXPECT_EQ(checkSpecialPair(character, code), refusal) << character << " " << code;
    EXPECT_THROW(saveSpecialPair(services, std::nullopt, "é", "300"), Failure);
    EXPECT_EQ(settings.GetINIValue(setting::SZCharcode), "132|99|148|154|129|225|238");

    settings.SetINIValues({{setting::Sondernzeichen, ""}, {setting::SZCharcode, ""}});
    saveSpecialPair(services, std::nullopt, "é", "130");
    EXPECT_EQ(settings.GetINIValue(setting::Sondernzeichen), "é");
    EXPECT_EQ(settings.GetINIValue(setting::SZCharcode), "130");
}

TEST(CodeTable, ListsTheCodesSevenToALine)
{
    const QByteArray head = QByteArray("\x1b"
                                       "a\x01\x1b!\x00\x1b!\x10\x1bt\x02",
                                       12) +
                            "* ASCII - Code *\n" +
                            QByteArray("\x1b"
                                       "d\x01\x1b@\x1b"
                                       "a\x00\x1b!\x00",
                                       11);
    const QByteArray tail("\x1b"
                          "d\x02\x1dVB\x00",
                          7);
    const QByteArray table = codeTable(32, 250);
    ASSERT_TRUE(table.startsWith(head));
    ASSERT_TRUE(table.endsWith(tail));
    const QByteArray body = table.mid(head.size(), table.size() - head.size() - tail.size());
    EXPECT_EQ(body.count('\n'), 31);
    EXPECT_EQ(body.size(), 219 * 6 + 31);
    EXPECT_TRUE(body.contains("|A- 65"));
    EXPECT_TRUE(body.contains(QByteArray("|\xc8-200")));
    EXPECT_TRUE(body.endsWith(QByteArray("|\xf9-249|\xfa-250")));

    EXPECT_EQ(codeTable(0, 33), codeTable(32, 33)) << "no printer commands";
    EXPECT_EQ(codeTable(100, 50), head + tail);
    EXPECT_TRUE(codeTable(250, 900).endsWith(QByteArray("|\xff-255") + tail));
}

using StartBalance = EngineTest<CoreRig>;
ON_BOTH_ENGINES(StartBalance);

TEST_P(StartBalance, IsCorrectedOnTheNewestClosingWithARecord)
{
    const QStringList before = contentOf(db);
    EXPECT_EQ(correctStartBalance(services, "0", "100,50"), CashCorrection::NoClosing);
    EXPECT_EQ(contentOf(db), before);
    EXPECT_THAT(services.audit.actions(), IsEmpty());

    closePeriod(services, 10);
    closePeriod(services, 20);
    EXPECT_EQ(correctStartBalance(services, "20", "zwanzig"), CashCorrection::NotANumber);
    EXPECT_EQ(correctStartBalance(services, "20", "100,50"), CashCorrection::Done);
    EXPECT_EQ(correctStartBalance(services, "100.5", "90"), CashCorrection::Done);
    EXPECT_DOUBLE_EQ(GetLastKassenbestand(db), 90);
    const QStringList rows = rowsAsText(db, "SELECT Kassenbestand, KB_Korrektur FROM tbl_zabschlag ORDER BY ID");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], "10|");
    EXPECT_TRUE(rows[1].startsWith("90|Anfangsbestand aktuell: 100.5 | neu: 90|Bediener: (182) "))
        << rows[1].toStdString();
    EXPECT_EQ(services.audit.actions().last(), "Korrektur Anfangsbestand: aktuell: 100.5 | neu:90");
}

TEST(AppearanceInput, GridsAndFontsMustBeUsable)
{
    const AppearanceInput usual{"4", "6", "4", "8", "14", "14", "12"};
    EXPECT_TRUE(checkAppearanceInput(usual).passed());

    const auto changed = [&](auto field, const char* text) {
        AppearanceInput input = usual;
        input.*field = text;
        return checkAppearanceInput(input);
    };
    const AppearanceCheck tooMany = changed(&AppearanceInput::categoryColumns, "5");
    EXPECT_THAT(tooMany.wrongBoxes, ElementsAre("txtWGTasteWidth", "txtWGTasteHeight"));
    EXPECT_EQ(tooMany.message, "Korrigieren Sie die Anzahl von Warengruppen!");

    const std::tuple<QString AppearanceInput::*, const char*, const char*> refused[] = {
        {&AppearanceInput::articleRows, "0", "txtArtTasteHeight"},
        {&AppearanceInput::articleColumns, "2,5", "txtArtTasteWidth"},
        {&AppearanceInput::categoryRows, "", "txtWGTasteHeight"},
        {&AppearanceInput::keyFont, "41", "txtFontTaste"},
        {&AppearanceInput::listFont, "5", "txtFontListe"},
        {&AppearanceInput::formFont, "zwölf", "txtFontForm"},
    };
    for (const auto& [field, text, box] : refused) {
        const AppearanceCheck check = changed(field, text);
        EXPECT_THAT(check.wrongBoxes, ElementsAre(box)) << text;
        EXPECT_EQ(check.message, "Korrigieren Sie Ihre Daten!");
    }
}

using NumberedTerminals = EngineTest<CoreRig>;
ON_BOTH_ENGINES(NumberedTerminals);

TEST_P(NumberedTerminals, HaveNumbersOfTheirOwn)
{
    db.insert("TBL_TERMINALE", {{"t_name", QString("Handgerät")}, {"T_USERID", 3}});
    EXPECT_EQ(saveNumberedTerminal(db, 0, "2", "Theke"), std::nullopt);
    EXPECT_EQ(saveNumberedTerminal(db, 0, "2", "Terrasse"), TerminalRefusal::NumberTaken);
    EXPECT_EQ(saveNumberedTerminal(db, 0, "zwei", ""), TerminalRefusal::NotANumber);
    EXPECT_EQ(saveNumberedTerminal(db, 0, "0", ""), TerminalRefusal::NotANumber);
    const std::vector<Terminal> numbered = numberedTerminals(db);
    ASSERT_EQ(numbered.size(), 1);
    EXPECT_EQ(saveNumberedTerminal(db, numbered[0].id, "2", " "), std::nullopt);
    EXPECT_THAT(rowsAsText(db, "SELECT T_NR, t_name FROM TBL_TERMINALE ORDER BY TID"),
                ElementsAre("0|Handgerät", "2|"));
}

} // namespace
} // namespace morvel
