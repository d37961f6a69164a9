#pragma once

#include "core/db/value.h"

#include <QString>

#include <optional>
#include <vector>

// The open period's copy of the register, location and terminal master data. A sealed period's rows never change;
// the closing carries the open period's rows forward.

namespace morvel {

class Database;

/// The open period's Stamm_Kassen row: the register that closes the day.
struct RegisterMasterData {
    QString brand;
    QString model;
    QString serial;
    QString software;
    QString softwareVersion;
    QString currencyCode;
};

std::optional<RegisterMasterData> openPeriodRegister(Database& db);

/// Replaces the open period's row. Call it inside the save's transaction.
void replaceOpenPeriodRegister(Database& db, const QString& registerId, const RegisterMasterData& data);

/// The open period's Stamm_Orte row.
struct LocationMasterData {
    QString name;
    QString street;
    QString postcode;
    QString town;
    QString country;
    QString vatId;
};

void replaceOpenPeriodLocation(Database& db, const QString& registerId, const LocationMasterData& location);

/// A Stamm_Terminals row of the open period: an entry terminal of this register.
struct TerminalMasterData {
    Id id = 0; ///< 0 for a new one
    QString terminalId;
    QString brand;
    QString model;
    QString serial;
    QString software;
    QString softwareVersion;
};

/// In the order of their keys.
std::vector<TerminalMasterData> openPeriodTerminals(Database& db);
std::optional<TerminalMasterData> findOpenPeriodTerminal(Database& db, Id id);

/// Adds a new terminal or changes one of the open period; false when the row belongs to a sealed period or is gone.
bool saveOpenPeriodTerminal(Database& db, const QString& registerId, const TerminalMasterData& terminal);
void deleteOpenPeriodTerminal(Database& db, Id id);

} // namespace morvel
