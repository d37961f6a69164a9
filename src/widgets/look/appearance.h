#pragma once

#include "widgets/look/colours.h"

#include <QPalette>

namespace morvel {

class Settings;

/// The colour scheme and font sizes that the user chose. A value: read it where it is needed.
struct Appearance {
    bool dark = false;
    QColor lngBackColor = colours::silver;     ///< main background, empty keys
    QColor lngBackColor2 = colours::lightGrey; ///< panels
    QColor lngForeColor = colours::black;      ///< text on both, and in lists
    QColor listBackColor = colours::silver;    ///< the register's order lists
    QColor varBackground = colours::silver;    ///< behind the order screen
    int intKassenBtnFont = 14;                 ///< keys, in points
    int intKassenTextFont = 14;                ///< lists and titles
    int intKassenFormFont = 12;                ///< large keys of panels and dialogs

    /// The palette from which every widget takes its ordinary colours.
    QPalette palette() const;
};

/// The appearance that the settings describe.
Appearance appearanceOf(const Settings& settings);

/// Gives the running application its flat style, font and German locale. Harmless when repeated.
void installStyle();

/// Recolours every window. Call it again after the colour scheme was changed.
void applyAppearance(const Appearance& appearance);

} // namespace morvel
