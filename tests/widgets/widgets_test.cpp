#include "core/failure.h"
#include "core/files.h"
#include "core/language.h"
#include "core/setting_keys.h"
#include "core/settings.h"
#include "support/core/test_failures.h"
#include "support/widgets/ui.h"
#include "widgets/controls.h"
#include "widgets/dialogs/message_box.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/input/keypad.h"
#include "widgets/keys/key_grid.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/appearance.h"
#include "widgets/look/colours.h"
#include "widgets/look/fitted_text.h"
#include "widgets/look/hyphenation.h"
#include "widgets/look/marks.h"
#include "widgets/translate_form.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

#include <set>

namespace morvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public testing::Test {
protected:
    Widgets()
    {
        dialogs.attachTo(&screen);
        auto* column = new QVBoxLayout(&screen);
        column->addWidget(box);
        column->addWidget(key);
        showScreen(&screen);
    }

    PresetDialogs dialogs;
    QWidget screen;
    QLineEdit* box = named<QLineEdit>("txtAmount");
    TouchButton* key = new TouchButton("cmdBook", "buchen");
};

TEST(Colours, NumbersAreBlueGreenRedAndTextStaysReadable)
{
    EXPECT_EQ(colourFromNumber(12632319), QColor(255, 192, 192));
    EXPECT_EQ(colourNumber(QColor(0, 128, 255)), 16744448);
    EXPECT_EQ(readableOn(colours::darkGrey, colours::black), colours::white);
    EXPECT_EQ(readableOn(Qt::yellow, colours::white), colours::black);
    EXPECT_EQ(readableOn(colours::white, colours::danger), colours::danger);
}

TEST(Colours, FadedTextStaysLegibleAndTheDarkSchemeIsDarkBehindTheViews)
{
    const QTemporaryDir folder;
    Settings settings(folder.filePath("config.ini"));
    for (const char* scheme : {"0", "1"}) {
        settings.SetINIValues({{setting::Farbschema, scheme}, {setting::Background, "12632256"}});
        const Appearance look = appearanceOf(settings);
        const QPalette palette = look.palette();
        for (const auto& [role, paper] : {std::pair(QPalette::PlaceholderText, QPalette::Base),
                                          {QPalette::Text, QPalette::Window},
                                          {QPalette::ButtonText, QPalette::Window}}) {
            const QPalette::ColorGroup group =
                role == QPalette::PlaceholderText ? QPalette::Active : QPalette::Disabled;
            EXPECT_GE(contrastOf(palette.color(group, role), palette.color(paper)), textContrast) << scheme << role;
        }
        EXPECT_EQ(look.dark, contrastOf(look.varBackground, colours::white) >= textContrast) << scheme;
    }
    EXPECT_GE(contrastOf(fadedText(colours::white, colours::confirm, 0.55), colours::confirm), textContrast);
}

TEST(Captions, ShrinkOrBreakToFitTheirKey)
{
    const QFont font("Liberation Sans", 14);
    for (const char* caption : {"Ok", "Zwischenrechnung", "Wiener Schnitzel mit Bratkartoffeln und Preiselbeeren",
                                "Donaudampfschifffahrtskapitänsteller"}) {
        const QSize taken = FittedText().fit(caption, font, {70, 44});
        EXPECT_TRUE(taken.width() <= 70 && taken.height() <= 44) << caption;
    }
}

TEST(Captions, LandOnTheSamePixelsAsDrawTextsAndFollowTheirBox)
{
    // A caption is laid out once and drawn from its lines: it must stay where drawText puts it, in fonts with and
    // without leading, on wrapped lines, for each alignment, and in boxes of other widths than the one it was fitted
    // to.
    const Qt::Alignment alignments[] = {Qt::AlignCenter, Qt::AlignLeft | Qt::AlignVCenter,
                                        Qt::AlignRight | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignTop,
                                        Qt::AlignHCenter | Qt::AlignBottom};
    int compared = 0;
    for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
        const QFont font(family, 13);
        for (const QString caption : {"Tische", "Obatzda mit Brezel", "Zwischen-\nrechnung", "25,80"}) {
            for (const Qt::Alignment alignment : alignments) {
                FittedText fitted;
                fitted.fit(caption, font, {150, 60});
                if (fitted.pixelSize() != QFontInfo(font).pixelSize())
                    continue; // shrunk or divided, the text differs from the caption
                QFont shown = font;
                shown.setPixelSize(fitted.pixelSize());
                for (const int width : {150, 95, 150, 70}) {
                    const QRect area(3, 4, width, 60);
                    QImage expected(170, 70, QImage::Format_ARGB32_Premultiplied);
                    expected.fill(Qt::white);
                    QImage painted = expected;
                    QPainter reference(&expected);
                    reference.setFont(shown);
                    reference.drawText(area, int(alignment) | Qt::TextWordWrap | Qt::TextDontClip, caption);
                    reference.end();
                    QPainter ours(&painted);
                    fitted.paint(ours, area, alignment);
                    ours.end();
                    EXPECT_EQ(painted, expected) << family << ' ' << caption.toStdString() << ' ' << width;
                    ++compared;
                }
            }
        }
    }
    EXPECT_GE(compared, 120);
}

TEST(Captions, DivideLongWordsWhereTheirPartsMeet)
{
    // The German patterns find where a compound's parts meet even before a vowel, and leave a word whole rather
    // than divide it wrongly.
    for (const QString divided : {"Zwiebelrost-braten", "Jäger-schnitzel", "Schweins-haxe", "Rinder-roulade",
                                  "Curry-wurst", "Räucher-forelle", "KÄSE-SPÄTZLE", "Apfel-essig", "Rinder-eintopf",
                                  "Wein-essig", "Schwarz-wälder", "-Erdbeereis", "-Radler", "-1.234.567,89"}) {
        EXPECT_EQ(hyphenPlace(QString(divided).remove('-')), divided.indexOf('-')) << divided.toStdString();
    }
}

TEST(Icons, AreAllValidDrawings)
{
    const QFileInfoList files = QDir(":/icons").entryInfoList();
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files)
        EXPECT_TRUE(QSvgRenderer(file.filePath()).isValid()) << qPrintable(file.fileName());
}

TEST_F(Widgets, AFailedActionShowsItsMessageAndTheNextOneRuns)
{
    EXPECT_FALSE(runAction(key, [] { throw Failure("Der Tisch ist besetzt."); }));
    // A fault of the program is logged, fails a test, and shows the operator only the general message.
    for (const auto& fault : std::vector<std::function<void()>>{[] { throw std::out_of_range("index 7"); },
                                                                [] { throw ProgramError("no column Preis"); }}) {
        const std::vector<std::string> failures = failuresOf([&] { EXPECT_FALSE(runAction(key, fault)); });
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_THAT(failures[0], HasSubstr("morvel.ui"));
        EXPECT_THAT(dialogs.last().prompt.toStdString(), HasSubstr("nicht ausgeführt"));
        EXPECT_THAT(dialogs.last().prompt.toStdString(), testing::Not(HasSubstr("index")));
    }
    EXPECT_THAT(failuresOf([&] { runAction(key, [] { throw std::out_of_range("index 7"); }); })[0],
                HasSubstr("std::out_of_range"));
    EXPECT_EQ(dialogs.shown().at(0).prompt, "Der Tisch ist besetzt.");
    EXPECT_TRUE(runAction(key, [] {}));
}

TEST_F(Widgets, ASecondTapIsDroppedWhileActionsMayNest)
{
    int booked = 0;
    int nested = 0;
    QObject::connect(key, &TouchButton::clicked, [&] {
        runAction(&screen, [&] {
            if (++booked == 1)
                click(key);
            runAction(&screen, [&] { ++nested; });
        });
    });
    click(key);
    EXPECT_EQ(booked, 1);
    click(key);
    EXPECT_EQ(booked, 2);
    EXPECT_EQ(nested, 2);
}

TEST_F(Widgets, AKeyShowsItsPressAndItsReleaseOnTheScreen)
{
    const QImage atRest = key->grab().toImage();
    int pressed = 0;
    QObject::connect(key, &TouchButton::pressed, [&] { ++pressed; });
    QTest::mousePress(key, Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(key->isDown());
    EXPECT_TRUE(showsAsPaintedAnew(key)) << "the pressed face, once the event loop has turned";
    EXPECT_NE(key->grab().toImage(), atRest);
    // A click that asks a question turns the event loop; the key is released on the screen by then.
    bool releasedWhenClicked = false;
    QObject::connect(key, &TouchButton::clicked,
                     [&] { releasedWhenClicked = showsAsPaintedAnew(key) && key->grab().toImage() == atRest; });
    QTest::mouseRelease(key, Qt::LeftButton);
    EXPECT_TRUE(releasedWhenClicked);
    EXPECT_TRUE(showsAsPaintedAnew(key));
    EXPECT_EQ(key->grab().toImage(), atRest);
}

TEST_F(Widgets, AMarkStaysUntilTheUserTurnsToTheBox)
{
    const QColor ordinary = box->palette().color(QPalette::Base);
    markMissing(box);
    markWrong(box);
    box->setFocus();
    EXPECT_EQ(box->palette().color(QPalette::Base), colours::wrongValue);
    typeKeys(&screen, "ä");
    EXPECT_EQ(box->palette().color(QPalette::Base), ordinary);
    EXPECT_EQ(box->text(), "ä");
}

TEST_F(Widgets, AnOverlayKeepsTapsAndKeysFromTheScreenBelow)
{
    box->setFocus();
    auto* overlay = new Overlay("frmPreis", &screen);
    overlay->setTitle("Freie Preisangabe");
    overlay->addCloseKey("imgCancel");
    auto* entry = named<QLineEdit>("txtCalculator");
    auto* pad = new Keypad(digitRows("cmd", {{{"cmd0", "0", {}, 2}, {"cmdBack", {}, KeypadKey::Kind::Backspace}}}));
    pad->setTarget(entry);
    overlay->body()->addWidget(entry);
    overlay->body()->addWidget(pad);
    overlay->open();

    EXPECT_THROW(click(key), std::runtime_error);
    for (const char* name : {"cmd7", "cmd0", "cmd3", "cmdBack"})
        click(&screen, name);
    pressKey(&screen, Qt::Key_Tab);
    pressKey(&screen, Qt::Key_Tab);
    EXPECT_EQ(entry->text(), "70");
    EXPECT_EQ(screen.focusWidget(), entry);
    snapshot(&screen, "overlay");

    pressKey(&screen, Qt::Key_Escape);
    EXPECT_TRUE(overlay->isHidden());
    EXPECT_EQ(screen.focusWidget(), box);
}

TEST_F(Widgets, AnOverlaysTypeGrowsWithTheScreenAsTheOfficesDoes)
{
    auto* overlay = new Overlay("frmEndMessage", &screen);
    auto* text = makeLabel("lblText", "Wollen Sie das Programm beenden?");
    overlay->body()->addWidget(text);
    overlay->open();
    const int ordinary = QApplication::font().pointSize();
    for (const auto& [width, points] : {std::pair{800, ordinary}, {1024, ordinary}, {1920, qRound(ordinary * 1.25)}}) {
        screen.resize(width, 600);
        QApplication::processEvents();
        EXPECT_EQ(text->font().pointSize(), points) << width;
    }
}

TEST_F(Widgets, ATapOnAnOverlayLeavesFocusAndSelectionInItsBox)
{
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    auto* overlay = new Overlay("pbAdminErr", &screen);
    auto* entry = named<QLineEdit>("txtAdminPass", "1234");
    auto* pad = new Keypad(digitRows("cmd", {}));
    pad->setTarget(entry);
    overlay->body()->addWidget(entry);
    overlay->body()->addWidget(pad);
    overlay->open();
    entry->setFocus();
    entry->selectAll();

    click(&screen, "cmd7");
    typeKeys(&screen, "5");
    EXPECT_EQ(entry->text(), "75");

    overlay->dismiss();
    overlay->open();
    EXPECT_EQ(screen.focusWidget(), overlay);
}

TEST_F(Widgets, AnOverlayKeepsShortcutsFromTheMenusBelow)
{
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    int opened = 0;
    new QShortcut(Qt::ALT | Qt::Key_P, &screen, [&] { ++opened; });
    auto* overlay = new Overlay("frmEndMessage", &screen);
    auto* entry = named<QLineEdit>("txtFolder");
    overlay->body()->addWidget(entry);
    overlay->open();
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(opened, 0);

    overlay->dismiss();
    QTest::keyClick(box, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(opened, 1);
}

TEST_F(Widgets, WhatAnOverlaysCardHidesIsNotPaintedAndShowsAgainWhenItCloses)
{
    const auto overlayWithCard = [&](QSize size) {
        auto* overlay = new Overlay("frmBeilage", &screen);
        overlay->body()->addWidget(new TouchButton("cmdOK", "OK"), 1);
        overlay->setCardSize(size);
        overlay->open();
        return std::unique_ptr<Overlay>(overlay);
    };
    const QImage alone = shownPixels(&screen);
    const QImage withSmallCard = shownPixels(overlayWithCard({300, 200})->parentWidget());

    const std::unique_ptr<Overlay> overlay = overlayWithCard({900, 700});
    ASSERT_TRUE(showsAsPaintedAnew(&screen));
    PaintWatch below(key);
    findControl(overlay.get(), "cmdOK")->repaint();
    EXPECT_TRUE(below.take().isEmpty());
    overlay->setCardSize({300, 200}); // what the card no longer hides is dimmed again
    EXPECT_EQ(shownPixels(&screen), withSmallCard);

    overlay->dismiss();
    EXPECT_EQ(shownPixels(&screen), alone);
}

TEST_F(Widgets, AKeyGridFillsItsRoomAndReportsTheIndex)
{
    auto* grid = new KeyGrid("cmdCat1", 2, 2);
    screen.layout()->addWidget(grid);
    grid->setGrid(3, 8);
    std::vector<int> clicked;
    QObject::connect(grid, &KeyGrid::keyClicked, [&](int index) { clicked.push_back(index); });
    click(&screen, "cmdCat1(23)");
    EXPECT_THAT(clicked, ElementsAre(23));
    EXPECT_EQ(grid->key(23)->geometry().bottomRight(), grid->rect().bottomRight());
}

TEST_F(Widgets, AKeyGridShowsItsCaptionsAtOneSizeUnlessThatIsBelowItsFloor)
{
    auto* grid = new KeyGrid("cmdArt", 4, 1);
    screen.layout()->addWidget(grid);
    grid->setFont(QFont("Liberation Sans", 16));
    screen.resize(300, 200);
    grid->showCaptions({"Tee", "Zwiebelrostbraten", "Currywurst mit Pommes", "Kaiserschmarrn"}, 4);
    const auto sizesWith = [&](int floor) {
        grid->setEvenCaptions(floor);
        settle();
        std::set<int> sizes;
        for (int index = 0; index < 4; ++index) {
            grid->key(index)->grab();
            sizes.insert(grid->key(index)->captionPixels());
        }
        return sizes;
    };
    const std::set<int> shared = sizesWith(12);
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_GE(*shared.begin(), 12);
    // A shared size below the floor would make every caption small: then each key shows its own, a short one large.
    const std::set<int> own = sizesWith(*shared.begin() + 1);
    EXPECT_GT(own.size(), 1u);
    EXPECT_GT(*own.rbegin(), *shared.begin());
}

TEST_F(Widgets, TheLanguageFileReplacesOnlyTheCaptionsItHas)
{
    const QTemporaryDir folder;
    replaceFile(folder.filePath("custom.lng"), "[frmTest]\ncmdBook=book\ncmdOther=\ntxtAmount=1\n");
    screen.setObjectName("frmTest");
    const auto* other = new TouchButton("cmdOther", "weiter", &screen);
    TranslateForm(&screen, Language(folder.filePath("custom.lng")));
    EXPECT_EQ((QStringList{key->text(), other->text(), box->text()}), (QStringList{"book", "weiter", ""}));
}

TEST(MessageBoxes, GiveTheNumberOfTheButtonAndIgnoreEscape)
{
    QWidget screen;
    showScreen(&screen);
    const auto answerWith = [&](const std::function<void(QWidget*)>& input) {
        QTimer::singleShot(0, &screen, [&] { input(findControl(&screen, "frmMsgBox")); });
        return MsgCstm(&screen, "Storno-Bon drucken?", "Storno", MessageIcon::Question, 9, {"ja", "nein", "später"});
    };
    EXPECT_EQ(answerWith([](QWidget* box) {
                  snapshot(box, "message");
                  pressKey(box, Qt::Key_Escape);
                  clickText(box, "nein");
              }),
              2);
    EXPECT_EQ(answerWith([](QWidget* box) { pressKey(box, Qt::Key_Return); }), 3);
}

TEST(MessageBoxes, GrowWithTheScreenAsTheOfficeDoes)
{
    QWidget screen;
    const auto measured = [&](int width) {
        screen.resize(width, 700);
        const MessageBox box({.prompt = "Wollen Sie das Programm beenden?", .buttons = {"ja", "nein"}}, &screen);
        return std::pair(box.font().pointSize(), box.width());
    };
    const auto [points, width] = measured(1024);
    const auto [grownPoints, grownWidth] = measured(1920);
    EXPECT_EQ(measured(800), measured(1024));
    EXPECT_EQ(grownPoints, qRound(points * 1.25));
    EXPECT_GE(grownWidth, qRound(width * 1.25) - 1);
}

} // namespace
} // namespace morvel
