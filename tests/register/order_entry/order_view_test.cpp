#include "core/failure.h"
#include "core/records/articles.h"
#include "core/records/categories.h"
#include "core/records/staff.h"
#include "core/setting_keys.h"
#include "register/order_entry/line_edits.h"
#include "register/order_entry/order_rows.h"
#include "register/order_entry/ui/order/catalogue_panel.h"
#include "register/order_entry/ui/order/free_item_form.h"
#include "register/order_entry/ui/order/number_dialogs.h"
#include "register/order_entry/ui/order/order_view.h"
#include "register/order_entry/ui/order/side_dish_panel.h"
#include "support/core/database_checks.h"
#include "support/register/order_screen_rig.h"
#include "widgets/controls.h"
#include "widgets/look/appearance.h"
#include "widgets/look/marks.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTableView>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A waiter at table 3, with the drinks in view.
class OrderEntry : public RigTest<OrderScreenRig> {
protected:
    void start(int waiter = sample::anna)
    {
        logIn(waiter);
        openTable(3);
    }

    void press(const QStringList& names)
    {
        for (const QString& name : names)
            click(screen, name);
    }

    void tap(const QStringList& captions)
    {
        for (const QString& caption : captions)
            clickText(screen, caption);
    }

    void digits(const QString& typed)
    {
        for (const QChar digit : typed)
            click(screen, indexedName("cmd10key", int(QString("7894561230").indexOf(digit))));
    }

    void bookPlu(const QString& plu)
    {
        if (!isShown(screen, "pbPlu"))
            click(screen, "cmdPLU");
        digits(plu);
        click(screen, "cmdPLUDone");
    }

    /// Each as "|seat|course|name|quantity|amount".
    QStringList rows() { return rowsOf(screen, "LvWare"); }
    QString total() { return textOf(screen, "txtTotal"); }
    OrderLine lastLine() { return linesOfOrder(db, 3).back(); }
    QColor markOn(const QString& name) { return markOf(control(screen, name)); }
    OrderView& view() { return screen->orderView(); }

    QStringList enabledLineKeys()
    {
        QStringList names{"cmdArtDelete", "cmdArtikelEdit", "cmdTalontext", "cmdSitz",
                          "cmdMengePlus", "cmdMengeMinus",  "cmdHH"};
        names.removeIf([this](const QString& name) { return !isEnabled(screen, name); });
        return names;
    }
};

TEST_F(OrderEntry, AnArmedQuantityServesOneBookingAndPresetsServeAll)
{
    start();
    digits("2");
    press({"cmdSitz"});
    digits("1");
    press({"cmdGang"});
    digits("12");
    press({"cmdMenge"});
    tap({"Bier", "Pils 0,3 l", "Pils 0,3 l"});
    press({"cmdGang", "cmdSitz", "cmdArtikel(31)"});
    digits("32768");
    press({"cmdMenge"});
    tap({"Radler 0,5 l", "Radler 0,5 l"});

    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Die Menge ist zu groß. Es wurde nichts gebucht."));
    EXPECT_THAT(rows(), ElementsAre("|2|1|Pils 0,3 l|12|43,20", "|2|1|Pils 0,3 l|1|3,60", "|||Radler 0,5 l|1|4,50"));
    EXPECT_EQ(total(), "51,30");

    digits("4");
    press({"cmdSitz", "btnPic1"});
    openTable(4);
    EXPECT_EQ(textOf(screen, "cmdSitz"), "Sitz");
    EXPECT_EQ(total(), "");
    EXPECT_EQ(view().selectedRow(), nullptr);
}

TEST_F(OrderEntry, ATapCostsTheSameOnALongOrder)
{
    start();
    tap({"Bier", "Pils 0,3 l"});
    const auto tapPils = [&] { click(screen, "cmdArtikel(1)"); };
    const QStringList second = statementsOf(db, tapPils);
    for (int line = 2; line < 100; ++line)
        addLine(3, articleLine("Menü", 1, 20));
    view().populateWare();
    const qsizetype widgets = screen->findChildren<QWidget*>().size();

    EXPECT_EQ(statementsOf(db, tapPils), second);
    EXPECT_EQ(second.count("COMMIT"), 1);
    EXPECT_THAT(second.filter("tpBonID = ?"), IsEmpty());
    EXPECT_THAT(historyScansOf(db, tapPils), IsEmpty());
    EXPECT_EQ(screen->findChildren<QWidget*>().size(), widgets);
    auto* list = control<TouchList>(screen, "LvWare");
    EXPECT_EQ(list->rowAt(list->viewport()->height() - 2), 101);
}

TEST_F(OrderEntry, ABookingRepaintsItsRowAndTheListShowsWhatAFreshPaintShows)
{
    start();
    auto* list = control<QTableView>(screen, "LvWare");
    const auto rowsArea = [&](int first, int last) {
        const int top = list->rowViewportPosition(first);
        return QRect(0, top, list->viewport()->width(), list->rowViewportPosition(last) + list->rowHeight(last) - top);
    };
    // Those rows and nothing else, give or take the pixel that the view adds below a changed cell.
    const auto paintedJust = [](const QRegion& painted, const QRect& rows) {
        return QRegion(rows).subtracted(painted).isEmpty() && painted.subtracted(rows.adjusted(0, 0, 0, 1)).isEmpty();
    };
    PaintWatch rowsPainted(list->viewport());
    PaintWatch headingsPainted(list->horizontalHeader()->viewport());
    tap({"Bier"});
    for (int line = 0; line < 3; ++line) {
        settle();
        rowsPainted.take();
        click(screen, "cmdArtikel(1)");
        settle();
        EXPECT_TRUE(paintedJust(rowsPainted.take(), rowsArea(std::max(line - 1, 0), line))) << line;
    }
    press({"cmdMengePlus"});
    settle();
    EXPECT_TRUE(paintedJust(rowsPainted.take(), rowsArea(2, 2)));
    EXPECT_TRUE(headingsPainted.take().isEmpty());

    // Whatever the steps, nothing stale is left: the window shows what painting the list anew shows.
    const auto expectFresh = [&](const char* step) { EXPECT_TRUE(showsAsPaintedAnew(list)) << step; };
    expectFresh("quantity");
    EXPECT_TRUE(showsAsPaintedAnew(screen->window())); // the keys and what lies under them too
    order.lngKundenID = 1;
    order.dblKRabatt = 10;
    click(screen, "cmdArtikel(2)");
    expectFresh("discount");
    digits("2");
    press({"cmdSitz"});
    digits("3");
    press({"cmdGang"});
    tap({"Radler 0,5 l"});
    expectFresh("seat and course");
    press({"cmdExtraText"});
    typeKeys(screen, "Bitte gut durch, Allergie Nüsse, alles zusammen servieren");
    press({"cmdSaveFreeText"});
    expectFresh("text");

    screen->window()->resize(800, 600);
    for (int line = 0; line < 12; ++line)
        click(screen, "cmdArtikel(1)");
    expectFresh("scrolled by bookings");
    EXPECT_TRUE(showsAsPaintedAnew(screen->window())); // the released keys and the card beneath them
    // As a finger drags it, down and back a little.
    QScrollBar* scrolled = list->verticalScrollBar();
    scrolled->setValue(scrolled->value() - 100);
    scrolled->setValue(scrolled->value() + 50);
    expectFresh("scrolled by a finger");
    press({"cmdWareOben", "cmdWareOben", "cmdMengePlus"});
    expectFresh("a quantity above");
    db.execute("DELETE FROM tbl_temp WHERE ID = ?", {linesOfOrder(db, 3).at(1).id});
    view().showAfterVoid();
    expectFresh("cancellation");
    screen->window()->resize(1920, 1080);
    click(screen, "cmdArtikel(2)");
    expectFresh("wide");
    snapshot(screen, "order-repainted");
}

TEST_F(OrderEntry, NothingIsBookedWithoutTheLinkOrTheDatabase)
{
    start();
    tap({"Bier"});
    digits("3");
    press({"cmdMenge"});
    session.blnHauptkasse = false;
    tap({"Pils 0,3 l"});
    session.blnHauptkasse = true;
    failStatementsWith(db, "INSERT INTO Bonpos");
    tap({"Pils 0,3 l"});
    db.observe({});
    EXPECT_EQ(dialogs.takePrompts().size(), 2);
    EXPECT_THAT(rows(), IsEmpty());

    tap({"Pils 0,3 l"});
    EXPECT_THAT(rows(), ElementsAre("|||Pils 0,3 l|3|10,80"));
}

TEST_F(OrderEntry, PluEntryKeepsItsQuantityAndGroupThroughThePriceKeypad)
{
    start();
    bookPlu("999");
    EXPECT_EQ(textOf(screen, "txtPLUArt"), "PLU-Nummer unbekannt");
    press({"cmdPLUDone"});
    EXPECT_EQ(markOn("txtPLUNr"), colours::wrongValue);

    digits("129");
    EXPECT_EQ(textOf(screen, "txtPLUArt"), "Tagesgericht");
    press({"txtPLUMenge", "cmdMenge"});
    digits("4");
    snapshot(screen, "order-plu");
    press({"cmdPLUDone", "cmdMinus", "cmd2", "cmdMinus", "cmdOK"});
    EXPECT_EQ(markOn("txtCalculator"), colours::wrongValue);
    press({"cmdClear", "cmd0", "cmd00", "cmd5"});
    snapshot(screen, "order-price");
    pressKey(screen, Qt::Key_Return);
    EXPECT_EQ(lastLine().group, PrinterGroup::Kitchen);

    bookPlu("129");
    press({"imgCancel"});
    type(screen, "txtPLUMenge", "0.5");
    press({"txtPLUNr"});
    bookPlu("211");
    EXPECT_THAT(rows(), ElementsAre("|||Tagesgericht|4|2,00", "|||Pils 0,3 l|0,5|1,80"));
}

TEST_F(OrderEntry, TheBinCorrectsATypedPluAndLeavesTheLinesAlone)
{
    start();
    bookPlu("211");
    clickRow(screen, "LvWare", "Pils 0,3 l");
    digits("129");
    press({"cmdArtDelete"});
    EXPECT_EQ(textOf(screen, "txtPLUNr"), "12");
    press({"cmdArtDelete", "cmdArtDelete", "cmdArtDelete"});
    EXPECT_EQ(textOf(screen, "txtPLUNr"), "");
    EXPECT_EQ(textOf(screen, "txtPLUMenge"), "1");
    EXPECT_THAT(rows(), ElementsAre("|||Pils 0,3 l|1|3,60"));
}

TEST_F(OrderEntry, TheTotalKeepsItsRoomAndShowsInFullWhenItOutgrowsIt)
{
    start();
    tap({"Bier"});
    click(screen, "cmdArtikel(1)");
    settle();
    auto* total = control<QLabel>(screen, "txtTotal");
    const QRect usual = total->geometry();
    while (total->text().size() <= QString("99.999,99").size()) {
        digits("9999");
        press({"cmdMenge"});
        click(screen, "cmdArtikel(1)");
        settle();
    }
    EXPECT_GE(total->width(), total->sizeHint().width()) << "not cut off";
    EXPECT_EQ(total->geometry().right(), usual.right());
    EXPECT_TRUE(showsAsPaintedAnew(total->parentWidget()));
    snapshot(screen, "order-large-total");

    press({"cmdMengeMinus"});
    settle();
    EXPECT_EQ(total->geometry().right(), usual.right());
    EXPECT_TRUE(showsAsPaintedAnew(total->parentWidget()));
}

TEST_F(OrderEntry, AFreeItemNeedsItsVatAndSoundBoxes)
{
    start();
    press({"cmdFreiProd", "cmdOASave"});
    EXPECT_THAT(dialogs.takePrompts(), ElementsAre("Bitte Umsatzsteuer auswählen!"));
    press({"cmdMwst(1)", "cmdOAWare", "cmdClear", "cmdOAMenge", "cmdOASave"});
    for (const char* box : {"pbDiverse", "txtWare", "txtMenge", "txtPreis"})
        EXPECT_TRUE(markOn(box).isValid()) << box;

    press({"cmdCancel", "cmdFreiProd", "cmd1all(1)", "cmd1all(41)", "cmd1all(4)", "cmd1all(9)"});
    type(screen, "txtMenge", "1,5");
    snapshot(screen, "order-free-item");
    press({"cmdOASave"});
    EXPECT_THAT(rows(), ElementsAre("|||Diverse Getränke|1,5|3,75"));
    EXPECT_EQ(lastLine().eatInVat, reducedVat);
    EXPECT_EQ(settings.GetINIValue(setting::LastTaxDiverse), "1");
    EXPECT_FALSE(isShown(screen, "picBoxKeyboard"));

    SaveBon(till, paymentOf(3));
    QComboBox sold;
    fillSoldFreeItems(&sold, db, PrinterGroup::Counter);
    EXPECT_EQ(sold.currentText(), "Diverse Getränke");
}

TEST_F(OrderEntry, TextsBecomeRowsAndTheKeysFollowTheSelectedRow)
{
    start();
    tap({"Cocktails", "Mojito"});
    press({"cmdMengePlus"});
    EXPECT_EQ(enabledLineKeys().size(), 7);
    press({"cmdTalontext"});
    typeKeys(screen, "mit zwei Strohhalmen, bitte");
    snapshot(screen, "order-text");
    press({"cmdSaveFreeText"});
    EXPECT_THAT(enabledLineKeys(), ElementsAre("cmdArtDelete"));
    press({"cmdExtraText", "cmdSaveFreeText", "cmdExtraText"});
    typeKeys(screen, "Bitte gut durch, Allergie Nüsse, alles zusammen servieren");
    press({"cmdSaveFreeText"});
    EXPECT_THAT(rows(), ElementsAre("|||Mojito|2|18,00", "|||mit zwei Strohhalmen, bitte||",
                                    "|||Bitte gut durch, Allergie Nüsse, alles zusammen servieren|0|"));
    // A long text takes as many rows as it needs, at the list's own size.
    screen->window()->resize(800, 600);
    settle();
    const auto* list = control<QTableView>(screen, "LvWare");
    EXPECT_GT(list->rowHeight(2), 2 * list->rowHeight(0));
    snapshot(screen, "order-long-text");
    EXPECT_THAT(enabledLineKeys(), ElementsAre("cmdArtDelete"));

    std::vector<OrderRow> toDelete;
    QObject::connect(&view(), &OrderView::deleteRequested, [&](const OrderRow& row) { toDelete.push_back(row); });
    press({"cmdWareOben", "cmdArtDelete", "cmdWareOben", "cmdMengeMinus"});
    EXPECT_EQ(toDelete.at(0).kind, LineKind::TalonText);
    EXPECT_EQ(toDelete.at(0).line.name, "Mojito");
    EXPECT_EQ(total(), "9,00");
    EXPECT_FALSE(isEnabled(screen, "cmdMengeMinus"));
}

TEST_F(OrderEntry, SeatAndCourseChangeOnlyALineThatWasTapped)
{
    start();
    tap({"Bier", "Pils 0,3 l", "Radler 0,5 l"});
    press({"cmdWareOben"});
    digits("5");
    press({"cmdSitz"});
    clickRow(screen, "LvWare", "Pils 0,3 l");
    digits("2");
    press({"cmdGang"});
    clickRow(screen, "LvWare", "Radler 0,5 l");
    digits("3");
    press({"cmdSitz"});
    EXPECT_THAT(rows(), ElementsAre("|3||Radler 0,5 l|1|4,50", "||2|Pils 0,3 l|1|3,60"));
}

TEST_F(OrderEntry, HappyHourAndVoidWaitForSomebodyWithTheRight)
{
    start(sample::lena);
    std::vector<std::pair<Right, std::function<void()>>> asked;
    int voids = 0;
    QObject::connect(screen, &OrderScreen::rightsPromptRequested,
                     [&](Right right, const std::function<void()>& action) { asked.emplace_back(right, action); });
    QObject::connect(&view(), &OrderView::unitVoidRequested, [&] { ++voids; });
    tap({"Cocktails", "Hugo"});
    press({"cmdMengePlus"});
    db.execute("UPDATE tbl_temp SET tpBestellPrint = tpProdVol");
    view().populateWare();

    press({"cmdHH", "cmdMengeMinus"});
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].first, Right::HappyHour);
    EXPECT_EQ(asked[1].first, Right::VoidAfterSaldo);
    EXPECT_EQ(total(), "15,00");
    EXPECT_EQ(voids, 0);

    ASSERT_TRUE(approveByPass(services, "3333", Right::HappyHour)); // as the rights prompt does
    asked[0].second();
    asked[1].second();
    EXPECT_EQ(total(), "10,00");
    EXPECT_EQ(voids, 1);
    EXPECT_FALSE(isEnabled(screen, "cmdHH"));
}

TEST_F(OrderEntry, AHappyHourApprovalCoversOnePressOnly)
{
    start(sample::lena);
    int asked = 0;
    QObject::connect(screen, &OrderScreen::rightsPromptRequested, [&] { ++asked; });
    tap({"Cocktails", "Hugo", "Orangen-Spritz"});
    ASSERT_TRUE(approveByPass(services, "3333", Right::HappyHour));

    clickRow(screen, "LvWare", "Hugo");
    press({"cmdHH"});
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(total(), "12,90");

    clickRow(screen, "LvWare", "Orangen-Spritz");
    press({"cmdHH"});
    EXPECT_EQ(asked, 1) << "the approval was spent on the Hugo";
    EXPECT_EQ(total(), "12,90");
    EXPECT_THROW(ApplyHappyHourPrice(till, lastLine()), Failure) << "however the price is reached";
    EXPECT_EQ(total(), "12,90");

    ASSERT_TRUE(approveByPass(services, "3333", Right::HappyHour));
    services.session.blnHauptkasse = false;
    dialogs.expectError();
    press({"cmdHH"});
    services.session.blnHauptkasse = true;
    press({"cmdHH"});
    EXPECT_EQ(asked, 2) << "the press that changed nothing was given up";
    EXPECT_EQ(total(), "12,90");

    press({"cmdMengePlus"});
    EXPECT_EQ(total(), "20,80");
    const QStringList approved = services.audit.actions().filter("freigegeben");
    ASSERT_EQ(approved.size(), 1) << "the Hugo's price alone was approved";
    EXPECT_TRUE(approved[0].startsWith("Happy-Hour-Preis: ")) << approved[0].toStdString();
}

TEST_F(OrderEntry, TheDiscountRowStaysLastUntilTheCustomerIsRemoved)
{
    start();
    order.lngKundenID = 1;
    order.dblKRabatt = 10;
    tap({"Bier", "Pils 0,3 l", "Radler 0,5 l"});
    press({"cmdMengePlus"});
    EXPECT_THAT(rows(), ElementsAre("|||Pils 0,3 l|1|3,60", "|||Radler 0,5 l|2|9,00", "|||Kundenrabatt 10%|1|-1,26"));
    EXPECT_EQ(total(), "11,34");
    press({"cmdWareUnten"});
    EXPECT_THAT(enabledLineKeys(), IsEmpty());

    dialogs.answer("nein");
    dialogs.answer("ja");
    press({"cmdNewKunde"});
    EXPECT_EQ(total(), "11,34");
    press({"cmdNewKunde"});
    EXPECT_EQ(total(), "12,60");
}

TEST_F(OrderEntry, TheSideDishDialogDecidesOverALineJustBooked)
{
    start();
    bookPlu("121");
    press({"cmdBeilageAbbrechen"});
    EXPECT_THAT(rows(), IsEmpty());
    bookPlu("122");
    press({"cmdDetails1", "cmdClose"});
    bookPlu("123");
    tap({"Spätzle", "Rotkohl", "Gemüse"});
    clickRow(screen, "lvDefaultBeilage", "Rotkohl");
    snapshot(screen, "order-side-dishes");
    press({"cmdBeilageDelete", "cmdDetails1", "cmdZutaten(3)", "cmdZutatenPreis(0)", "cmdExit", "cmdPLUExit"});
    clickRow(screen, "LvWare", 0, 3);
    press({"cmdArtikelEdit", "cmdDetails2", "cmdBeilageAbbrechen"});

    EXPECT_THAT(rows(), ElementsAre("|||Jägerschnitzel|1|17,90", "|||Zwiebelrostbraten|1|28,00", "|||Spiegelei||",
                                    "|||BL: Spätzle||", "|||BL: Gemüse||"));
}

TEST_F(OrderEntry, IngredientsSurviveASecondSaveAndTheWordReachesTheKitchen)
{
    start();
    press({"btnPic2"});
    tap({"Vegetarisch", "Käsespätzle"});
    press({"cmdArtikelEdit", "cmdZutatenText1", "cmdZutaten(0)", "cmdZutatenPreis(0)", "cmdZutaten(2)",
           "cmdZutatenPreis(1)", "cmdZutatenPreis(1)", "cmdZutaten(1)", "cmdZutatenPreis(1)"});
    EXPECT_FALSE(isShown(screen, "cmdZutatenPreis(2)"));
    snapshot(screen, "order-ingredients");
    press({"cmdExit"});
    EXPECT_EQ(lastLine().ingredients, "a1, c3, c3, c2");
    db.execute("DELETE FROM tbl_zutaten WHERE zOrID = 2");

    clickRow(screen, "LvWare", 0, 3);
    press({"cmdArtikelEdit"});
    clickRow(screen, "lvDefault", 0);
    press({"cmdZutatenText2", "cmdExit"});
    EXPECT_EQ(lastLine().ingredients, "b1, c3, c3, c2");
    EXPECT_THAT(rows(), ElementsAre("|||Käsespätzle|1|17,80", "|||extra Zwiebeln||", "|||Käse||"));
}

TEST_F(OrderEntry, SeatKeypadAndSideDishPickerStoreTheirChoice)
{
    start();
    const OrderLine line = addLine(3, articleLine("Menü", 1, 20));
    (new SeatDialog(services, screen))->ask(line);
    press({"cmd0", "cmd7", "cmdOK"});
    (new SideDishDialog(services, screen))->ask(line);
    tap({"Rotkohl"});
    EXPECT_EQ(lastLine().seat, "7");
    EXPECT_EQ(lastLine().sideDishes, "Rotkohl");
}

TEST_F(OrderEntry, WithoutSideDishesTheDialogsSayWhereTheyAreMade)
{
    start();
    bookPlu("123");
    EXPECT_FALSE(isShown(screen, "lblKeineBeilagen"));
    press({"cmdBeilageAbbrechen"});

    db.execute("DELETE FROM tbl_beilage");
    bookPlu("123");
    EXPECT_TRUE(isShown(screen, "lblKeineBeilagen"));
    snapshot(screen, "order-no-side-dishes");
    press({"cmdBeilageAbbrechen"});
    auto* picker = new SideDishDialog(services, screen);
    picker->ask(addLine(3, articleLine("Menü", 1, 20)));
    EXPECT_TRUE(isShown(picker, "lblKeineBeilagen"));
}

TEST_F(OrderEntry, SettingsDecideWhichKeysThereAre)
{
    settings.SetINIValues({{setting::ArtikelPosition, "1"},
                           {setting::ArtTasteSpalten, "2"},
                           {setting::ArtTasteZeilen, "2"},
                           {setting::WGTasteZeilen, "3"},
                           {setting::ZWRVisible, "0"},
                           {setting::SitzVisible, "0"},
                           {setting::ViewGutschein, "0"},
                           {setting::ViewPlusMinus, "0"}});
    start();
    for (const char* key : {"cmdBack", "cmdZwRechnung", "cmdSitz", "cmdGutschein2", "cmdMengePlus", "cmdArtikel(5)"})
        EXPECT_FALSE(isShown(screen, key)) << key;
    press({"cmdArtikel(4)", "cmdCat1(2)", "cmdArtikel(1)"});
    EXPECT_THAT(rows(), ElementsAre("||Cola 0,3 l|1|3,60", "||Pils 0,3 l|1|3,60"));
    snapshot(screen, "order-stacked");
}

TEST_F(OrderEntry, AKeyWithoutACategoryBringsUpTheFirstCategorysArticlesReadOnlyThen)
{
    logIn(sample::anna);
    std::vector<Category> categories = categoriesOf(db, PrinterGroup::Counter);
    ASSERT_GT(categories.size(), 1u);
    db.execute("DELETE FROM tbl_kategorien WHERE ID = ?", {categories.back().id});
    categories.pop_back();
    EXPECT_THAT(statementsOf(db, [&] { openTable(3); }).filter("tbl_artikel"), IsEmpty());
    ASSERT_EQ(screen->findChild<CataloguePanel*>()->group(), PrinterGroup::Counter);
    const std::vector<Article> first = articlesOf(db, categories.front().id);
    ASSERT_FALSE(first.empty());
    press({indexedName("cmdCat1", int(categories.size()) + 1)});
    EXPECT_TRUE(isShown(screen, "cmdArtikel(1)"));
    EXPECT_EQ(textOf(screen, "cmdArtikel(1)"), first.front().name);
}

TEST_F(OrderEntry, EveryKeyIsThereOnASmallScreen)
{
    settings.SetINIValues({{setting::ViewPlusMinus, "1"}, {setting::ZWRVisible, "1"}});
    start();
    screen->window()->resize(800, 600);
    settle();
    for (const char* key : {"cmdMengePlus", "cmdMengeMinus", "cmdTischUmbuchen", "cmdBestellSplitt2", "cmdZwRechnung"})
        EXPECT_TRUE(isShown(screen, key)) << key;
}

TEST_F(OrderEntry, AFullOrderInBothColourSchemes)
{
    for (const char* scheme : {"0", "1"}) {
        settings.SetINIValue(setting::Farbschema, scheme);
        applyAppearance(appearanceOf(settings));
        start();
        digits("2");
        press({"cmdSitz"});
        tap({"Alkoholfrei", "Johannisbeerschorle 0,4 l"});
        db.execute("UPDATE tbl_temp SET tpBestellPrint = tpProdVol");
        press({"btnPic2"});
        snapshot(screen, QString("order-categories-") + scheme);
        digits("12");
        press({"cmdMenge"});
        tap({"Hauptgerichte", "Wiener Schnitzel", "Bratkartoffeln", "übernehmen", "Rinderroulade"});
        snapshot(screen, QString("order-articles-") + scheme);
        press({"cmdBack", "btnPic1"});
        snapshot(screen, QString("tables-") + scheme);
        press({"btnPic5"});
        snapshot(screen, QString("functions-") + scheme);
        press({"cmdTischUebergeben"});
        snapshot(screen, QString("transfer-") + scheme);
        press({"btnPic1"});
    }
    EXPECT_EQ(linesOfOrder(db, 3).size(), 6u);
}

} // namespace
} // namespace morvel
