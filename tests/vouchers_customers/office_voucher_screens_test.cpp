#include "core/audit_log.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "office_stack_rig.h"
#include "support/core/database_checks.h"
#include "support/fiscal/journal_check.h"
#include "support/widgets/ui.h"
#include "vouchers_customers/ui/voucher_list_screen.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/screen_stack.h"

#include <QFileInfo>
#include <QLineEdit>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Variant = VoucherListScreen::Variant;

class OfficeVoucherScreens : public EngineTest<OfficeStackRig> {
protected:
    void open(Variant variant) { OfficeStackRig::open(new VoucherListScreen(till, pagePrinter, variant)); }

    Voucher soldToBrandt(double amount)
    {
        Voucher voucher = sellVoucher(amount);
        db.execute("UPDATE TBL_GS SET GS_KID = 1, GS_KNUMMER = '10002', GS_USER = ?, GS_USERNAME = 'admin' "
                   "WHERE GSID = ?",
                   {currentOperatorCode(session), voucher.id});
        return *findVoucher(db, voucher.id);
    }

    void searchNumber(const QString& number)
    {
        type(&window, "txtGutscheinNr", number);
        click(&window, "cmdSuche");
    }
};
ON_BOTH_ENGINES(OfficeVoucherScreens);

TEST_P(OfficeVoucherScreens, FindsByNumberSellerAndCustomerAndCancelsWithARefund)
{
    const Voucher voucher = soldToBrandt(25);
    sellVoucher(10);
    open(Variant::Management);
    EXPECT_THAT(rowsOf(&window, "LvGS"), IsEmpty());

    searchNumber(voucher.code.toLower());
    ASSERT_EQ(rowsOf(&window, "LvGS").size(), 1);
    EXPECT_TRUE(rowsOf(&window, "LvGS").front().startsWith(voucher.number + "|25,00|"));
    click(&window, "cmdGSSuche2");
    choose(&window, "ComboBediener2", "Maria Lindner - 2");
    click(&window, "cmdSuche2");
    EXPECT_THAT(columnOf(&window, "LvGS", 1), ElementsAre(voucher.number));
    snapshot(&window, "voucher_management_operator");
    click(&window, "cmdGSSuche3");
    type(&window, "txtKundenNr", "10002");
    click(&window, "cmdSuche3");
    EXPECT_THAT(rowsOf(&window, "LvGS"), ElementsAre(voucher.number + "|25,00|" +
                                                     voucher.created.toString("dd.MM.yyyy") + "|admin|||10002|offen|"));
    snapshot(&window, "voucher_management");

    clickRow(&window, "LvGS", 0, 1);
    EXPECT_EQ(textOf(&window, "lblStatus"), "Status: offen");
    click(&window, "cmdStorno");
    snapshot(&window, "voucher_management_cancel");
    type(&window, "txtDescr", "verloren");
    click(&window, "cmdGSSave");
    EXPECT_EQ(markOf(findControl(&window, "ComboZahlung")), colours::wrongValue);
    EXPECT_EQ(findVoucher(db, voucher.id)->status, VoucherStatus::Open);
    choose(&window, "ComboZahlung", "Bar");
    click(&window, "cmdGSSave");

    EXPECT_EQ(findVoucher(db, voucher.id)->status, VoucherStatus::Cancelled);
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_bestellungen WHERE Summe = -25").integer(), 1);
    EXPECT_FALSE(isShown(&window, "pbStorno"));
    EXPECT_EQ(textOf(&window, "lblStatus"), "Status: storniert");
    EXPECT_FALSE(isShown(&window, "cmdStorno"));
    EXPECT_TRUE(rowsOf(&window, "LvGS").front().endsWith("|storniert|"));
    expectSoundJournal(db);
}

TEST_P(OfficeVoucherScreens, CancellationSaysWhatItDidAndNeedsTheRight)
{
    const Voucher imported = *findVoucher(db, SaveGutschein(services, {.number = "X1", .code = "X1", .value = 5}));
    const Voucher sold = soldToBrandt(30);
    open(Variant::Management);
    const auto cancel = [&](const QString& number) {
        searchNumber(number);
        clickRow(&window, "LvGS", 0, 1);
        click(&window, "cmdStorno");
        type(&window, "txtDescr", "Kulanz");
        choose(&window, "ComboZahlung", "Bar");
        click(&window, "cmdGSSave");
    };
    cancel("X1");
    EXPECT_EQ(findVoucher(db, imported.id)->status, VoucherStatus::Cancelled);
    EXPECT_EQ(dialogs.last().prompt,
              "Der Gutschein hatte keinen Verkaufsbon. Er ist storniert, erstattet wurde nichts.");

    searchNumber(sold.number);
    clickRow(&window, "LvGS", 0, 1);
    click(&window, "cmdStorno");
    db.execute("UPDATE TBL_GS SET GS_PRICE = 12 WHERE GSID = ?", {sold.id});
    type(&window, "txtDescr", "Kulanz");
    choose(&window, "ComboZahlung", "Bar");
    click(&window, "cmdGSSave");
    EXPECT_TRUE(dialogs.last().prompt.contains("Erstattet wurden 12,00.")) << dialogs.last().prompt.toStdString();
    EXPECT_EQ(db.value("SELECT COUNT(*) FROM tbl_bestellungen WHERE Summe = -12").integer(), 1);

    const Voucher third = soldToBrandt(7);
    searchNumber(third.number);
    clickRow(&window, "LvGS", 0, 1);
    click(&window, "cmdStorno");
    db.execute("UPDATE TBL_GS SET GS_STATUS = 2 WHERE GSID = ?", {third.id});
    const QStringList before = contentOf(db);
    type(&window, "txtDescr", "Kulanz");
    choose(&window, "ComboZahlung", "Bar");
    click(&window, "cmdGSSave");
    EXPECT_EQ(contentOf(db), before);
    EXPECT_TRUE(textOf(&window, "lblStatus").startsWith("eingelöst"));

    db.execute("UPDATE tbl_personal SET UserSetting9 = 0 WHERE PersonalID = 2");
    const Voucher fourth = soldToBrandt(8);
    const QStringList unchanged = contentOf(db);
    cancel(fourth.number);
    EXPECT_EQ(contentOf(db), unchanged);
    EXPECT_EQ(dialogs.last().prompt, "Dafür fehlt Ihnen die Berechtigung.");
    expectSoundJournal(db);
}

TEST_P(OfficeVoucherScreens, DateBoundsAreInclusiveAndAWrongDateSearchesNothing)
{
    const Voucher first = sellVoucher(5);
    clock.advance(std::chrono::hours(24));
    Voucher pending = sellVoucher(6);
    keepRemainderOn(db, pending, 250);
    open(Variant::Management);
    click(&window, "cmdSuche");
    ASSERT_EQ(rowsOf(&window, "LvGS").size(), 2);
    EXPECT_TRUE(rowsOf(&window, "LvGS")
                    .at(1)
                    .endsWith("|2,50|" + pending.created.toString("dd.MM.yyyy") + "||||||Restgutschein"))
        << rowsOf(&window, "LvGS").at(1).toStdString();
    clickRow(&window, "LvGS", 1, 1);
    EXPECT_EQ(textOf(&window, "lblStatus"), "Status: Restgutschein, Rechnung noch offen");
    EXPECT_FALSE(isShown(&window, "cmdStorno"));
    const QString day = first.created.toString("dd.MM.yyyy");
    type(&window, "txtDatumBis1", day + " " + first.created.toString("hh:mm:ss"));
    click(&window, "cmdSuche");
    EXPECT_THAT(columnOf(&window, "LvGS", 1), ElementsAre(first.number));

    type(&window, "txtDatumBis1", "32.13.2026");
    click(&window, "cmdSuche");
    EXPECT_EQ(markOn("txtDatumBis1"), colours::wrongValue);
    EXPECT_THAT(columnOf(&window, "LvGS", 1), ElementsAre(first.number));

    click(findControl(&window, "txtDatumVon1"));
    ASSERT_TRUE(isShown(&window, "pbCalendUser"));
    snapshot(&window, "voucher_date_picker");
    choose(&window, "ComboZeitVon1", "18:30");
    click(&window, "cmdCalend");
    EXPECT_EQ(textOf(&window, "txtDatumVon1"), clock.now().toString("dd.MM.yyyy") + " 18:30:00");
}

TEST_P(OfficeVoucherScreens, JournalExportsEveryColumnQuotedWhereNeededAndShowsTheReason)
{
    Voucher cancelled = sellVoucher(5);
    cancelled.status = VoucherStatus::Cancelled;
    cancelled.description = "Grund; mit \"Zitat\"\nund Zeile";
    updateVoucher(db, cancelled);
    sellVoucher(1234.5);
    open(Variant::Journal);
    EXPECT_FALSE(isShown(&window, "cmdStorno"));
    EXPECT_FALSE(isShown(&window, "cmdGSImport"));
    click(&window, "cmdExportXLS");
    EXPECT_THAT(dialogs.fileRequests, IsEmpty());

    click(&window, "cmdSuche");
    clickHeader(&window, "LvGS", 3); // the first tap sorts downwards, the next one upwards
    EXPECT_THAT(columnOf(&window, "LvGS", 1), ElementsAre("00002", cancelled.number));
    clickHeader(&window, "LvGS", 4);
    clickHeader(&window, "LvGS", 3);
    EXPECT_THAT(columnOf(&window, "LvGS", 1), ElementsAre("00002", cancelled.number));
    clickHeader(&window, "LvGS", 3);
    EXPECT_THAT(columnOf(&window, "LvGS", 1), ElementsAre(cancelled.number, "00002"));
    clickRow(&window, "LvGS", cancelled.number);
    ASSERT_TRUE(isShown(&window, "cmdDescrOpen"));
    click(&window, "cmdDescrOpen");
    EXPECT_EQ(textOf(&window, "lblDescr"), cancelled.description);
    snapshot(&window, "voucher_journal_description");
    click(&window, "cmdDescrClose");
    clickRow(&window, "LvGS", 1, 1);
    EXPECT_FALSE(isShown(&window, "cmdDescrOpen"));

    dialogs.answerPath(home.filePath("journal.csv"));
    click(&window, "cmdExportXLS");
    const QStringList lines = fromAnsi(readFile(home.filePath("journal.csv"))).split("\r\n");
    EXPECT_EQ(lines[0], "Nr.;Bonnr.;Code;Betrag;Erstelldatum;Bediener;Einlösedatum;Bediener;Kunde;Status;Zahlung;"
                        "Beschreibung");
    EXPECT_TRUE(lines[1].startsWith(QString::number(cancelled.id) + ";" + cancelled.number + ";" + cancelled.code));
    EXPECT_TRUE(lines[1].endsWith(";storniert;;\"Grund; mit \"\"Zitat\"\"\nund Zeile\"")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(";1.234,50;")) << lines[2].toStdString();
    EXPECT_EQ(dialogs.takePrompts().filter("exportiert.").size(), 1);

    dialogs.answerPath(home.filePath("liste.pdf"));
    click(&window, "cmdListPrint");
    EXPECT_TRUE(QFileInfo(home.filePath("liste.pdf")).size() > 0);
}

TEST_P(OfficeVoucherScreens, ManagementExportLeavesOutTheKeyAndAFailedWriteIsNotConfirmed)
{
    const Voucher voucher = sellVoucher(5);
    open(Variant::Management);
    click(&window, "cmdSuche");
    dialogs.answerPath(home.filePath("gs.csv"));
    click(&window, "cmdGSExport");
    const QStringList lines = fromAnsi(readFile(home.filePath("gs.csv"))).split("\r\n");
    EXPECT_EQ(lines[0], "Nr.;EAN;Betrag;Erstelldatum;Bediener;Einlösedatum;Bediener;Kunde;Status;Zahlung;");
    EXPECT_TRUE(lines[1].startsWith(voucher.number + ";" + voucher.code + ";5,00;"));
    dialogs.takePrompts();

    dialogs.answerPath(home.filePath("missing/folder/gs.csv"));
    click(&window, "cmdGSExport");
    EXPECT_THAT(dialogs.takePrompts().filter("exportiert."), IsEmpty());
}

TEST_P(OfficeVoucherScreens, ImportNamesTheRefusedRowsAndStoresTheOthersAfterTheQuestion)
{
    SaveGutschein(services, {.number = "102", .code = "102", .value = 5});
    const QString file = home.filePath("gutscheine.csv");
    replaceFile(file, "Nummer;Wert\r\n101;10,00\r\n102;20,00\r\n103;zehn\r\n104;-10\r\n105;7,50");
    open(Variant::Management);
    click(&window, "cmdGSImport");
    click(&window, "cmdInventurImport");
    EXPECT_EQ(pages->count(), 1);
    dialogs.answerPath(file);
    click(&window, "cmdCVSGroupSearch");
    EXPECT_EQ(textOf(&window, "txtCVS"), file);
    click(&window, "cmdInventurImport");
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(textOf(&window, "lblResult"), "Insgesamt:\n2 Spalten\n6 Zeilen");
    EXPECT_EQ(rowsOf(&window, "ListView1").last(), "105|7,50");
    EXPECT_FALSE(isEnabled(&window, "cmdImport"));
    click(&window, "cmdOrdnung");
    EXPECT_THAT(columnOf(&window, "lvTemp", 0), ElementsAre("101", "102", "103", "104", "105"));
    setChecked(&window, "CheckAlle", true);
    snapshot(&window, "voucher_import");

    const QStringList before = contentOf(db);
    dialogs.answer("nein");
    click(&window, "cmdImport");
    EXPECT_EQ(contentOf(db), before);
    EXPECT_THAT(columnOf(&window, "lvTemp", 2),
                ElementsAre("", "Zeile 3: Die Nummer ist schon vergeben.", "Zeile 4: Der Wert ist keine Zahl.",
                            "Zeile 5: Der Wert muss über 0 liegen.", ""));
    snapshot(&window, "voucher_import_refused");
    applyAppearance({.dark = true});
    snapshot(&window, "voucher_import_refused_dark");
    applyAppearance({});

    int inserts = 0; // the second voucher fails, after the first was written
    db.observe([&](const QString& sql, const Values&) {
        if (sql.contains("INSERT INTO TBL_GS") && ++inserts == 2)
            throw DatabaseFailure("Datenträger voll");
    });
    dialogs.answer("ja");
    click(&window, "cmdImport");
    db.observe({});
    EXPECT_EQ(contentOf(db), before);
    EXPECT_EQ(pages->count(), 2);

    dialogs.answer("ja");
    click(&window, "cmdImport");
    settle();
    EXPECT_EQ(dialogs.last().prompt, "2 Gutscheine importiert.");
    EXPECT_EQ(pages->count(), 1);
    EXPECT_THAT(columnOf(&window, "LvGS", 1), ElementsAre("102", "101", "105"));
    EXPECT_EQ(vouchersMatching(db, "105").at(0).value, 7.5);
}

} // namespace
} // namespace morvel
