#pragma once

#include "core/records/terminals.h"
#include "core/session.h"

#include <optional>

namespace morvel {

struct Services;

/// What the register-role screen stores. A single register always has the number 1 and the standard link.
struct RegisterRoleInput {
    RegisterRole role = RegisterRole::Single;
    QString number; ///< plain, checked by `checkRegisterNumber`
    QString mainRegister;
    QString terminalIp;
    QString terminalPort;
    bool networkDatabase = false; ///< for a single register only
};

/// The number that the role gives the register: 1 for a single one, else the typed one.
QString numberOfRole(RegisterRole role, const QString& typed);

/// Moves this installation's claim and stores the settings; the role and number act at once. Throws when a store
/// fails, and then nothing has changed.
void saveRegisterRole(const Services& services, const RegisterRoleInput& input);

/// The numbered terminals (a number from 1), in TID order.
std::vector<Terminal> numberedTerminals(Database& db);

enum class TerminalRefusal { NotANumber, NumberTaken };

/// Adds the terminal (id 0) or changes it. A number must be whole, from 1, and no other row's.
std::optional<TerminalRefusal> saveNumberedTerminal(Database& db, Id id, const QString& number, const QString& name);

/// A terminal or a device.
void deleteTerminalRow(Database& db, Id id);

} // namespace morvel
