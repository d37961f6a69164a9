#include "printing/layout_settings.h"

#include "core/failure.h"
#include "core/files.h"
#include "core/program_folder.h"
#include "core/records/staff.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "printing/printer_commands.h"
#include "printing/printer_text.h"
#include "printing/profile_file.h"

#include <QFile>
#include <QFileInfo>

namespace morvel {

namespace {

struct TabKeys {
    SettingKey headerFile, footerFile, headerPosition, footerPosition, headerFont, footerFont;
};

const TabKeys& keysOf(ReceiptLayout layout)
{
    using namespace setting;
    static constexpr TabKeys customer{BonHeaderFile,     BonFooterFile, BonHeaderPosition,
                                      BonFooterPosition, BonHeaderFont, BonFooterFont};
    static constexpr TabKeys hospitality{BBelegHeaderFile,     BBelegFooterFile, BBelegHeaderPosition,
                                         BBelegFooterPosition, BBelegHeaderFont, BBelegFooterFont};
    return layout == ReceiptLayout::Hospitality ? hospitality : customer;
}

/// A file that cannot be read shows as an empty box.
QString boxText(const ProgramFolder& folder, const QString& storedPath)
{
    try {
        return ReadAppFile(folder.path(storedPath));
    } catch (const Failure&) {
        return {};
    }
}

void requirePrintMode(const QString& text)
{
    if (!isPrintModeText(text))
        throw Failure(QString("Die Schriftart \"%1\" ist keine Zahl von 0 bis 255.").arg(text));
}

/// The files as they are, so that a failed save can put them back.
using FileSnapshot = std::vector<std::pair<QString, std::optional<QByteArray>>>;

FileSnapshot snapshotOf(const QStringList& paths)
{
    FileSnapshot snapshot;
    for (const QString& path : paths)
        snapshot.emplace_back(path, QFileInfo::exists(path) ? std::optional(readFile(path)) : std::nullopt);
    return snapshot;
}

void restore(const FileSnapshot& snapshot)
{
    for (const auto& [path, old] : snapshot) {
        try {
            if (old)
                replaceFile(path, *old);
            else
                QFile::remove(path);
        } catch (const Failure&) {
            // the file that failed was never replaced
        }
    }
}

} // namespace

bool isPrintModeText(const QString& text)
{
    return text.trimmed().isEmpty() || (parseByte(text.trimmed()) && !text.trimmed().startsWith(u'+'));
}

LayoutTabValues loadLayoutTab(const Services& services, ReceiptLayout layout)
{
    const TabKeys& keys = keysOf(layout);
    const Settings& settings = services.settings;
    return {boxText(services.folder, settings.GetINIValue(keys.headerFile)),
            boxText(services.folder, settings.GetINIValue(keys.footerFile)),
            settings.GetINIValue(keys.headerPosition),
            settings.GetINIValue(keys.footerPosition),
            settings.GetINIValue(keys.headerFont),
            settings.GetINIValue(keys.footerFont)};
}

void saveLayoutTab(const Services& services, ReceiptLayout layout, const LayoutTabValues& values)
{
    requireRight(services, Right::Settings);
    requirePrintMode(values.headerFont);
    requirePrintMode(values.footerFont);
    const TabKeys& keys = keysOf(layout);
    Settings& settings = services.settings;
    const QString headerFile = settings.GetINIValue(keys.headerFile);
    const QString footerFile = settings.GetINIValue(keys.footerFile);
    const Settings::Changes changes{{keys.headerPosition, values.headerPosition},
                                    {keys.footerPosition, values.footerPosition},
                                    {keys.headerFont, values.headerFont.trimmed()},
                                    {keys.footerFont, values.footerFont.trimmed()}};

    const FileSnapshot before = snapshotOf({services.folder.path(headerFile), services.folder.path(footerFile)});
    try {
        // Blanks at both ends go; empty lines stay.
        services.folder.writeAppFile(headerFile, withoutTrailingBlanks(withoutLeadingBlanks(values.header)));
        services.folder.writeAppFile(footerFile, withoutTrailingBlanks(withoutLeadingBlanks(values.footer)));
        settings.SetINIValues(changes);
    } catch (const Failure&) {
        restore(before);
        throw;
    }
    WriteAuswertung(services, services.texts.GetLangText(Text::AuditLayoutSaved));
}

ItemFormulas storedFormulas(const Settings& settings)
{
    return {settings.GetINIValue(setting::BonFormulaOne), settings.GetINIValue(setting::BonFormulaMany)};
}

ProfileFile formulaPresets(const ProgramFolder& folder)
{
    return ProfileFile(folder, "data/bonsettings.ini");
}

ItemFormulas presetFormulas(const ProfileFile& presets, const QString& preset)
{
    return {presets.value(preset, "Onefield"), presets.value(preset, "Manyfield")};
}

void saveFormulas(const Services& services, const QString& preset, const ItemFormulas& formulas,
                  const QString& bodyFont)
{
    requireRight(services, Right::Settings);
    requirePrintMode(bodyFont);
    services.settings.SetINIValues({{setting::Settingsname, preset},
                                    {setting::BonFormulaOne, formulas.one},
                                    {setting::BonFormulaMany, formulas.many},
                                    {setting::BonInhaltFont, bodyFont.trimmed()}});
}

} // namespace morvel
