#pragma once

#include <QString>

#include <stdexcept>

namespace morvel {

/// Something could not be done. The message is German and meant for the operator; a screen's action guard shows it.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

/// A fault of the program, not of the operator: an unknown column or table, say. The action guard logs it and shows
/// its general message; the text is for the log.
class ProgramError : public std::logic_error {
public:
    explicit ProgramError(const QString& detail) : std::logic_error(detail.toStdString()) {}
};

/// The database refused a statement or could not be reached.
class DatabaseFailure : public Failure {
public:
    using Failure::Failure;
};

} // namespace morvel
