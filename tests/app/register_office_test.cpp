#include "core/records/open_tables.h"
#include "core/records/operator_code.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "support/app/app_rig.h"
#include "support/core/rows_as_text.h"
#include "support/core/stored_bills.h"
#include "widgets/bar_chart.h"
#include "widgets/look/appearance.h"

#include <QLineEdit>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class RegisterOffice : public RigTest<AppRig> {
protected:
    /// From the order screen, as the operator of the PIN.
    void enterAs(const QString& pin)
    {
        login(pin);
        if (currentScreen() == "of_mdiMain")
            chooseMenu("mnuKasse");
        ASSERT_EQ(currentScreen(), "frmMain");
        click(window(), "btnKassenOffice");
        ASSERT_EQ(currentScreen(), "frmAdminOffice");
    }

    void grantOffice(Id personalId)
    {
        db().execute("UPDATE tbl_personal SET UserSetting7 = 1 WHERE PersonalID = ?", {personalId});
    }

    QString lastAudit() { return services().audit.actions().last(); }
};

TEST_F(RegisterOffice, IsOfferedWhereTheOfficeIsAndEachKeyAsksTheRightOfItsJob)
{
    loadSample();
    grantOffice(4);
    const struct {
        const char* pin;
        bool oneOperator;
        bool offered;
    } cases[] = {{"2222", false, true},
                 {"4444", false, true},
                 {"3333", false, false},
                 {"5555", false, false},
                 {"2222", true, true}};
    for (const auto& [pin, oneOperator, offered] : cases) {
        settings().SetINIValues({{setting::Operationstatus, oneOperator ? "1" : "0"}, {setting::Operationlogin, "1"}});
        login(pin);
        if (currentScreen() == "of_mdiMain")
            chooseMenu("mnuKasse");
        EXPECT_EQ(isShown(window(), "btnKassenOffice"), offered) << pin << oneOperator;
        EXPECT_EQ(isShown(window(), "btnOffice"), offered) << pin << oneOperator;
        if (isShown(window(), "btnKassenOffice")) {
            click(window(), "btnKassenOffice");
            // Staff and happy hours want the settings right, customers the customers' right, as in the back office;
            // of these two only the administrator holds them.
            const bool administrator = QString(pin) == "2222";
            EXPECT_EQ(isEnabled(window(), "cmdPersonal"), administrator) << pin;
            EXPECT_EQ(isEnabled(window(), "cmdHH"), administrator) << pin;
            EXPECT_EQ(isEnabled(window(), "cmdKunden"), administrator) << pin;
            if (administrator) {
                click(window(), "cmdKunden");
                EXPECT_TRUE(isShown(window(), "LvKunden"));
            }
            for (const char* key : {"cmdJournal", "cmdZAbschlag", "cmdUserAbrechnung", "cmdMonats", "cmdStatistik"})
                EXPECT_TRUE(isEnabled(window(), key)) << key;
            click(window(), "cmdKasse");
            EXPECT_EQ(currentScreen(), "frmMain");
        }
        if (isShown(window(), "btnLogoff"))
            click(window(), "btnLogoff");
        else
            app->showLogin();
    }
}

TEST_F(RegisterOffice, TheStartPanelListsTheOpenOrdersOfEveryRegisterAndLeadsOut)
{
    loadSample();
    settings().SetINIValue(setting::TischFunktion, "0");
    const auto openTable = [this](Id table, const QString& registerId, Id holder, bool withLines) {
        insertOpenTable(db(), {.orderNumber = table,
                               .table = table,
                               .kind = OrderKind::Table,
                               .active = withLines,
                               .holder = operatorCode(registerId, holder),
                               .registerId = registerId});
    };
    // Jonas holds table 5 on register 2; Anna opened table 6 on register 3 and booked nothing on it yet.
    openTable(5, "2", 4, true);
    db().insert("tbl_temp", {{"tpBonID", 5}, {"tpProdVol", 2}, {"tpProdPrice", 3.5}});
    openTable(6, "3", 3, false);
    storeBill(services(), {.lines = {{2, 5.95}, {1, 2.14, 7}}});
    enterAs("2222");

    EXPECT_THAT(rowsOf(window(), "lvOpenOrder"), ElementsAre("1|Tische|5|7,00|Jonas", "2|Tische|6|0,00|Anna"));
    const BarChartData paid = control<BarChart>(window(), "MSChart3")->chart();
    EXPECT_THAT(paid.rows, ElementsAre(" bezahlt | offen  "));
    // Paid is what the start page's figures say the open period took.
    EXPECT_EQ(paid.series.at(0).texts, QStringList{"14,04"});
    EXPECT_EQ(paid.series.at(1).texts, QStringList{"7,00"});
    EXPECT_EQ(textOf(window(), "lblDateTime").split("\r\n").size(), 4);
    EXPECT_TRUE(textOf(window(), "lblDateTime").endsWith(". Woche"));

    EXPECT_FALSE(isShown(window(), "MSChart1"));
    click(window(), "cmdStart2");
    EXPECT_TRUE(isShown(window(), "MSChart1"));
    EXPECT_FALSE(isShown(window(), "lvOpenOrder"));
    EXPECT_EQ(control<BarChart>(window(), "MSChart1")->chart().title, "Bediener Statistik");
    click(window(), "cmdStart3");
    const BarChartData days = control<BarChart>(window(), "MSChart2")->chart();
    EXPECT_TRUE(days.title.startsWith("Tagesumsätze seit  ")) << days.title.toStdString();
    EXPECT_EQ(days.series.at(1).label, "Speise");

    click(window(), "cmdVerwaltung");
    EXPECT_EQ(currentScreen(), "of_mdiMain");
    chooseMenu("mnuKasse");
    click(window(), "btnKassenOffice");
    click(window(), "cmdExit");
    EXPECT_EQ(lastAudit(), "Office beenden");
    EXPECT_TRUE(isShown(window(), "frmEndMessage")); // the end of the office's "Beenden"
}

TEST_F(RegisterOffice, TheOpenOrdersNameTheirPlaceAsItIsStoredAndTheWeekHasNoLeadingZero)
{
    loadSample();
    clock.set(QDateTime(QDate(2026, 2, 4), QTime(12, 0))); // a Wednesday of the sixth week from Sunday
    const auto openOrder = [this](Id number, OrderKind kind, Id level, Id table) {
        insertOpenTable(db(), {.orderNumber = number,
                               .level = level,
                               .table = table,
                               .kind = kind,
                               .active = true,
                               .holder = operatorCode("1", 2),
                               .registerId = "1"});
    };
    openOrder(5, OrderKind::Table, 0, 5);
    openOrder(9001, OrderKind::Counter, 0, 0);
    openOrder(9002, OrderKind::Counter, 1, 12);
    // A counter order at table 0 by its kind alone; on floor plans every order by its level and table.
    const struct {
        const char* floorPlans;
        QStringList places;
    } cases[] = {
        {"0", {"Tische|5", "Theke|", "Tische|12"}},
        {"1", {"|Tisch 5", "|0", "Gaststube|Bar 1"}},
    };
    for (const auto& [floorPlans, places] : cases) {
        settings().SetINIValue(setting::TischFunktion, floorPlans);
        enterAs("2222");
        QStringList shown;
        for (const QString& row : rowsOf(window(), "lvOpenOrder"))
            shown << row.section('|', 1, 2);
        EXPECT_EQ(shown, places) << floorPlans;
        EXPECT_THAT(textOf(window(), "lblDateTime").toStdString(), testing::EndsWith("\r\n6. Woche"));
        click(window(), "cmdKasse");
        click(window(), "btnLogoff");
    }
}

TEST_F(RegisterOffice, EachPanelOpensBesideTheKeys)
{
    loadSample();
    enterAs("2222");
    snapshot(window(), "register_office_start");
    for (const char* view : {"cmdStart2", "cmdStart3"}) {
        click(window(), view);
        snapshot(window(), QString("register_office_") + view);
    }
    const std::pair<const char*, const char*> panels[] = {{"cmdJournal", "pbPanels"},
                                                          {"cmdZAbschlag", "pbPanels"},
                                                          {"cmdUserAbrechnung", "pbPanels"},
                                                          {"cmdPersonal", "pbPersonal"},
                                                          {"cmdHH", "pbHH"},
                                                          {"cmdMonats", "pbPanels"},
                                                          {"cmdKunden", "of_frmKundenliste"},
                                                          {"cmdStatistik", "pbStart"}};
    for (const auto& [key, panel] : panels) {
        click(window(), key);
        EXPECT_TRUE(isShown(window(), panel)) << key;
        snapshot(window(), QString("register_office_") + key);
    }
    applyAppearance({.dark = true});
    for (const char* key : {"cmdStatistik", "cmdPersonal"}) {
        click(window(), key);
        snapshot(window(), QString("register_office_dark_") + key);
    }
    applyAppearance({});
}

TEST_F(RegisterOffice, EachKeyAsksTheOfficesRightWhenTappedNotWhenTheOfficeOpened)
{
    loadSample();
    grantOffice(4);
    enterAs("4444");
    click(window(), "cmdJournal");
    ASSERT_TRUE(isShown(window(), "pbPanels"));
    db().execute("UPDATE tbl_personal SET UserSetting7 = 0 WHERE PersonalID = 4");
    for (const char* key : {"cmdZAbschlag", "cmdUserAbrechnung", "cmdMonats", "cmdStatistik"}) {
        dialogs.takeMessages();
        click(window(), key);
        EXPECT_EQ(dialogs.last().prompt, "Dafür fehlt Ihnen die Berechtigung.") << key;
    }
    EXPECT_FALSE(isShown(window(), "pbStart")) << "the panel shown stays";
}

TEST_F(RegisterOffice, AWaiterAddedAndChangedInTheStaffPanelIsTheSameInTheBackOffice)
{
    loadSample();
    enterAs("2222");
    click(window(), "cmdPersonal");
    EXPECT_EQ(control<QLineEdit>(window(), "txtPersonalPass")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(isShown(window(), "CheckOtherUserView"));
    EXPECT_THAT(entriesOf(window(), "cmbPersonal12"), ElementsAre("nein", "ja"));

    // The staff screen's refusals hold here too.
    click(window(), "cmdPersonalSave");
    EXPECT_TRUE(rowsAsText(db(), "SELECT Login FROM tbl_personal WHERE Login = 'Nora'").isEmpty());
    type(window(), "txtPersonalLogin", "Nora");
    type(window(), "txtPersonalName", "Nora Neu");
    type(window(), "txtPersonalPass", "9090");
    choose(window(), "cmbPersonal3", "ja");
    choose(window(), "cmbPersonal12", "ja");
    click(window(), "cmdPersonalSave");
    EXPECT_EQ(lastAudit(), "Neuer Bediener angelegt");
    const Operator added = findOperatorByPassword(services(), "9090").value();
    const QString number = QString::number(added.id);
    // Right 12 has no column; customers stand before the office.
    EXPECT_EQ(rowsOf(window(), "lvPersonal").last(), number + "|Nora Neu|Nora|-|-|X|-|-|-|-|-|-|-|-");

    // Jonas may look at everybody's tables; the panel has no box for that and keeps it.
    clickRow(window(), "lvPersonal", "Jonas");
    type(window(), "txtPersonalName", "Jonas Weber");
    click(window(), "cmdPersonalSave");
    EXPECT_THAT(dialogs.takePrompts(), Contains("Ihre Daten wurden erfolgreich gespeichert!"));
    EXPECT_EQ(lastAudit(), "Bediener 4 geändert");
    EXPECT_TRUE(findOperator(db(), 4).value().has(Right::ViewAllTables));

    clickRow(window(), "lvPersonal", "Nora");
    type(window(), "txtPersonalName", "Nora Neumann");
    click(window(), "cmdPersonalSave");
    dialogs.takePrompts();

    // A key sets its panel up anew: the form is empty and the next save adds, not overwrites.
    clickRow(window(), "lvPersonal", "Nora");
    click(window(), "cmdHH");
    click(window(), "cmdPersonal");
    EXPECT_EQ(textOf(window(), "txtPersonalName"), "");
    EXPECT_FALSE(isEnabled(window(), "cmdPersonalDelete"));

    // Operator 1 keeps its login and rights and cannot be deleted, nor can the administrator.
    clickRow(window(), "lvPersonal", "Training");
    EXPECT_FALSE(isEnabled(window(), "cmdPersonalDelete"));
    click(window(), "cmdPersonalSave");
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Login und Rechte dieses Bedieners können nicht geändert werden.",
                                                   "Ihre Daten wurden erfolgreich gespeichert!"));
    clickRow(window(), "lvPersonal", "Admin");
    click(window(), "cmdPersonalDelete");
    EXPECT_EQ(dialogs.last().prompt, "Dieser Bediener kann nicht gelöscht werden.");
    EXPECT_EQ(dialogs.last().title, "Bediener löschen");
    clickRow(window(), "lvPersonal", "Lena");
    dialogs.answer("ja");
    click(window(), "cmdPersonalDelete");
    EXPECT_EQ(dialogs.last().prompt, "Wollen Sie den Bediener wirklich löschen?");
    EXPECT_THAT(dialogs.last().buttons, ElementsAre("ja", "nein"));
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_EQ(lastAudit(), "Bediener 5 gelöscht");
    EXPECT_TRUE(rowsOf(window(), "lvPersonal").filter("Lena").isEmpty());

    click(window(), "cmdVerwaltung");
    chooseMenu("mnuPersonal");
    EXPECT_THAT(rowsOf(window(), "LvPersonal"), Contains(number + "|Nora Neumann|Nora|-|-|X|-|-|-|-|-|-|-|-|X"));
    const Operator changed = findOperatorByPassword(services(), "9090").value();
    EXPECT_EQ(changed.rights, (std::set{Right::HappyHour, Right::MoveItems}));
}

TEST_F(RegisterOffice, AHappyHourUntilMidnightSurvivesASave)
{
    loadSample();
    enterAs("2222");
    click(window(), "cmdHH");
    EXPECT_FALSE(isEnabled(window(), "cmdHHSave"));
    clickRow(window(), "TvwBestell", 0);
    setChecked(window(), "chWoche(4)", true);
    choose(window(), "ComboVon(4)", "22:00");
    choose(window(), "ComboBis(4)", "24:00");
    click(window(), "cmdHHSave");

    click(window(), "cmdStatistik");
    click(window(), "cmdHH");
    clickRow(window(), "TvwBestell", 0);
    EXPECT_EQ(textOf(window(), "ComboBis(4)"), "24:00");
    click(window(), "cmdHHSave");
    EXPECT_THAT(rowsAsText(db(), "SELECT Wochentag, Zeitvon, Zeitbis FROM tbl_happyhour WHERE Zeitbis = '23:59'"),
                ElementsAre("5|22:00|23:59"));

    // Deleting asks with "ja" and "nein", and a hasty tap keeps the rules, as in the staff panel.
    const auto untilMidnight = [this] {
        return db().value("SELECT COUNT(*) FROM tbl_happyhour WHERE Zeitbis = '23:59'").number();
    };
    dialogs.answer("nein");
    click(window(), "cmdHHDelete");
    EXPECT_THAT(dialogs.last().buttons, ElementsAre("ja", "nein"));
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_EQ(untilMidnight(), 1);
    dialogs.answer("ja");
    click(window(), "cmdHHDelete");
    EXPECT_EQ(untilMidnight(), 0);
}

} // namespace
} // namespace morvel
