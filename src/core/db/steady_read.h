#pragma once

#include <QString>
#include <QStringList>

namespace morvel {

class Dialect;

/// A read whose answer only a write to one of the tables it reads can change, written once beside its record: its
/// getter reads it with `Database::steadyValue`, and a read that gets the same answer along with others hands that
/// over with `Database::knowSteadyValue`. The tables are those that its text reads FROM or JOINs, each one of the
/// schema's. A read that gives one row at most and the value of its first column, as a subquery would.
class SteadyRead {
public:
    constexpr explicit SteadyRead(const char* sql) : fixed(sql) {}
    /// For a read whose words differ between the engines.
    constexpr explicit SteadyRead(QString (*forEngine)(const Dialect&)) : forEngine(forEngine) {}

    QString sql(const Dialect& dialect) const;

    /// The read as a subquery of a combined read, in parentheses, each "?" in turn replaced by one of the
    /// expressions (which may be "?" again). Throws `ProgramError` when their number differs from its marks.
    QString inside(const Dialect& dialect, const QStringList& expressions = {}) const;

private:
    const char* fixed = nullptr;
    QString (*forEngine)(const Dialect&) = nullptr;
};

} // namespace morvel
