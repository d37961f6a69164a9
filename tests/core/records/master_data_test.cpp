#include "core/audit_log.h"
#include "core/records/articles.h"
#include "core/records/categories.h"
#include "core/records/customers.h"
#include "core/records/floor_plans.h"
#include "core/records/happy_hours.h"
#include "core/records/ingredients.h"
#include "core/records/line_extras.h"
#include "core/records/payment_methods.h"
#include "core/records/programming_protocol.h"
#include "core/records/void_reasons.h"
#include "core/records/vouchers.h"
#include "support/core/core_rig.h"
#include "support/core/database_checks.h"

namespace morvel {
namespace {

using MasterData = EngineTest<CoreRig>;
ON_BOTH_ENGINES(MasterData);

TEST_P(MasterData, ANewRowNeverTakesAnImportedStableNumber)
{
    db.insert("tbl_artikel", {{"oID", 3}});
    db.insert("tbl_artikel", {{"oID", 40}});
    EXPECT_EQ(insertArticle(services, {.name = "Pils"}), 41);
    EXPECT_EQ(insertArticle(services, {.name = "Radler"}), 4);
    EXPECT_EQ(findArticle(db, 41).value().name, "Pils");
    expectAllOrNothing(db, [&] { insertIngredient(services, {.name = "Speck"}); });
}

TEST_P(MasterData, LookUpsByTextIgnoreCaseAndTakeWildcardsLiterally)
{
    insertArticle(services, {.plu = "Öl1"});
    insertCustomer(services, {.number = "10002"});
    EXPECT_TRUE(findArticleByPlu(db, "öL1"));
    EXPECT_TRUE(findPaymentMethodByName(db, "BAR").value().cash);
    EXPECT_EQ(GetStornoGrundID(db, "REAKTIVIEREN"), 1);
    EXPECT_EQ(GetStornoGrundID(db, "%"), 0);
    EXPECT_FALSE(findCustomerByCard(db, "")) << "a customer without a card is not found by an empty scan";
}

TEST_P(MasterData, CategoriesKeepTheirPlaceAndBlankSlotsAreFree)
{
    const Id first = insertCategory(services, {.name = "Bier", .color = 255, .group = PrinterGroup::Counter});
    updateCategory(services, {.id = 2, .name = "  ", .position = 2});
    EXPECT_EQ(GetFirstKategorieOfMode(db, PrinterGroup::Counter), first);
    EXPECT_EQ(categoriesOf(db, PrinterGroup::Counter).at(1).position, 1);
    ASSERT_EQ(namedCategories(db).size(), 1);
    EXPECT_EQ(namedCategories(db)[0].color, 255);
}

TEST_P(MasterData, IngredientPricesAreReadWithEitherMarkAndADeletedIngredientHasNoText)
{
    db.insert("tbl_zutaten", {{"zOrID", 7},
                              {"Zutaten", "Käse"},
                              {"Preis1", "1,50"},
                              {"Preis2", "0.8"},
                              {"ArtikelMode", PrinterGroup::Kitchen}});
    EXPECT_THAT(ingredientsOf(db, PrinterGroup::Kitchen).at(0).prices,
                testing::ElementsAre(1.5, 0.8, std::nullopt, std::nullopt));
    IngredientNames names(db);
    EXPECT_EQ(names.textOf({IngredientUse::Without, 7}), "ohne Käse");
    EXPECT_EQ(names.textOf({IngredientUse::Extra, 8}), "");
}

TEST_P(MasterData, AHappyHourExcludesItsEndsAndPrefersTheArticlesOwnPrice)
{
    expectAllOrNothing(db, [&] { replaceHappyHours(db, 24, {{3, QTime(17, 0), QTime(19, 0), 25}}); });
    const QDate wednesday = clock.now().date();
    EXPECT_FALSE(findHappyHour(db, 24, wednesday.addDays(1)));

    const HappyHour rule = findHappyHour(db, 24, wednesday).value();
    EXPECT_FALSE(rule.appliesAt({17, 0}));
    EXPECT_TRUE(rule.appliesAt({17, 0, 1}));
    EXPECT_FALSE(rule.appliesAt({19, 0}));
    EXPECT_EQ(rule.priceFor(3.5, 0), 2.62);
    EXPECT_EQ(rule.priceFor(3.5, 3), 3);
}

TEST_P(MasterData, CustomersGetTheFirstFreeNumberAndAnAddressWithoutGaps)
{
    insertCustomer(services, {.number = "10003"});
    const Id id = insertCustomer(services, {.number = GetNextKundenNr(services), .name = "Weiß", .town = "Ulm"});
    EXPECT_EQ(GetKundenAdresse(db, id), "Kunden-Nr.: 10002\r\nWeiß\r\nUlm");
    EXPECT_EQ(GetNextKundenNr(services), "10004");
    EXPECT_FALSE(findCustomer(db, id).value().birthday.isValid());

    for (const int daysAgo : {1, 3})
        db.insert("tbl_bestellungen", {{"KundenID", id}, {"Summe", 10.1}, {"Datum", clock.now().addDays(-daysAgo)}});
    const CustomerVisits visits = visitsOf(db, id);
    EXPECT_EQ(std::tuple(visits.count, visits.revenue, visits.last), std::tuple(2, 20.2, clock.now().addDays(-1)));
}

TEST_P(MasterData, AVoucherIsFoundByNumberOrCodeWhateverItsStatus)
{
    const Id id = SaveGutschein(services, {.number = "00042", .code = "Abc", .value = 20, .seller = 182});
    EXPECT_EQ(services.audit.actions().last(), "Gutschein erstellen| Preis: 20| Bediener: 182| Kunde: 0");
    Voucher voucher = findVoucher(db, id).value();
    EXPECT_EQ(voucher.fullValue, 20);
    voucher.status = VoucherStatus::Cancelled;
    updateVoucher(db, voucher);

    EXPECT_EQ(findVoucherByNumber(db, "00042").value().status, VoucherStatus::Cancelled);
    EXPECT_TRUE(GutscheinExists(db, "ABC"));
    EXPECT_FALSE(GutscheinExists(db, "42"));
}

TEST_P(MasterData, FloorPlansKeepTheirStoredTextForms)
{
    db.insert("TBL_TISCH_EBENE", {{"E_OID", 9}, {"E_PERSONAL", ", 12, 3"}, {"E_TEXT", "Arial|#|8,25|#|Wahr|#|False"}});
    const Level level = allLevels(db).at(0);
    EXPECT_TRUE(level.isOpenTo(3));
    EXPECT_FALSE(level.isOpenTo(2));
    EXPECT_EQ(level.font, (TableFont{"Arial", 8.25, true}));
    storeLevel(db, level);
    EXPECT_EQ(allLevels(db).at(0).font, level.font);

    const Id table = storePlacedTable(db, {.level = 9, .place = {100, 2000, 900, 600}});
    EXPECT_EQ(db.value("SELECT ED_TEXT FROM TBL_EBENE_DETAILS").text(), "2000|#|100|#|600|#|900");
    EXPECT_EQ(tablesOfLevel(db, 9).at(0).place, QRectF(100, 2000, 900, 600));
    EXPECT_EQ(GetEbeneDetailName(db, table), QString::number(table));
}

TEST_P(MasterData, TheProtocolTellsOldFromNewAndNamesTheOperator)
{
    WritePProtokoll(services, {.newName = "Pils", .oldName = "Bier", .newPrice = "4", .oldPrice = "3"});
    EXPECT_TRUE(db.exists("SELECT 1 FROM TBL_PPROTOKOLL WHERE PN_NAME = 'Pils' AND PA_NAME = 'Bier' AND "
                          "PN_PRICE = '4' AND PA_PRICE = '3' AND PA_USER = 182 AND P_MODE = 1"));
}

} // namespace
} // namespace morvel
