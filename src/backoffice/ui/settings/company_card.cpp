#include "backoffice/ui/settings/company_card.h"

#include "core/setting_keys.h"
#include "core/settings.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace morvel {
namespace {

using enum CompanyItem;

constexpr int otherLines = 3;
constexpr int longestOther = 500;

struct ItemRow {
    CompanyItem item;
    const char* label;        ///< in the program settings
    const char* companyLabel; ///< on the company-data screen
    std::vector<SettingKey> keys;
    const char* hint = nullptr;
};

const std::vector<ItemRow>& itemRows()
{
    namespace firma = setting::firma;
    static const std::vector<ItemRow> rows = {
        {Name, "Firma:", "Firma:", {firma::Firma}},
        {Owner, "Inhaber:", "Inhaber:", {firma::Inhaber}},
        {Street, "Straße:", "Strasse:", {firma::Strasse}},
        {PostcodeAndTown, "PLZ/Ort:", "PLZ/Ort:", {firma::PLZ, firma::Ort}},
        {Country, "Land:", "Land:", {firma::Land}, "Deutschland - DEU"},
        {Phone, "Telefon:", "Telefon:", {firma::Telefon}},
        {Fax, "Fax:", "Fax:", {firma::Fax}},
        {Email, "E-Mail:", "E-Mail:", {firma::Email}},
        {VatId, "USTID:", "USt.-IdNr.:", {firma::UstId}, "z.B. DE444444444"},
        {TaxNumber, "Steuernummer:", "Steuernr.:", {firma::Steuernr}, "z.B. 111/222/33333"},
        {Other, "Sonstiges:", "Sonstiges:", {firma::Sonstig}},
    };
    return rows;
}

QString boxName(const SettingKey& key)
{
    return key.key == QString("UstId") ? QString("txtUStID") : QString("txt") + key.key;
}

bool isRequired(CompanyItem item)
{
    return item != Owner && item != Phone && item != Fax && item != Email && item != Other;
}

} // namespace

CompanyCard::CompanyCard(const CompanyForm& form, bool required, const QString& allCaption, QWidget* parent)
    : FormCard("frameFirma", "Firmendaten", parent), form(form),
      chbAdressesave(named<QCheckBox>("chbAdressesave", allCaption))
{
    const bool programForm = form.writesRegisterData;
    for (int number = 1; number <= companyFlagCount; ++number) {
        const CompanyItem item = form.items[number - 1];
        const ItemRow& row = *std::find_if(itemRows().begin(), itemRows().end(),
                                           [item](const ItemRow& candidate) { return candidate.item == item; });
        QCheckBox* check = checks[number - 1] = named<QCheckBox>(QString("Check%1").arg(number));
        check->setToolTip("in die Bonkopfzeile übernehmen");
        const QString label = programForm ? row.label : row.companyLabel;
        const bool mustFill = required && isRequired(row.item);
        if (row.item == Other) {
            txtSonstig = addField(label, makeTextArea("txtSonstig", otherLines, longestOther), check);
            continue;
        }
        std::vector<QLineEdit*> rowBoxes;
        for (const SettingKey& key : row.keys) {
            QLineEdit* box = makeEntryBox(boxName(key));
            if (row.hint)
                box->setPlaceholderText(row.hint);
            boxes[key.key] = box;
            rowBoxes.push_back(box);
        }
        if (rowBoxes.size() == 1) {
            if (mustFill)
                addRequiredField(label.chopped(1), rowBoxes[0], check);
            else
                addField(label, rowBoxes[0], check);
            continue;
        }
        auto* both = named<QWidget>("pbPLZOrt");
        auto* line = new QHBoxLayout(both);
        line->setContentsMargins(0, 0, 0, 0);
        rowBoxes[0]->setMaximumWidth(90);
        line->addWidget(rowBoxes[0]);
        line->addWidget(rowBoxes[1], 1);
        addField(mustFill ? label.chopped(1) + " *" : label, both, check);
        if (mustFill) {
            markRequired(rowBoxes[0]);
            markRequired(rowBoxes[1]);
        }
    }
    addRow(chbAdressesave);
    if (programForm)
        addNote("lblKopfzeile", "Die markierten Daten für Bonkopfzeile und Berichte übernehmen");
    connect(chbAdressesave, &QCheckBox::clicked, this, [this](bool all) {
        for (QCheckBox* check : checks)
            check->setChecked(all);
    });
}

void CompanyCard::load(const Settings& settings)
{
    clearMarks();
    for (const SettingKey& key : form.keys) {
        if (const auto box = boxes.find(key.key); box != boxes.end())
            box->second->setText(settings.GetINIValue(key));
    }
    if (const auto country = boxes.find("Land"); country != boxes.end() && country->second->text().isEmpty())
        country->second->setText("DEU");
    if (txtSonstig)
        txtSonstig->setPlainText(settings.GetINIValue(setting::firma::Sonstig));
    const CompanyFlags stored = parseCompanyFlags(settings.GetINIValue(setting::firma::CheckData));
    for (int flag = 0; flag < companyFlagCount; ++flag)
        checks[flag]->setChecked(stored[flag]);
}

bool CompanyCard::complete()
{
    return checkRequiredFields();
}

CompanyValues CompanyCard::values() const
{
    CompanyValues values;
    for (const auto& [key, box] : boxes)
        values[key] = box->text();
    if (txtSonstig)
        values[setting::firma::Sonstig.key] = txtSonstig->toPlainText();
    return values;
}

CompanyFlags CompanyCard::flags() const
{
    CompanyFlags flags{};
    for (int flag = 0; flag < companyFlagCount; ++flag)
        flags[flag] = checks[flag]->isChecked();
    return flags;
}

void CompanyCard::save(const Services& services, bool writeHeaderFiles)
{
    saveCompanyData(services, form, values(), flags(), writeHeaderFiles);
    clearMarks();
}

} // namespace morvel
