#include "core/audit_log.h"
#include "core/failure.h"
#include "core/records/order_total.h"
#include "core/records/vouchers.h"
#include "core/setting_keys.h"
#include "fiscal/journal/order_journal.h"
#include "register/order_entry/line_booking.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/order_listing.h"
#include "support/core/database_checks.h"
#include "support/core/rows_as_text.h"
#include "support/fiscal/journal_check.h"
#include "support/register/register_rig.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum IngredientUse;

/// The sample restaurant, with Anna at counter order 121, which has no table row yet.
class LinesRig : public RegisterRig {
public:
    explicit LinesRig(Engine engine = Engine::Sqlite) : RegisterRig(engine)
    {
        loadSample();
        actAs(sample::anna);
        order = {.lngBonID = 121, .intTischNr = 121, .intOrderMode = OrderKind::Counter, .caption = "Theke 1"};
    }

    ArticleChoice choice(const QString& plu, double quantity = 1) { return *chooseByPlu(db, plu, quantity, {}); }
    OrderLine book(const QString& plu, double quantity = 1) { return BookArtikel(reg, choice(plu, quantity)); }
    OrderLine stored(const OrderLine& line) { return findOrderLine(db, line.id).value(); }
    void setTime(QTime time) { clock.set({clock.now().date(), time}); }

    /// The rows of a query, their cells joined by "|".
    QStringList query(const QString& sql) { return rowsAsText(db, sql); }

    QStringList listed()
    {
        QStringList rows;
        const OrderListing listing = OrderListing::read(services, order);
        for (const OrderRow& row : listing.rows())
            rows << row.text + '|' + formatCents(row.amount);
        return rows << formatCents(listing.totalCents());
    }
};

using Lines = EngineTest<LinesRig>;
ON_BOTH_ENGINES(Lines);
using LineRules = RigTest<LinesRig>;

TEST_P(Lines, EveryKindOfLineLeavesItsOwnTrail)
{
    AddFreeTextLine(reg, "ohne Eile", PrinterGroup::Kitchen, {});
    EXPECT_TRUE(findOpenOrder(db, 121).value().active);
    EXPECT_THAT(query("SELECT BON_ID FROM Bonkopf"), IsEmpty());

    const OrderLine latte = BookArtikel(reg, *chooseByPlu(db, "244", 3, {"2", "1"}));
    BookArtikelByPLU(reg, choice("101", 0.5));
    bookFreeItem(reg, {"Torte \"Linde\"", -1.5, 1250, reducedVat}, PrinterGroup::Kitchen, {});
    const Voucher voucher = *findVoucher(db, SaveGutschein(services, {.number = "77", .code = "2577", .value = 5}));
    RedeemGutschein(reg, 5, voucher, LineKind::VoucherRemainder);

    EXPECT_EQ(stored(latte), latte);
    EXPECT_EQ(latte.group, PrinterGroup::Counter);
    EXPECT_EQ(latte.eatInVat, generalVat);
    EXPECT_EQ(latte.takeAwayVat, reducedVat);
    EXPECT_THAT(query("SELECT tpPLU, tpKellnerID, tpBestellMode, tpSitzplatz, tpGang, tpEAN FROM tbl_temp ORDER BY ID"),
                ElementsAre("FRTEXT|183|2|||", "244|183|2|2|1|", "101|183|2|||", "FREE|183|2|||", "GSR|183|0|||77"));
    EXPECT_THAT(query("SELECT BON_ID, BON_TYP FROM Bonkopf"), ElementsAre("121|AVBestellung"));
    EXPECT_THAT(query("SELECT ART_NR, GTIN FROM Bonpos ORDER BY ID"),
                ElementsAre("244|244", "101|101", "FREE|", "GSA|2577"));
    EXPECT_THAT(tse->signedData, ElementsAre("3;\"Latte macchiato\";4.40", "0.5;\"Flädlesuppe\";5.90",
                                             "-1.5;\"Torte \"\"Linde\"\"\";1250.00"));
    EXPECT_THAT(services.audit.actions().filter(QRegularExpression("^gebucht|Einloesung")),
                ElementsAre("gebucht Artikel: Latte macchiato | PLU: 244 | 3 x 4,4; Bestellung: Theke 1",
                            "MehrzweckgutscheinEinloesung: 5 EUR| Bon: 121"));
    expectSoundJournal(db);
}

TEST_P(Lines, AreStoredWholeOrNotAtAll)
{
    const ArticleChoice pils = choice("211");
    expectAllOrNothing(db, [&] { BookArtikel(reg, pils); });
    EXPECT_EQ(tse->openCount, 0);
    EXPECT_EQ(services.audit.actions().filter("gebucht").size(), 1);

    const OrderLine line = linesOfOrder(db, 121).at(0);
    expectAllOrNothing(db, [&] { saveLineDetails(till, line, {{{{Extra, 11, 0.2}}}, {{"Rotkohl"}}}); });
    expectAllOrNothing(db, [&] { restoreLine(till, line); });
    order.lngKundenID = 1;
    expectAllOrNothing(db, [&] {
        EXPECT_TRUE(order.hasCustomer());
        removeCustomer(reg);
    });
}

TEST_P(Lines, AKeyCostsTwoRoundTripsOnAServerAndTheTablesFirstOneMore)
{
    const auto roundTripsOf = [&](const QString& plu) {
        const Id key = choice(plu).article.number;
        const Traffic before = db.traffic();
        EntryState entry;
        EXPECT_TRUE(bookByKey(reg, key, PrinterGroup::Counter, entry).line);
        return (db.traffic() - before).roundTrips;
    };
    // The table's first line reads the aliases in use for its table row.
    EXPECT_EQ(roundTripsOf("211"), server ? 3 : 9);
    EXPECT_EQ(roundTripsOf("233"), server ? 2 : 6);
    expectSoundJournal(db);
}

TEST_P(Lines, AKeyBooksItsArticleAsItStandsOrNothing)
{
    db.execute("UPDATE tbl_artikel SET Price = 0 WHERE PLU = '233'");
    const Id unpriced = choice("233").article.number;
    const Id gone = choice("211").article.number;
    db.execute("DELETE FROM tbl_artikel WHERE oID = ?", {gone});
    const QStringList before = contentOf(db);
    EntryState entry;
    const KeyBooking priceFirst = bookByKey(reg, unpriced, PrinterGroup::Kitchen, entry);
    EXPECT_TRUE(priceFirst.choice.needsPrice());
    EXPECT_FALSE(priceFirst.line);
    EXPECT_THROW(bookByKey(reg, gone, PrinterGroup::Kitchen, entry), Failure);
    EXPECT_EQ(contentOf(db), before);

    entry.strMenge = "3";
    entry.presets = {"2", "1"};
    const KeyBooking latte = bookByKey(reg, choice("244").article.number, PrinterGroup::Counter, entry);
    ASSERT_TRUE(latte.line);
    EXPECT_EQ(stored(*latte.line), *latte.line);
    EXPECT_EQ(latte.line->quantity, 3);
    EXPECT_EQ(latte.line->price, 4.4);
    EXPECT_EQ(latte.line->seat, "2");
    EXPECT_EQ(latte.line->group, PrinterGroup::Counter);
    EXPECT_THAT(query("SELECT ART_NR FROM Bonpos"), ElementsAre("244"));
    EXPECT_THAT(tse->signedData, ElementsAre("3;\"Latte macchiato\";4.40"));
    EXPECT_THAT(services.audit.actions().filter("gebucht"),
                ElementsAre("gebucht Artikel: Latte macchiato | PLU: 244 | 3 x 4,4; Bestellung: Theke 1"));
    expectSoundJournal(db);
}

TEST_P(Lines, ALineTakesAnIdNoLineHadBeforeAndKeepsItAsItsTerminalId)
{
    const OrderLine first = book("211");
    const OrderLine last = book("233");
    db.execute("DELETE FROM tbl_temp WHERE ID = ?", {last.id}); // as a payment or a void takes it away
    const OrderLine next = book("211");
    // The engine's own count goes on from there as well.
    const Id inserted = db.insert("tbl_temp", {{"tpBonID", 122}, {"tpProdName", "Probe"}});

    EXPECT_GT(last.id, first.id);
    EXPECT_GT(next.id, last.id);
    EXPECT_GT(inserted, next.id);
    EXPECT_THAT(query("SELECT ID - tpTerminalID FROM tbl_temp WHERE tpBonID = 121"), ElementsAre("0", "0"));
    EXPECT_EQ(stored(next), next);
    expectSoundJournal(db);
}

TEST_F(LineRules, AFailingTseStopsNoBooking)
{
    tse->failingFinishes = {TseCode::NoDevice};
    book("211");
    EXPECT_TRUE(orderHasLines(db, 121));
    EXPECT_THAT(query("SELECT TSE_TA_FEHLER FROM TSE_Transaktionen"), ElementsAre("2: WORM_ERROR_NO_WORM_CARD"));
}

TEST_F(LineRules, TheDisplayShowsQuantityAndTotal)
{
    installDisplay(services);
    book("206", 3);
    EXPECT_THAT(ports.last().bytes.toStdString(), testing::HasSubstr("3xJohannisbeerschor"));
    EXPECT_THAT(ports.last().bytes.toStdString(), testing::HasSubstr((QString(14, u' ') + "13,20").toStdString()));
}

TEST_F(LineRules, HappyHourPricesInsideItsWindowOnly)
{
    const struct {
        QTime time;
        const char* plu;
        std::optional<double> typed;
        double price;
        bool offered;
    } cases[] = {{{17, 0, 0}, "233", {}, 9, true},   {{17, 0, 1}, "233", {}, 6.75, false},
                 {{18, 0, 0}, "231", {}, 5, false},  {{18, 0, 0}, "233", 4.1, 3.08, false},
                 {{19, 0, 0}, "231", {}, 7.5, true}, {{18, 0, 0}, "211", {}, 3.6, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.plu + each.time.toString(" hh:mm:ss").toStdString());
        setTime(each.time);
        ArticleChoice byPlu = choice(each.plu);
        byPlu.typedPrice = each.typed;
        std::vector<OrderLine> lines{BookArtikel(reg, byPlu)};
        // A key reads the category's rule with its article.
        EntryState entry;
        if (!each.typed)
            lines.push_back(bookByKey(reg, byPlu.article.number, PrinterGroup::Kitchen, entry).line.value());
        for (const OrderLine& line : lines) {
            EXPECT_EQ(line.price, each.price);
            EXPECT_EQ(line.basePrice, each.price);
            EXPECT_EQ(line.happyHourOffered, each.offered);
        }
    }

    // A key whose price is typed the next day goes by the next day's rule, here none.
    setTime({18, 0, 0});
    db.execute("UPDATE tbl_artikel SET Price = 0 WHERE PLU = '233'");
    EntryState entry;
    ArticleChoice chosen = bookByKey(reg, choice("233").article.number, PrinterGroup::Kitchen, entry).choice;
    clock.set(clock.now().addDays(1));
    db.execute("DELETE FROM tbl_happyhour WHERE Wochentag = ?", {clock.now().date().dayOfWeek()});
    chosen.typedPrice = 9;
    EXPECT_EQ(BookArtikel(reg, chosen).price, 9);
}

TEST_F(LineRules, HappyHourByHandKeepsSurchargesAndWorksOnce)
{
    db.execute("UPDATE tbl_artikel SET Price = 0 WHERE PLU = '233'");
    ArticleChoice typed = choice("233");
    typed.typedPrice = 8;
    const OrderLine mojito = BookArtikel(reg, typed);
    const OrderLine pils = book("211");
    SaveZutaten(till, mojito, {{Extra, 13, 0.6}});

    for (const OrderLine& line : {mojito, mojito, pils})
        ApplyHappyHourPrice(till, line);

    EXPECT_EQ(stored(mojito).basePrice, 6);
    EXPECT_EQ(stored(mojito).price, 6.6);
    EXPECT_EQ(stored(pils), pils);
}

TEST_F(LineRules, IngredientsRepriceSignAndRecord)
{
    const OrderLine line = bookFreeItem(reg, {"Buffet", 2, 1500, reducedVat}, PrinterGroup::Kitchen, {});
    SaveZutaten(till, line, {{Without, 1, 0.5}, {Plain, 3, 1}});
    EXPECT_THAT(query("SELECT tpZutaten, tpZutatenText FROM tbl_temp"), ElementsAre("a1, c3|0,50#1,00"));
    EXPECT_EQ(tse->signedData.last(), "Artikel-Preisänderung: 1500.00 auf 1501.50");
    EXPECT_THAT(query("SELECT * FROM TBL_PPROTOKOLL").last().toStdString(),
                testing::AllOf(testing::HasSubstr("|1501,5|"), testing::HasSubstr("|1.500,00")));

    SaveZutaten(till, line, {});
    EXPECT_EQ(stored(line), line);
}

TEST_F(LineRules, QuantityKeysLeaveOthersAndSentLinesAlone)
{
    OrderLine line = book("211");
    EXPECT_FALSE(DecLineMenge(till, line));
    EXPECT_EQ(IncLineMenge(till, line).value().quantity, 2);
    EXPECT_EQ(services.audit.actions().last(), QString("+ Menge von Artikel : %1| Bon: 121").arg(line.id));

    db.execute("UPDATE tbl_temp SET tpBestellTalonPrint = 2");
    EXPECT_EQ(DecLineMenge(till, line).value().talonQuantity, 1);

    db.execute("UPDATE tbl_temp SET tpBestellPrint = 1");
    EXPECT_TRUE(IncLineMenge(till, line));
    EXPECT_FALSE(DecLineMenge(till, line));

    actAs(sample::jonas);
    EXPECT_FALSE(IncLineMenge(till, line));
    EXPECT_EQ(stored(line).quantity, 2);

    db.execute("UPDATE tbl_temp SET tpBonID = 7");
    EXPECT_THROW(setLineSeat(services, line, "3"), Failure);
}

TEST_F(LineRules, TheListExpandsLinesAndDiscountsAllButVouchers)
{
    order.lngKundenID = 1;
    order.dblKRabatt = 7.5;
    EXPECT_THAT(listed(), ElementsAre("0,00"));

    // Rows follow the ingredients' own rows, not their numbers; an empty side dish is a row too.
    db.execute("UPDATE tbl_zutaten SET zOrID = 50 WHERE ID = 1");
    const OrderLine dish = BookArtikel(reg, *chooseByPlu(db, "126", 2, {"", "2"}));
    saveLineDetails(
        till, dish,
        {{{{Plain, 3, 0}, {Without, 50, 0}, {Extra, 3, 0}, {Plain, 999, 0}}}, {{"Rotkohl", "", "Spätzle"}}});
    SetTalonText(services, dish, "eilig");
    RedeemGutschein(reg, 10, {.number = "41"}, LineKind::VoucherRedeemed);
    RedeemGutschein(reg, 5, {.number = "42"}, LineKind::VoucherRemainder);

    EXPECT_THAT(listed(), ElementsAre("Gutschein 10,00|-10,00", "Gutschein 5,00|-5,00", "Rinderroulade|41,80",
                                      "ohne Zwiebeln|0,00", "extra Käse|0,00", "BL: Rotkohl|0,00", "BL: |0,00",
                                      "BL: Spätzle|0,00", "eilig|0,00", "Kundenrabatt 7,5%|-3,14", "23,66"));
    EXPECT_EQ(order.strGSNummer, "41");
    EXPECT_EQ(GetBonTotal(db, 121), 23.66);
}

TEST_P(Lines, AMultiPurposeVoucherIsRedeemedWithoutVatWhateverRateIsLeftStored)
{
    settings.SetINIValues({{setting::GSMode, "1"}, {setting::GutscheinTax, "19"}, {setting::GutscheinTaxID, "1"}});
    const OrderLine line = RedeemGutschein(reg, 10, {.number = "41"}, LineKind::VoucherRedeemed);
    EXPECT_EQ(stored(line).takeAwayVat, Vat({vat_key::notTaxable, 0}));
    EXPECT_EQ(stored(line).eatInVat, Vat({vat_key::notTaxable, 0}));
    settings.SetINIValues({{setting::GSMode, "2"}});
    EXPECT_EQ(stored(RedeemGutschein(reg, 5, {.number = "42"}, LineKind::VoucherRedeemed)).eatInVat,
              Vat({vat_key::general, 19}));
}

TEST_F(LineRules, RemovingTheCustomerSparesEarlierOrdersOfThatNumber)
{
    for (const bool earlier : {true, false}) {
        order.lngKundenID = 1;
        order.dblKRabatt = 10;
        order.strKundenText = "Thomas Brandt";
        book("211");
        journalOrderCustomer(till, 121, 1, 10);
        if (earlier)
            endOrderJournal(services, 121);
    }

    removeCustomer(reg);

    EXPECT_THAT(query("SELECT KUNDE_ID FROM Bonkopf ORDER BY ID"), ElementsAre("1", "0"));
    EXPECT_THAT(query("SELECT ART_NR FROM Bonpos ORDER BY ID"), ElementsAre("211", "KRT", "211"));
    EXPECT_EQ(tse->signedData.last(), "Löschen Kundenrabatt");
    EXPECT_EQ(GetBonTotal(db, 121), 7.2);
    EXPECT_EQ(order.strKundenText, "");
}

} // namespace
} // namespace morvel
