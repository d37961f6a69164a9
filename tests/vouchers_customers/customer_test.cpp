#include "core/audit_log.h"
#include "core/records/order_total.h"
#include "register/order_entry/order_opening.h"
#include "support/core/database_checks.h"
#include "support/register/order_screen_rig.h"
#include "vouchers_customers/customer_link.h"
#include "vouchers_customers/customer_search.h"
#include "vouchers_customers/ui/customer_dialog.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Customers : public EngineTest<RegisterRig> {
protected:
    Customers() { loadSample(); }

    QStringList numbersFound(const QString& text)
    {
        QStringList numbers;
        for (const Customer& customer : SearchKunden(db, text))
            numbers << customer.number;
        return numbers;
    }
};
ON_BOTH_ENGINES(Customers);

TEST_P(Customers, AreFoundByAnyPartOfNumberCardOrName)
{
    insertCustomer(services, {.number = "7", .card = "K-815"});
    EXPECT_THAT(numbersFound("özdemir"), ElementsAre("10004"));
    EXPECT_THAT(numbersFound("frau"), ElementsAre("10003", "10005"));
    EXPECT_THAT(numbersFound("k-8"), ElementsAre("7"));
    EXPECT_EQ(numbersFound("100").size(), 4);
    EXPECT_EQ(numbersFound("*").size(), 5);
    for (const char* text : {"", "%", "_", "' OR 1=1 --"})
        EXPECT_THAT(numbersFound(text), IsEmpty()) << text;
}

TEST_P(Customers, LinkIsStoredOnTableLinesAndJournalOrNotAtAll)
{
    const Customer customer = findCustomerByNumber(db, "10002").value();
    openNumberedTable(reg, 3);
    addDish();
    expectAllOrNothing(db, [&] {
        EXPECT_FALSE(order.hasCustomer());
        linkCustomer(reg, customer, {"7,5"});
    });
    EXPECT_EQ(GetBonTotal(db, order.lngBonID), 18.5);
    EXPECT_EQ(order.strKundenText, addressOf(customer));
    EXPECT_EQ(linesOfOrder(db, order.lngBonID).front().customerId, customer.id);
    EXPECT_EQ(db.value("SELECT ARTIKELTEXT FROM Bonpos WHERE ART_NR = 'KRT'").text(), "K-Rabatt 7,5%");
}

class CustomerDialogTest : public RigTest<OrderScreenRig> {
protected:
    void open(int waiter = sample::anna)
    {
        logIn(waiter);
        openTable(3);
        new CustomerDialog(reg, CustomerPurpose::Order, screen);
    }

    QColor markOn(const QString& box) { return markOf(control(screen, box)); }
};

TEST_F(CustomerDialogTest, ForgetsASingleHitWhenTheSearchGoesOn)
{
    open(sample::lena);
    EXPECT_FALSE(isShown(screen, "cmdNeuKunde"));
    for (const char* key : {"cmdZ0", "cmdZ2"})
        click(screen, key);
    EXPECT_EQ(textOf(screen, "lblKAdresse"), "Herr\nThomas Brandt\nMühlenweg 12\n12345 Musterstadt");
    EXPECT_EQ(textOf(screen, "lblKInfo"), "Geburtstag: 05.03.1968");
    click(screen, "cmdKeyBoard");
    snapshot(screen, "customer_keyboard");
    typeKeys(screen, "9");
    EXPECT_TRUE(isShown(screen, "lblKundenMessage"));
    EXPECT_FALSE(isShown(screen, "FrameKDetails"));

    click(screen, "cmdBarOK");
    EXPECT_FALSE(isShown(screen, "frmKunden"));
    EXPECT_FALSE(order.hasCustomer());
    EXPECT_THAT(allOpenTables(db), IsEmpty());
}

TEST_F(CustomerDialogTest, AttachesWithoutADiscountThatIsSwitchedOff)
{
    open();
    click(screen, "cmdZStern");
    clickRow(screen, "lvKundenDetails", "Herr Thomas Brandt");
    snapshot(screen, "customer_list");
    type(screen, "txtKARabatt", "150");
    click(screen, "cmdBarOK");
    EXPECT_EQ(markOn("txtKARabatt"), colours::wrongValue);

    type(screen, "txtKARabatt", "10");
    click(screen, "CheckRabatt");
    EXPECT_EQ(textOf(screen, "CheckRabatt"), "aus");
    click(screen, "cmdBarOK");
    EXPECT_EQ(findOpenOrder(db, 3)->customerId, findCustomerByNumber(db, "10002")->id);
    EXPECT_EQ(GetTischKundenRabatt(db, 3), 0);
    EXPECT_THAT(services.audit.actions(),
                Contains("Kunde mit Kunden-Nr.: 10002 (Rabatt: 10%) zur Bestellung 3 verknüpft"));
}

TEST_F(CustomerDialogTest, RefusesATakenNumberOrCardAndNeverStoresTheRefusal)
{
    open();
    click(screen, "cmdNeuKunde");
    click(screen, "cmdKSave");
    EXPECT_EQ(markOn("txtKundenNr"), colours::wrongValue);
    for (const auto& [box, refusal] :
         {std::pair{"txtKundenNr", "Nummer schon vergeben!"}, {"txtKKarte", "Karte schon vergeben!"}}) {
        click(screen, "cmdKNrGenerator");
        type(screen, box, "10002");
        click(screen, "cmdKSave");
        click(screen, "cmdKSave");
        EXPECT_EQ(textOf(screen, box), refusal);
        EXPECT_EQ(SearchKunden(db, allCustomers).size(), 4u);
    }
    snapshot(screen, "customer_new");
    click(screen, "cmdBack2");
    EXPECT_EQ(textOf(screen, "txtKKarte"), "");

    setChecked(screen, "CheckGD", true);
    choose(screen, "ComboDay", "31");
    choose(screen, "ComboMonth", "Februar");
    click(screen, "cmdKSave");
    EXPECT_EQ(textOf(screen, "lblKNr"), "Kunden-Nr.: 10006");
    EXPECT_FALSE(findCustomerByNumber(db, "10006")->birthday.isValid());
}

} // namespace
} // namespace morvel
