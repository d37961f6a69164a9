#include "backoffice/settings/program_settings.h"

#include "backoffice/settings/register_number.h"
#include "core/db/config_table.h"
#include "core/db/transaction.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"

namespace morvel {
namespace {

constexpr int mostCategoryKeys = 24;
constexpr int smallestFont = 6;
constexpr int largestFont = 40;

std::optional<int> wholeNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool whole = !trimmed.isEmpty() && trimmed.size() <= 6;
    for (const QChar digit : trimmed)
        whole = whole && digit.unicode() >= '0' && digit.unicode() <= '9';
    return whole ? std::optional(trimmed.toInt()) : std::nullopt;
}

} // namespace

AppearanceCheck checkAppearanceInput(const AppearanceInput& input)
{
    AppearanceCheck check;
    const auto require = [&](const QString& box, const QString& text, int lowest, int highest) {
        const std::optional<int> number = wholeNumber(text);
        if (!number || *number < lowest || *number > highest)
            check.wrongBoxes.push_back(box);
        return number.value_or(0);
    };
    const int columns = require("txtWGTasteWidth", input.categoryColumns, 1, mostCategoryKeys);
    const int rows = require("txtWGTasteHeight", input.categoryRows, 1, mostCategoryKeys);
    require("txtArtTasteWidth", input.articleColumns, 1, 99);
    require("txtArtTasteHeight", input.articleRows, 1, 99);
    require("txtFontTaste", input.keyFont, smallestFont, largestFont);
    require("txtFontListe", input.listFont, smallestFont, largestFont);
    require("txtFontForm", input.formFont, smallestFont, largestFont);
    if (!check.passed()) {
        check.message = "Korrigieren Sie Ihre Daten!";
    } else if (columns * rows > mostCategoryKeys) {
        check.wrongBoxes = {"txtWGTasteWidth", "txtWGTasteHeight"};
        check.message = "Korrigieren Sie die Anzahl von Warengruppen!";
    }
    return check;
}

int openOrdersOfAllRegisters(Database& db)
{
    return int(db.value("SELECT COUNT(*) FROM tbl_tische WHERE BonNr <> 0 AND aktive = 1").integer());
}

void saveRegisterData(const Services& services, const RegisterDataInput& input)
{
    requireRight(services, Right::Settings);
    Transaction transaction(services.db);
    moveRegisterNumberClaim(services, input.number);
    replaceOpenPeriodRegister(services.db, input.number, input.master);
    setConfigValue(services.db, config_row::taxonomy, input.taxonomyVersion);
    services.settings.SetINIValues({{setting::KassenID, input.number},
                                    {setting::Currency, input.currency},
                                    {setting::smCurrency, input.master.currencyCode},
                                    {setting::TAXONOMIE_VERSION, input.taxonomyVersion},
                                    {setting::KASSENSERIENNUMMER, input.master.serial}});
    transaction.commit();
    applyRegisterNumber(services, input.number);
}

} // namespace morvel
