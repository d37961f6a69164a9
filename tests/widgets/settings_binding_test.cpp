#include "widgets/office/settings_binding.h"

#include "core/failure.h"
#include "core/setting_keys.h"
#include "support/core/core_rig.h"
#include "support/widgets/ui.h"
#include "widgets/controls.h"
#include "widgets/look/colours.h"
#include "widgets/look/marks.h"
#include "widgets/office/form_card.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace morvel {
namespace {

class Binding : public RigTest<CoreRig> {
protected:
    Binding()
    {
        auto* column = new QVBoxLayout(&tab);
        column->addWidget(named<QCheckBox>("chkSaldo"));
        column->addWidget(makeEntryBox("txtStartTisch"));
        column->addWidget(makeEntryBox("txtFooter"));
        column->addWidget(start = named<QComboBox>("cboProgramStart"));
        start->addItem("Tische", 1);
        start->addItem("Theke", 2);
        start->addItem("Außer Haus", 3);
        showScreen(&tab);
        settings().SetINIValues({{setting::SaldoBon, "1"},
                                 {setting::StartTisch, "2"},
                                 {setting::DefaultKundenNr, " Guten Appetit; "},
                                 {setting::ProgramStart, "3"}});
    }

    SettingsBinding bind()
    {
        return SettingsBinding(&tab, {{"chkSaldo", setting::SaldoBon, SettingForm::Switch},
                                      {"txtStartTisch", setting::StartTisch, SettingForm::Number},
                                      {"txtFooter", setting::DefaultKundenNr},
                                      {"cboProgramStart", setting::ProgramStart, SettingForm::Choice}});
    }

    Settings& settings() { return services.settings; }

    QWidget tab;
    QComboBox* start;
};

TEST_F(Binding, FillsTheControlsAndSavesOnlyWhatChangedInOneStep)
{
    SettingsBinding binding = bind();
    binding.fill(settings());
    EXPECT_TRUE(control<QCheckBox>(&tab, "chkSaldo")->isChecked());
    EXPECT_EQ(textOf(&tab, "txtStartTisch"), "2");
    EXPECT_EQ(textOf(&tab, "txtFooter"), " Guten Appetit; ");
    EXPECT_EQ(start->currentText(), "Außer Haus");
    EXPECT_FALSE(binding.hasChanges());

    control<QCheckBox>(&tab, "chkSaldo")->setChecked(false);
    start->setCurrentIndex(0);
    EXPECT_TRUE(binding.hasChanges());
    EXPECT_THAT(*binding.changes(), testing::SizeIs(2)); // the text, with its blanks, is no change
    EXPECT_TRUE(binding.save(settings(), {{setting::StartTheke, "1"}}));
    EXPECT_EQ(settings().GetINIValue(setting::SaldoBon), "0");
    EXPECT_EQ(settings().GetINIValue(setting::ProgramStart), "1");
    EXPECT_EQ(settings().GetINIValue(setting::StartTheke), "1");
    EXPECT_FALSE(binding.hasChanges());
}

TEST_F(Binding, ANumberBoxWithoutAWholeNumberIsMarkedAndNothingIsWritten)
{
    SettingsBinding binding = bind();
    binding.fill(settings());
    control<QCheckBox>(&tab, "chkSaldo")->setChecked(false);
    type(&tab, "txtStartTisch", "zwei");
    EXPECT_FALSE(binding.save(settings()));
    EXPECT_EQ(markOf(findControl(&tab, "txtStartTisch")), colours::wrongValue);
    EXPECT_EQ(textOf(&tab, "lblWhyWrong"), "Geben Sie eine ganze Zahl ein.");
    EXPECT_EQ(settings().GetINIValue(setting::SaldoBon), "1");

    type(&tab, "txtStartTisch", "");
    EXPECT_TRUE(binding.save(settings()));
    EXPECT_EQ(settings().GetINIValue(setting::StartTisch), "");
}

TEST_F(Binding, AControlThatIsMissingOrCannotShowItsSettingIsAProgrammingError)
{
    EXPECT_THROW(SettingsBinding(&tab, {{"txtNone", setting::SaldoBon}}), ProgramError);
    SettingsBinding wrongForm(&tab, {{"cboProgramStart", setting::ProgramStart, SettingForm::Text}});
    EXPECT_THROW(wrongForm.fill(settings()), ProgramError);
}

TEST_F(Binding, AFieldIsMadeWithItsCaptionAndARadioGroupShowsOneValuePerButton)
{
    auto* card = new FormCard("frameTest");
    tab.layout()->addWidget(card);
    SettingsBinding binding;
    auto* saldo = binding.add<QCheckBox>(card, "chkSaldo2", {setting::SaldoBon, "Saldo drucken", SettingForm::Switch});
    QWidget* start = binding.add(card, "optStart",
                                 {setting::ProgramStart, "Start:", SettingForm::Radio, {{1, "Tische"}, {3, "Theke"}}});
    EXPECT_EQ(saldo->text(), "Saldo drucken");
    EXPECT_EQ(control<QLabel>(&tab, "lbloptStart")->text(), "Start:");
    EXPECT_THROW(binding.add<QLineEdit>(card, "chkWrong", {setting::SaldoTalon, "", SettingForm::Switch}),
                 ProgramError);

    binding.fill(settings());
    EXPECT_TRUE(saldo->isChecked());
    EXPECT_TRUE(control<QRadioButton>(start, "optStart(1)")->isChecked());
    setChecked(start, "optStart(0)", true);
    EXPECT_TRUE(binding.save(settings()));
    EXPECT_EQ(settings().GetINIValue(setting::ProgramStart), "1");

    // A value that no button stands for leaves them all off, and is kept until one is chosen.
    settings().SetINIValue(setting::ProgramStart, "7");
    binding.fill(settings());
    EXPECT_FALSE(control<QRadioButton>(start, "optStart(0)")->isChecked());
    EXPECT_FALSE(control<QRadioButton>(start, "optStart(1)")->isChecked());
    EXPECT_FALSE(binding.hasChanges());
}

TEST_F(Binding, AControlIsEnabledWhileItsSwitchIsOn)
{
    auto* login = makeEntryBox("txtLogin");
    auto* single = control<QCheckBox>(&tab, "chkSaldo");
    single->setChecked(false);
    enableWhileOn(login, single);
    EXPECT_FALSE(login->isEnabled());
    single->setChecked(true);
    EXPECT_TRUE(login->isEnabled());
    delete login;
}

} // namespace
} // namespace morvel
