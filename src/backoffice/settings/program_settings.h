#pragma once

#include "backoffice/settings/period_master_data.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

class Database;
struct Services;

/// The key grids and font sizes as typed on the appearance tab.
struct AppearanceInput {
    QString categoryColumns;
    QString categoryRows;
    QString articleColumns;
    QString articleRows;
    QString keyFont;
    QString listFont;
    QString formFont;
};

/// Which boxes of the appearance tab are refused, and why. The order screen divides by the grid sizes.
struct AppearanceCheck {
    std::vector<QString> wrongBoxes; ///< control names
    QString message;
    bool passed() const { return wrongBoxes.empty(); }
};
AppearanceCheck checkAppearanceInput(const AppearanceInput& input);

/// The open orders of all registers: switching the table function strands every one of them.
int openOrdersOfAllRegisters(Database& db);

/// What the register-data tab stores.
struct RegisterDataInput {
    QString number; ///< in its plain form, checked by `checkRegisterNumber`
    RegisterMasterData master;
    QString currency;
    QString taxonomyVersion;
};

/// Replaces the open period's register row under the new number, moves this installation's claim and stores the
/// DSFinV-K version in one transaction, then the settings; the new number acts at once. Throws when a store fails,
/// and then nothing has changed.
void saveRegisterData(const Services& services, const RegisterDataInput& input);

} // namespace morvel
