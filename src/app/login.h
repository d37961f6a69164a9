#pragma once

#include <QString>

#include <optional>

namespace morvel {

struct Services;

/// Where an operator arrives after the login.
enum class FirstScreen { OrderScreen, Office };

/// True until the first start has given the administrator a password.
bool needsFirstPassword(const Services& services);

/// Gives the administrator a password. Throws when there is one already, or another operator has this one.
void setFirstPassword(const Services& services, const QString& password);

/// Logs in the active operator who has the password and turns to the training database for a
/// trainee. Nothing when the password is nobody's: that is an audit row, and from the third in a row the next try
/// waits. Throws and leaves nobody logged in on a failure, and while the register waits.
std::optional<FirstScreen> logIn(const Services& services, const QString& password);

/// Logs the administrator in as the single operator.
FirstScreen logInWithoutPassword(const Services& services);

/// Leaves nobody logged in, and the register on its main database.
void logOff(const Services& services);

} // namespace morvel
