#include "core/records/payment_methods.h"
#include "support/app/app_rig.h"

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A till without a keyboard: every text is tapped on the program's own keys.
class TouchSetup : public RigTest<AppRig> {
protected:
    void SetUp() override { showScreen(window(), {800, 600}); }

    void tap(std::initializer_list<const char*> keys)
    {
        for (const char* key : keys)
            click(window(), key);
    }

    void fill(const QString& box, const QString& text)
    {
        setChecked(window(), "cmdTastatur", true);
        if (isShown(window(), "frameTastatur"))
            click(keyboard(), "cmdCancel"); // it may lie over this box
        click(window(), box);
        click(keyboard(), "cmdClear");
        for (const QChar character : text) {
            setChecked(keyboard(), "chbShif", character.isUpper());
            if (character == ' ')
                click(keyboard(), "cmdSpace");
            else
                clickText(keyboard(), character);
        }
        const QWidget* filled = findControl(window(), box);
        const QRect area(filled->mapTo(keyboard()->parentWidget(), QPoint()), filled->size());
        EXPECT_FALSE(keyboard()->geometry().intersects(area)) << "the keyboard covers " << box.toStdString();
    }

    QWidget* keyboard() { return findControl(window(), "frameTastatur"); }

    void chooseFirstPassword()
    {
        app->start();
        fill("txtNewPass", "Wirt!1");
        snapshot(window(), "touch-first-password");
        fill("txtRepeatPass", "Wirt!1");
        tap({"cmdEnter"});
        ASSERT_EQ(currentScreen(), "of_mdiMain");
    }
};

TEST_F(TouchSetup, WhatIsEnteredInAnEmptyFolderIsOfferedByTheRegister)
{
    chooseFirstPassword();

    chooseMenu("mnuArtikelverwaltung");
    fill("txtWGName", "Suppen");
    tap({"imgSaveGW"});
    fill("txtArtName", "Brühe & Brot");
    fill("txtPrice", "6,40");
    snapshot(window(), "touch-catalogue");
    tap({"cmdSave"});

    chooseMenu("mnuZutaten");
    fill("txtZutName", "Speck");
    fill("txtZutPreis1", "1,50");
    snapshot(window(), "touch-ingredients");
    tap({"cmdZutatenSave"});

    chooseMenu("mnuHappyHour");
    clickRow(window(), "TvwBestell", "Suppen");
    tap({"chWoche(2)", "chbHHPreis"});
    choose(window(), "ComboVon(2)", "11:00");
    choose(window(), "ComboBis(2)", "14:00");
    fill("txtHHRabatt", "25");
    tap({"cmdHHSave"});

    chooseMenu("mnuPersonal");
    fill("txtPersonalName", "Nora Neu");
    fill("txtPersonalLogin", "Nora");
    fill("txtPersonalPass", "Nö9");
    snapshot(window(), "touch-staff");
    tap({"cmdPersonalSave"});
    EXPECT_THAT(dialogs.takePrompts(), IsEmpty());

    chooseMenu("mnuAbmelden");
    fill("txtPass", "Nö9");
    snapshot(window(), "touch-login");
    dialogs.answer("Abbrechen"); // the reminder to enter the register's serial number
    tap({"cmdEnter"});
    EXPECT_EQ(textOf(window(), "lblBediener"), "Bediener: Nora");
    tap({"lblSTische(0)", "btnPic2"});
    clickText(window(), "Suppen");
    snapshot(window(), "touch-register");
    tap({"cmdArtikel(1)"});
    EXPECT_THAT(rowsOf(window(), "LvWare"), ElementsAre("|||Brühe & Brot|1|4,80"));
    tap({"cmdArtikelEdit", "cmdZutaten(0)", "cmdZutatenPreis(0)", "cmdExit"});
    EXPECT_THAT(rowsOf(window(), "LvWare"), ElementsAre("|||Brühe & Brot|1|6,30", "|||Speck||"));
}

TEST_F(TouchSetup, TheKeyboardAlsoFillsTextAreasListsAndDialogsAndStaysAwayWhileOff)
{
    chooseFirstPassword();
    chooseMenu("mnuZahlungen");
    tap({"cmdZahlNeu", "txtHiddenZahlName"});
    EXPECT_FALSE(isShown(window(), "frameTastatur"));
    fill("txtHiddenZahlName", "Scheckk");
    tap({"cmdBack2"});
    fill("ComboZTyp", "Unbar");
    fill("txtZahlComment", "danke");
    tap({"cmdZahlSave"});
    EXPECT_FALSE(isShown(window(), "frameTastatur"));
    const PaymentMethod method = findPaymentMethodByName(db(), "Scheck").value();
    EXPECT_EQ(method.type + '|' + method.remark, "Unbar|danke");

    chooseMenu("mnuDatenbank");
    tap({"optODBC"});
    fill("txtDBUser", "kasse_1");
    snapshot(window(), "touch-database");
    EXPECT_EQ(textOf(window(), "txtDBUser"), "kasse_1");
}

} // namespace
} // namespace morvel
