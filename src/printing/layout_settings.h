#pragma once

#include "printing/documents/formula_preview.h"
#include "printing/documents/layout.h"

#include <QString>

#include <optional>

// What the receipt layout screen and its item-formula editor show and store.

namespace morvel {

class ProfileFile;
class ProgramFolder;
class Settings;
struct Services;

/// A print mode as typed: empty, or a whole number from 0 to 255.
bool isPrintModeText(const QString& text);

/// The header and footer of one layout as the screen edits them. Alignments are kept as stored, so that a right
/// alignment, which the screen has no key for, survives a save.
struct LayoutTabValues {
    QString header; ///< lines ended by "\n"
    QString footer;
    QString headerPosition;
    QString footerPosition;
    QString headerFont;
    QString footerFont;
};

/// The texts as their files hold them, less the one line end that every save adds.
LayoutTabValues loadLayoutTab(const Services& services, ReceiptLayout layout);

/// Replaces both text files and stores the keys, then writes the audit row. Throws having changed nothing when a
/// print mode is wrong, a file cannot be written or the operator may not change the settings.
void saveLayoutTab(const Services& services, ReceiptLayout layout, const LayoutTabValues& values);

/// The item formulas in force, which every receipt prints.
ItemFormulas storedFormulas(const Settings& settings);

/// data/bonsettings.ini of the program folder, which the program only reads.
ProfileFile formulaPresets(const ProgramFolder& folder);

/// A preset's formulas; empty ones where it lacks a key.
ItemFormulas presetFormulas(const ProfileFile& presets, const QString& preset);

/// Stores the formulas, the preset they came from and the print mode of the item lines. Throws, storing nothing,
/// when the print mode is wrong or the operator may not change the settings.
void saveFormulas(const Services& services, const QString& preset, const ItemFormulas& formulas,
                  const QString& bodyFont);

} // namespace morvel
