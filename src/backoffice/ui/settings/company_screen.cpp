#include "backoffice/ui/settings/company_screen.h"

#include "backoffice/ui/settings/company_card.h"
#include "backoffice/ui/settings/settings_pages.h"
#include "core/language.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "widgets/controls.h"
#include "widgets/dialogs/dialogs.h"

#include <QCheckBox>

namespace morvel {

CompanyScreen::CompanyScreen(const Services& services, QWidget* parent)
    : OfficeScreen("of_frmSettFirmendaten", "Firmendaten", parent), services(services),
      company(new CompanyCard(companyScreenForm(), false, " alle")),
      chbKopfsave(named<QCheckBox>("chbKopfsave", "Die markierten Daten für Bonkopfzeile und Berichte übernehmen  "))
{
    chbKopfsave->setChecked(true);
    company->addRow(chbKopfsave);
    body()->addWidget(columnsPage("frameFirmendaten", {{company}}), 1);
    addSaveKey("cmdAddressSave", [this] { save(); });
    setStatus(services.texts.GetLangText(Text::CompanyStatus), {});
}

void CompanyScreen::load()
{
    company->load(services.settings);
}

void CompanyScreen::save()
{
    company->save(services, chbKopfsave->isChecked());
    WriteAuswertung(services, services.texts.GetLangText(Text::AuditCompanySaved));
    inform(this, services.texts.GetLangText(Text::CompanySaved), settingsTitle);
}

} // namespace morvel
