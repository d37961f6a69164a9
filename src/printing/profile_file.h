#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace morvel {

/// A file of named profiles, one section each: the printers', the customer displays' and the receipt formulas'.
/// It is read afresh for every question, so a change on disk shows at once. A missing file holds no profile.
class ProgramFolder;

class ProfileFile {
public:
    using Values = std::vector<std::pair<QString, QString>>;

    /// A file of the folder; it refuses to be saved while the folder's files do.
    ProfileFile(const ProgramFolder& folder, const QString& storedPath);

    /// In file order. Throws when the file exists but cannot be read.
    QStringList names() const;

    /// The name as the file spells it, found without regard to case.
    std::optional<QString> find(const QString& name) const;

    /// "" when the profile or the key is missing.
    QString value(const QString& profile, const QString& key) const;

    /// Adds the profile, or updates its keys, in one replacement of the whole file. Throws, leaving the file as it
    /// was, also when the file holds lines that a rewrite would lose.
    void save(const QString& profile, const Values& values);

private:
    const ProgramFolder& folder;
    QString path;
};

} // namespace morvel
