#include "core/audit_log.h"
#include "core/records/voucher_templates.h"
#include "core/text_keys.h"
#include "office_stack_rig.h"
#include "support/core/database_checks.h"
#include "support/widgets/ui.h"
#include "vouchers_customers/ui/customer_screens.h"
#include "vouchers_customers/ui/voucher_templates_screen.h"
#include "widgets/lists/touch_list.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/screen_stack.h"

#include <QFileInfo>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class OfficeCustomerScreens : public EngineTest<OfficeStackRig> {
protected:
    void openList(bool newCustomer = false)
    {
        open(new CustomerListScreen(services, {devices, pagePrinter}, newCustomer));
    }
};
ON_BOTH_ENGINES(OfficeCustomerScreens);

TEST_P(OfficeCustomerScreens, ANewCustomerGetsAGeneratedNumberAndARefusalIsNeverStored)
{
    openList(true);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_FALSE(isShown(&window, "imgBack"));
    EXPECT_FALSE(isShown(&window, "lvKundenDetails"));
    snapshot(&window, "customer_new");
    click(&window, "cmdKSaveBack");
    EXPECT_EQ(markOn("txtKundenNr"), colours::wrongValue);
    EXPECT_EQ(textOf(&window, "lblWhyWrong"), "Geben Sie die Kundennummer ein.");
    EXPECT_EQ(pages->count(), 2);

    click(&window, "cmdKNrGenerator");
    EXPECT_EQ(textOf(&window, "txtKundenNr"), "10006");
    EXPECT_EQ(textOf(&window, "txtKKarte"), "10006");
    type(&window, "txtKKontaktperson", "Ida Neumann");
    type(&window, "txtKStrasse", "Lindenallee 4");
    type(&window, "txtKRabatt", "250");
    click(&window, "cmdKSave");
    EXPECT_EQ(markOn("txtKRabatt"), colours::wrongValue);
    EXPECT_FALSE(findCustomerByNumber(db, "10006"));

    type(&window, "txtKRabatt", "7,5");
    type(&window, "txtKEmail", "ida@example.org");
    click(&window, "cmdKSave");
    EXPECT_EQ(dialogs.last().prompt, services.texts.GetLangText(Text::CustomerSaved));
    const Customer ida = findCustomerByNumber(db, "10006").value();
    EXPECT_EQ(ida.discountPercent, 7.5);
    EXPECT_EQ(ida.email, "ida@example.org");

    const QStringList before = contentOf(db);
    click(&window, "cmdKSave");
    EXPECT_EQ(textOf(&window, "txtKundenNr"), services.texts.GetLangText(Text::CustomerNumberTaken));
    click(&window, "cmdKSaveBack");
    EXPECT_EQ(textOf(&window, "txtKundenNr"), services.texts.GetLangText(Text::CustomerNumberTaken));
    EXPECT_EQ(contentOf(db), before);
    EXPECT_EQ(pages->count(), 2);

    type(&window, "txtKundenNr", "10007");
    type(&window, "txtKKarte", "K7");
    click(&window, "cmdKSaveBack");
    settle();
    EXPECT_EQ(pages->count(), 1);
    EXPECT_THAT(columnOf(&window, "LvKunden", 0), Contains("10007"));
}

TEST_P(OfficeCustomerScreens, ACustomerFoundByTheStreetIsEditedWithTheirBillsListedAndPrinted)
{
    const Customer brandt = findCustomerByNumber(db, "10002").value();
    db.execute("UPDATE TBL_KUNDEN SET KGEBURTSTAG = ? WHERE oKID = ?", {QDate(1901, 2, 3), brandt.id});
    for (const double total : {12.5, 30.0})
        db.insert("tbl_bestellungen", {{"KundenID", brandt.id},
                                       {"Datum", clock.now().addSecs(-3600)},
                                       {"Summe", total},
                                       {"Rechnungsnr", QString::number(int(total))}});
    db.insert("tbl_bestellungen", {{"KundenID", brandt.id}, {"Datum", clock.now().addDays(-3)}, {"Summe", 99.0}});
    openList();
    EXPECT_EQ(rowsOf(&window, "LvKunden").size(), 4);
    type(&window, "txtKKDaten", "mühlen");
    click(&window, "cmdKSearch");
    EXPECT_THAT(rowsOf(&window, "LvKunden"), ElementsAre("10002|Herr,Thomas Brandt|10,00|141,50|3"));
    snapshot(&window, "customer_list");

    clickRow(&window, "LvKunden", 0);
    ASSERT_EQ(pages->count(), 2);
    EXPECT_EQ(textOf(&window, "txtKStrasse"), "Mühlenweg 12");
    click(&window, "imgBBerichtSuche");
    EXPECT_THAT(rowsOf(&window, "lvKundenDetails"),
                ElementsAre(clock.now().toString("dd.MM.yyyy") + "|12|12,50",
                            clock.now().toString("dd.MM.yyyy") + "|30|30,00", "||", "|Gesamt: |42,50"));
    snapshot(&window, "customer_record");
    applyAppearance({.dark = true});
    snapshot(&window, "customer_record_dark");
    applyAppearance({});
    click(&window, "ImageUserStatPrint");
    EXPECT_EQ(spooler.last().lines().filter("Kunden-Nr. 10002, Herr Thomas Brandt").size(), 1);
    dialogs.answerPath(home.filePath("kunde.pdf"));
    click(&window, "cmdKundenDetailsPrint");
    EXPECT_GT(QFileInfo(home.filePath("kunde.pdf")).size(), 0);

    type(&window, "txtKStrasse", "");
    type(&window, "txtKOrt", "Neustadt");
    type(&window, "txtKComent", "");
    click(&window, "cmdKSaveBack");
    settle();
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(textOf(&window, "txtKKDaten"), "mühlen");
    EXPECT_EQ(rowsOf(&window, "LvKunden").size(), 1);
    const Customer edited = findCustomer(db, brandt.id).value();
    EXPECT_EQ(edited.street, "Mühlenweg 12");
    EXPECT_EQ(edited.town, "Neustadt");
    EXPECT_EQ(edited.remark, "");
    EXPECT_EQ(edited.birthday, QDate(1901, 2, 3)); // a year before the list's first joins it
    EXPECT_THAT(services.audit.actions(), Contains("Kunden ändern: 10002"));

    clickRow(&window, "LvKunden", 0);
    dialogs.answer("OK");
    click(&window, "imgKundeDelete");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_FALSE(findCustomer(db, brandt.id));
    EXPECT_FALSE(isShown(&window, "lvKundenDetails"));
    EXPECT_EQ(textOf(&window, "txtKundenNr"), "");
}

TEST_P(OfficeCustomerScreens, TemplatesAreNumberedCopiedAndSeenByTheSale)
{
    open(new VoucherTemplatesScreen(services));
    click(&window, "cmdGSVorlageSave");
    EXPECT_EQ(dialogs.last().prompt, "Setzen Sie die Vorlagenummer ein!");
    click(&window, "cmdGSNew");
    EXPECT_EQ(textOf(&window, "txtGSNr"), "10003");
    type(&window, "txtGSPrice", "40");
    type(&window, "txtDatumBis", "31.12.2026");
    type(&window, "txtDatumVon", "01.01.2027");
    type(&window, "txtGSText", "Brunch für zwei");
    click(&window, "cmdGSVorlageSave");
    EXPECT_EQ(markOn("txtDatumVon"), colours::wrongValue);
    EXPECT_EQ(markOn("txtDatumBis"), colours::wrongValue);
    type(&window, "txtDatumVon", "");
    click(&window, "cmdGSVorlageSave");
    EXPECT_THAT(rowsOf(&window, "LvVorlage").last().split('|').mid(0, 3),
                ElementsAre("10003", "40,00", "bis 31.12.2026"));
    snapshot(&window, "voucher_templates");
    const auto selected = [&] { return control<TouchList>(&window, "LvVorlage")->selectedRow(); };
    // After a save the editor keeps what it shows; a new template saved again is another with the same number.
    EXPECT_EQ(textOf(&window, "txtGSNr"), "10003");
    EXPECT_EQ(textOf(&window, "txtGSText"), "Brunch für zwei");
    EXPECT_EQ(selected(), -1);
    click(&window, "cmdGSVorlageSave");
    EXPECT_EQ(rowsOf(&window, "LvVorlage").size(), 5);
    EXPECT_EQ(rowsOf(&window, "LvVorlage").at(4).split('|').at(0), "10003");

    clickRow(&window, "LvVorlage", 3, 1);
    type(&window, "txtGSText", "Brunch für drei");
    click(&window, "cmdGSVorlageSave");
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(textOf(&window, "txtGSText"), "Brunch für drei");
    EXPECT_EQ(textOf(&window, "txtGSPrice"), "40,00");
    type(&window, "txtGSText", "Brunch für zwei");
    click(&window, "cmdGSVorlageSave");
    EXPECT_EQ(rowsOf(&window, "LvVorlage").size(), 5);

    click(&window, "cmdGSKopieSave");
    EXPECT_EQ(rowsOf(&window, "LvVorlage").size(), 6);
    EXPECT_EQ(rowsOf(&window, "LvVorlage").last().split('|').at(0), "10004");
    EXPECT_EQ(selected(), 5);
    EXPECT_EQ(textOf(&window, "txtGSNr"), "10004");
    EXPECT_EQ(textOf(&window, "txtGSText"), "Brunch für zwei");
    EXPECT_THAT(services.audit.actions(), Contains("Einstellungen - neue Gutschein-Vorlage: 10003 speichern"));
    const std::vector<VoucherTemplate> offered = voucherTemplatesOf(db, 3);
    EXPECT_EQ(offered.back().text, "Brunch für zwei");

    clickRow(&window, "LvVorlage", 5, 1);
    dialogs.answer("OK");
    click(&window, "cmdGSdelete");
    EXPECT_EQ(dialogs.last().defaultButton, cautiousAnswer);
    EXPECT_EQ(allVoucherTemplates(db).size(), 5);
    EXPECT_EQ(textOf(&window, "txtGSNr"), "");

    // The number drawn for a new template is nobody's input: another template opens without a question.
    dialogs.takePrompts();
    click(&window, "cmdGSNew");
    clickRow(&window, "LvVorlage", 0, 1);
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());
}

} // namespace
} // namespace morvel
