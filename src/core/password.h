#pragma once

#include <QByteArray>
#include <QString>

namespace morvel {

/// What the boxes in which a password is chosen take.
inline constexpr int longestPassword = 24;

/// The stored form of a password: "pbkdf2k$rounds$salt$hash", with a fresh salt each time. The hash is keyed with
/// the program folder's secret as well, so that a copy of the database alone gives no PIN away.
QString hashPassword(const QString& password, const QByteArray& key);

/// False for a password that is still stored in clear. The older, unkeyed "pbkdf2$…" form is a hash too.
bool isPasswordHash(const QString& stored);

/// Whether the stored hash has the form that hashPassword makes now; a matching one of another form is replaced.
bool isCurrentHash(const QString& stored);

/// False also for a hash whose round count lies outside what this program ever stores, so that a tampered row
/// cannot hold the login up.
bool passwordMatches(const QString& password, const QString& storedHash, const QByteArray& key);

} // namespace morvel
