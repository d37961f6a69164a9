#pragma once

#include <QString>

#include <optional>

namespace morvel {

/// Whether a file, or a set of files, may be written now. While refused, a write throws and leaves the file as it
/// was: `ProgramError` under `strictChecks`, as the writer should have known, else a `Failure` that gives the reason.
/// For the office in training, whose screens show the live register's settings and data files, which the training
/// database's copy does not replace.
class WriteRefusal {
public:
    void refuse(const QString& reason) { why = reason; }
    void allow() { why.reset(); }
    const std::optional<QString>& reason() const { return why; }

    /// Throws while refused; `what` names the file for the log.
    void check(const QString& what) const;

private:
    std::optional<QString> why;
};

} // namespace morvel
