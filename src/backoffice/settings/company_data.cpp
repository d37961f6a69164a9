#include "backoffice/settings/company_data.h"

#include "backoffice/settings/period_master_data.h"
#include "core/db/transaction.h"
#include "core/files.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "printing/printer_text.h"

namespace morvel {
namespace {

using enum CompanyItem;

constexpr const char* reportHeaderFile = "data/allbeleg_header.ini";

QString valueOf(const CompanyValues& values, const SettingKey& key)
{
    const auto found = values.find(key.key);
    return found == values.end() ? QString() : found->second;
}

QString itemText(const CompanyValues& values, CompanyItem item)
{
    namespace firma = setting::firma;
    switch (item) {
    case Name: return valueOf(values, firma::Firma);
    case Owner: return valueOf(values, firma::Inhaber);
    case Street: return valueOf(values, firma::Strasse);
    case PostcodeAndTown: return valueOf(values, firma::PLZ) + u' ' + valueOf(values, firma::Ort);
    case Country: return valueOf(values, firma::Land);
    case Phone: return valueOf(values, firma::Telefon);
    case Fax: return valueOf(values, firma::Fax);
    case Email: return valueOf(values, firma::Email);
    case TaxNumber: return valueOf(values, firma::Steuernr);
    case VatId: return valueOf(values, firma::UstId);
    case Other: {
        QString text = valueOf(values, firma::Sonstig);
        return text.replace("\r\n", "\n").replace(u'\n', "\r\n");
    }
    }
    return {};
}

/// The A4 invoice's copy of an item: [ORDER] keys and the [FIRMA] keys they take.
std::vector<std::pair<SettingKey, SettingKey>> orderKeysOf(CompanyItem item)
{
    namespace firma = setting::firma;
    namespace order = setting::order;
    switch (item) {
    case Name: return {{order::Firma, firma::Firma}};
    case Owner: return {{order::Inhaber, firma::Inhaber}};
    case Street: return {{order::Strasse, firma::Strasse}};
    case PostcodeAndTown: return {{order::PLZ, firma::PLZ}, {order::Ort, firma::Ort}};
    case Country: return {{order::Land, firma::Land}};
    case Phone: return {{order::Telefon, firma::Telefon}};
    case Fax: return {{order::Fax, firma::Fax}};
    case Email: return {{order::Email, firma::Email}};
    case TaxNumber: return {{order::Steuernr, firma::Steuernr}};
    case VatId: return {{order::UstId, firma::UstId}};
    case Other: return {};
    }
    return {};
}

void writeRegisterData(const Services& services, const CompanyValues& values)
{
    namespace firma = setting::firma;
    const std::pair<const char*, SettingKey> rows[] = {
        {"F_NAME", firma::Firma}, {"F_STRASSE", firma::Strasse}, {"F_PLZ", firma::PLZ},     {"F_ORT", firma::Ort},
        {"F_LAND", firma::Land},  {"F_STNR", firma::Steuernr},   {"F_USTID", firma::UstId},
    };
    for (const auto& [row, key] : rows)
        services.db.update("tbl_config", {{"Value", valueOf(values, key)}}, "Setting = ?", {QString(row)});
    replaceOpenPeriodLocation(services.db, services.session.strKassenID,
                              {.name = valueOf(values, firma::Firma),
                               .street = valueOf(values, firma::Strasse),
                               .postcode = valueOf(values, firma::PLZ),
                               .town = valueOf(values, firma::Ort),
                               .country = valueOf(values, firma::Land),
                               .vatId = valueOf(values, firma::UstId)});
}

} // namespace

const CompanyForm& programSettingsCompanyForm()
{
    namespace firma = setting::firma;
    static const CompanyForm form{{Name, Owner, Street, PostcodeAndTown, Country, Phone, Fax, Email, TaxNumber, VatId},
                                  {firma::Firma, firma::Inhaber, firma::Strasse, firma::PLZ, firma::Ort, firma::Land,
                                   firma::Telefon, firma::Fax, firma::Email, firma::UstId, firma::Steuernr},
                                  true};
    return form;
}

const CompanyForm& companyScreenForm()
{
    namespace firma = setting::firma;
    static const CompanyForm form{{Name, Owner, Street, PostcodeAndTown, Phone, Fax, Email, VatId, TaxNumber, Other},
                                  {firma::Firma, firma::Inhaber, firma::Strasse, firma::PLZ, firma::Ort, firma::Telefon,
                                   firma::Fax, firma::Email, firma::UstId, firma::Steuernr, firma::Sonstig},
                                  false};
    return form;
}

CompanyFlags parseCompanyFlags(const QString& checkData)
{
    CompanyFlags flags{};
    const QStringList parts = checkData.split(u'|');
    for (int flag = 0; flag < companyFlagCount && flag < parts.size(); ++flag)
        flags[flag] = parts[flag].trimmed() == "1";
    return flags;
}

QString joinCompanyFlags(const CompanyFlags& flags)
{
    QStringList parts;
    for (const bool ticked : flags)
        parts << (ticked ? "1" : "0");
    return parts.join(u'|');
}

QString companyHeaderText(const CompanyForm& form, const CompanyValues& values, const CompanyFlags& flags)
{
    QString text = flags[0] ? itemText(values, form.items[0]) : QString();
    for (int flag = 1; flag < companyFlagCount; ++flag)
        if (flags[flag])
            text += "\r\n" + itemText(values, form.items[flag]);
    return withoutTrailingBlanks(withoutLeadingBlanks(text));
}

std::vector<QString> headerFiles(const Services& services)
{
    return {services.settings.GetINIValue(setting::BonHeaderFile),
            services.settings.GetINIValue(setting::BBelegHeaderFile), reportHeaderFile};
}

void saveCompanyData(const Services& services, const CompanyForm& form, const CompanyValues& values,
                     const CompanyFlags& flags, bool writeHeaderFiles)
{
    requireRight(services, Right::Settings);
    Settings::Changes changes;
    for (const SettingKey& key : form.keys)
        changes.emplace_back(key, valueOf(values, key));
    changes.emplace_back(setting::firma::CheckData, joinCompanyFlags(flags));
    if (form.writesRegisterData)
        for (int flag = 0; flag < companyFlagCount; ++flag)
            if (flags[flag])
                for (const auto& [order, firma] : orderKeysOf(form.items[flag]))
                    changes.emplace_back(order, valueOf(values, firma));

    Transaction transaction(services.db);
    if (form.writesRegisterData)
        writeRegisterData(services, values);
    services.settings.SetINIValues(changes);
    if (writeHeaderFiles) {
        const QString header = companyHeaderText(form, values, flags);
        for (const QString& file : headerFiles(services))
            services.folder.writeAppFile(file, header);
    }
    transaction.commit();
}

} // namespace morvel
