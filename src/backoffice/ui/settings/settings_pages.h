#pragma once

#include "widgets/lists/combos.h"

#include <QString>

#include <initializer_list>

class QComboBox;
class QLayout;
class QRadioButton;
class QWidget;

namespace morvel {

struct Services;

/// A tab's page: its cards in columns side by side, each column's cards from top to bottom. It scrolls only when the
/// screen is too small for it.
QWidget* columnsPage(const QString& name, std::initializer_list<std::initializer_list<QWidget*>> columns);

/// The end of every settings save: the audit row and the confirmation.
void confirmSettingsSaved(QWidget* screen, const Services& services, const QString& auditText);

inline constexpr const char* correctYourInput = "Korrigieren Sie Ihre Daten!";
inline constexpr const char* settingsTitle = "Einstellungen";

} // namespace morvel
