#pragma once

#include "core/setting_key.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

// The company's name, address and numbers ([FIRMA]), the header text built from them, and where both go.

namespace morvel {

struct Services;

/// An item of the company data that a flag of [FIRMA] CheckData may put into the header text.
enum class CompanyItem { Name, Owner, Street, PostcodeAndTown, Country, Phone, Fax, Email, TaxNumber, VatId, Other };

constexpr int companyFlagCount = 10;
using CompanyFlags = std::array<bool, companyFlagCount>;

/// The two screens give the flags different items from the fifth on, and store different things.
struct CompanyForm {
    std::array<CompanyItem, companyFlagCount> items; ///< of flags 1 to 10
    std::vector<SettingKey> keys;                    ///< the [FIRMA] keys that the form shows, CheckData aside
    bool writesRegisterData = false; ///< the ticked items' ORDER keys, the F_ rows of tbl_config and Stamm_Orte
};

/// The program settings' tab, and the company-data screen.
const CompanyForm& programSettingsCompanyForm();
const CompanyForm& companyScreenForm();

/// [FIRMA] values by key name, as typed.
using CompanyValues = std::map<QString, QString>;

/// A missing or odd flag counts as unticked; the result always has ten.
CompanyFlags parseCompanyFlags(const QString& checkData);
QString joinCompanyFlags(const CompanyFlags& flags);

/// The ticked items in flag order, each on a line of its own after the first; with the first flag unticked the text
/// begins with an empty line.
QString companyHeaderText(const CompanyForm& form, const CompanyValues& values, const CompanyFlags& flags);

/// Stores the values and flags, and, where asked, the header files. Throws when a store fails; what went before
/// it in the same store stays as it was.
void saveCompanyData(const Services& services, const CompanyForm& form, const CompanyValues& values,
                     const CompanyFlags& flags, bool writeHeaderFiles);

/// The three files whose header the text becomes: receipts, cash slips and report prints.
std::vector<QString> headerFiles(const Services& services);

} // namespace morvel
