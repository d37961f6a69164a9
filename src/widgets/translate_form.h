#pragma once

class QWidget;

namespace morvel {

class Language;

/// Gives the screen and its controls the captions that the language file holds in the section
/// named like the screen. A control that the file doesn't mention keeps its own.
void TranslateForm(QWidget* screen, const Language& texts);

} // namespace morvel
