#include "core/records/articles.h"
#include "core/records/register_data.h"
#include "core/setting_keys.h"
#include "fiscal/vat.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"
#include "support/fiscal/till_rig.h"

#include <QRegularExpression>

namespace morvel {
namespace {

using testing::Contains;
using testing::ElementsAre;

class VatChange : public EngineTest<TillRig> {
protected:
    QStringList rates()
    {
        return rowsAsText(db, "SELECT UST_SCHLUESSEL, Tax, bez FROM tbl_Tax WHERE UST_SCHLUESSEL NOT BETWEEN 3 AND 7 "
                              "ORDER BY 1");
    }
    QStringList masterData()
    {
        return rowsAsText(db, "SELECT Z_NR, UST_SCHLUESSEL, UST_SATZ, UST_BESCHR FROM Stamm_USt WHERE UST_SCHLUESSEL "
                              "IN (1, 2, 11, 12, 21, 22) ORDER BY 1, 2");
    }
};
ON_BOTH_ENGINES(VatChange);

TEST_P(VatChange, LoweringAndReturningChangeTheOpenPeriodOnlyAndEachIsAllOrNothing)
{
    settings.SetINIValues({{setting::GSMode, "2"}, {setting::GutscheinTax, "19"}});
    closePeriod();
    const QStringList sealed = masterData().filter(QRegularExpression("^1\\|"));
    Article article;
    article.takeAwayVat = reducedVat;
    article.eatInVat = generalVat;
    const Id number = insertArticle(services, article);
    const Id line = addLine(7, articleLine("Wein", 1, 5)).id;

    expectAllOrNothing(db, [&] { lowerTaxRates(services); });
    EXPECT_THAT(rates(), ElementsAre("1|16|16,00%", "2|5|5,00%", "11|19|19,00%", "12|7|7,00%"));
    EXPECT_THAT(masterData(), testing::IsSupersetOf(sealed));
    EXPECT_THAT(masterData().filter(QRegularExpression("^2\\|")),
                ElementsAre("2|1|16|Allgemeiner Steuersatz", "2|2|5|Ermäßigter Steuersatz",
                            "2|11|19|Historischer allgemeiner Steuersatz (§ 12 Abs. 1 UStG)",
                            "2|12|7|Historischer ermäßigter Steuersatz (§ 12 Abs. 2 UStG)"));
    EXPECT_EQ(findArticle(db, number)->takeAwayVat, (Vat{2, 5}));
    EXPECT_EQ(findArticle(db, number)->eatInVat, (Vat{1, 16}));
    EXPECT_EQ(findOrderLine(db, line)->eatInVat, (Vat{1, 16}));
    EXPECT_EQ(settings.GetINIValue(setting::GutscheinTax), "16");
    EXPECT_THAT(services.audit.actions(), Contains("Einstellungen - Umsatzsteuer 16,00% speichern"));
    EXPECT_THAT(services.audit.actions(), Contains("Artikelverwaltug: Umsatzsteuer geändert von 7% auf 5%"));

    RepairTaxRates(services);
    moveVoucherVat(services, false);
    EXPECT_EQ(settings.GetINIValue(setting::GutscheinTax), "19");
    EXPECT_EQ(findOrderLine(db, line)->eatInVat, (Vat{1, 19}));

    // Again: the historic 16 % row becomes the general rate, and the open period's rows follow at once.
    lowerTaxRates(services);
    EXPECT_THAT(rates(), ElementsAre("1|16|16,00%", "2|5|5,00%", "11|19|19,00%", "12|7|7,00%"));
    EXPECT_THAT(masterData().filter(QRegularExpression("^2\\|")),
                ElementsAre("2|1|16|Allgemeiner Steuersatz", "2|2|5|Ermäßigter Steuersatz",
                            "2|11|19|Historischer allgemeiner Steuersatz (§ 12 Abs. 1 UStG)",
                            "2|12|7|Historischer ermäßigter Steuersatz (§ 12 Abs. 2 UStG)"));
    EXPECT_EQ(findOrderLine(db, line)->eatInVat, (Vat{1, 16}));
    EXPECT_THAT(masterData(), testing::IsSupersetOf(sealed));
}

TEST_P(VatChange, TheEatInRateOfFoodLeavesDrinksAndTakeAwayAlone)
{
    db.execute("UPDATE tbl_kategorien SET Mode = CASE WHEN ID = 1 THEN 1 ELSE 2 END");
    Article food;
    food.categoryId = 1;
    food.takeAwayVat = reducedVat;
    food.eatInVat = generalVat;
    Article drink = food;
    drink.categoryId = 2;
    const Id foodNumber = insertArticle(services, food);
    const Id drinkNumber = insertArticle(services, drink);
    for (const auto& [percent, key] : {std::pair{5, 2}, {19, 1}, {7, 2}}) {
        setEatInVatOfFood(services, percent);
        EXPECT_EQ(findArticle(db, foodNumber)->eatInVat, (Vat{key, double(percent)}));
        EXPECT_EQ(findArticle(db, foodNumber)->takeAwayVat, reducedVat);
        EXPECT_EQ(findArticle(db, drinkNumber)->eatInVat, generalVat);
    }
    EXPECT_EQ(services.audit.actions().last(), "Artikel - Umsatzsteuer im Haus 7% ändern");
}

TEST_P(VatChange, OnlySinglePurposeVouchersFollowTheRates)
{
    const struct {
        const char* mode;
        const char* before;
        bool lowered;
        const char* after;
    } cases[] = {
        {"2", "19", true, "16"}, {"2", "7", true, "5"},   {"2", "16", false, "19"}, {"2", "5", false, "7"},
        {"2", "0", true, "0"},   {"1", "19", true, "19"}, {"1", "16", false, "16"},
    };
    for (const auto& entry : cases) {
        settings.SetINIValues({{setting::GSMode, entry.mode}, {setting::GutscheinTax, entry.before}});
        moveVoucherVat(services, entry.lowered);
        EXPECT_EQ(settings.GetINIValue(setting::GutscheinTax), entry.after) << entry.mode << entry.before;
    }
}

} // namespace
} // namespace morvel
