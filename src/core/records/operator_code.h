#pragma once

#include "core/db/value.h"

#include <QString>

namespace morvel {

struct Session;

/// An operator at a register: the register's number, "8" and the operator's PersonalID, read as one number.
/// Open orders and vouchers carry the code; bills and the void log carry the bare PersonalID.
using OperatorCode = qint64;

OperatorCode operatorCode(const QString& registerId, Id personalId);

/// The PersonalID in a code made at that register; any other number comes back unchanged. Never pass a bare
/// PersonalID: at register 1, operator 183 would become operator 3.
Id StripKassenPrefix(const QString& registerId, OperatorCode code);

/// The logged-in operator's code; 0 when nobody is logged in.
OperatorCode currentOperatorCode(const Session& session);

/// The logged-in operator's PersonalID; 0 when nobody is logged in.
Id currentPersonalId(const Session& session);

} // namespace morvel
