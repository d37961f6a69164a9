#pragma once

#include <QString>

namespace morvel {

/// What the boxes in which a password is chosen take.
inline constexpr int longestPassword = 24;

/// The stored form of a password: "pbkdf2$rounds$salt$hash", with a fresh salt each time.
QString hashPassword(const QString& password);

/// False for a password that is still stored in clear.
bool isPasswordHash(const QString& stored);

bool passwordMatches(const QString& password, const QString& storedHash);

} // namespace morvel
