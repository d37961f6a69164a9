#include "backoffice/ui/vat_panel.h"

#include "core/services.h"
#include "core/setting_keys.h"
#include "fiscal/vat.h"
#include "register/order_entry/vat_switch.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"
#include "widgets/dialogs/run_action.h"
#include "widgets/dialogs/wait_window.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/colours.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

namespace morvel {
namespace {

constexpr QSize designSize{620, 0};

constexpr const char* warningText = "WARNUNG!\n\nHaben Sie den Z-Abschlag ausgeführt?\n\nWenn Sie auf 'OK' klicken, "
                                    "wird die Mehrwertsteuer gleich geändert.";

} // namespace

VatPanel::VatPanel(const Services& services, QWidget* host)
    : Overlay("pbUpdate", host), services(services),
      CheckUpdate1(named<QCheckBox>("CheckUpdate1", "Meldung nicht mehr anzeigen"))
{
    setTitle("Umstellung der Mehrwertsteuer");
    findChild<QLabel*>("lblTitle")->setObjectName("lblKundenText");
    setCardSize(designSize);
    QLabel* Label1 =
        makeLabel("Label1", "Vor der Umstellung der Mehrwertsteuer führen Sie UNBEDINGT den Z-Abschlag aus.");
    Label1->setWordWrap(true);
    setFontSize(Label1, 12, QFont::Bold);
    body()->addWidget(Label1);

    const auto addKey = [this](const QString& name, const QString& caption, std::function<void()> operation,
                               bool storesChoice = false) {
        auto* key = new TouchButton(name, caption);
        connect(key, &TouchButton::clicked, this, [this, operation, storesChoice] { change(operation, storesChoice); });
        return key;
    };
    // One key a row: the captions are spaced for a line of their own.
    body()->addWidget(addKey(
        "cmdTaxUpdate1", "    MwSt ändern:             19%  -> 16%        7%  -> 5% ",
        [this] { lowerTaxRates(this->services); }, true));
    body()->addWidget(addKey("cmdTaxUpdate2", "    MwSt ändern:            16%  -> 19%      5%  -> 7%",
                             [this] { whileWaiting(this, [this] { switchVatBack(this->services); }); }));
    for (const auto& [name, percent] : {std::pair{"cmdUpdate11", 5}, {"cmdUpdate12", 7}, {"cmdUpdate13", 19}})
        body()->addWidget(addKey(name,
                                 QString("       Alle Speisen          im Haus auf %1%  umstellen   ").arg(percent),
                                 [this, percent] { setEatInVatOfFood(this->services, percent); }));

    auto* cmdUpdateCansel = new TouchButton("cmdUpdateCansel", "abbrechen", "close");
    connect(cmdUpdateCansel, &TouchButton::clicked, this, [this] {
        runAction(this, [this] { keepClosedIfTicked(); });
        dismiss();
    });
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckUpdate1, 1);
    bottom->addWidget(cmdUpdateCansel);
    body()->addLayout(bottom);
}

void VatPanel::change(const std::function<void()>& operation, bool storesChoice)
{
    if (!confirm(this, warningText, "WARNUNG:", MessageIcon::Error, cautiousAnswer)) {
        if (storesChoice)
            runAction(this, [this] { keepClosedIfTicked(); });
        return;
    }
    const bool done = runAction(this, [&] {
        operation();
        if (storesChoice)
            keepClosedIfTicked();
    });
    if (!done)
        return;
    inform(this, "Mehrwertsteuer erfolgreich umgestellt.\n\nPrüfen Sie bitte die Umstellung in der Artikelverwaltung.",
           {});
    emit changed();
}

void VatPanel::keepClosedIfTicked()
{
    if (CheckUpdate1->isChecked())
        services.settings.SetINIValue(setting::UpdateMassage1, "1");
}

} // namespace morvel
