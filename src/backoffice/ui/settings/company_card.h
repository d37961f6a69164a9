#pragma once

#include "backoffice/settings/company_data.h"
#include "widgets/office/form_card.h"

#include <array>
#include <map>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace morvel {

class Settings;
struct Services;

/// The company's data with the ten boxes that say what goes into the header text, in the form of one of the two
/// screens that edit them.
class CompanyCard : public FormCard {
    Q_OBJECT

public:
    /// With `required` the name, address and tax numbers must be filled in before a save.
    CompanyCard(const CompanyForm& form, bool required, const QString& allCaption, QWidget* parent = nullptr);

    void load(const Settings& settings);

    /// False, with the missing fields marked and the user told, when a required one is empty.
    bool complete();

    /// Stores the data as the form says; throws when a store fails.
    void save(const Services& services, bool writeHeaderFiles);

private:
    CompanyValues values() const;
    CompanyFlags flags() const;

    const CompanyForm& form;
    std::map<QString, QLineEdit*> boxes; ///< by [FIRMA] key
    QPlainTextEdit* txtSonstig = nullptr;
    std::array<QCheckBox*, companyFlagCount> checks{};
    QCheckBox* chbAdressesave;
};

} // namespace morvel
