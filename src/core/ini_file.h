#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace morvel {

/// The content of a settings or language file. Names are compared without regard to case, and the first match
/// counts. Comments survive a rewrite. A value with line breaks or outer blanks stands in double quotes, with
/// \n, \r, \" and \\ inside; in any other value a backslash is just a backslash.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QByteArray& content);

    /// The number of the first line that is neither section, key nor comment.
    std::optional<int> damagedLine() const { return firstDamagedLine; }

    /// Nothing when the section or the key is missing.
    std::optional<QString> value(const QString& section, const QString& key) const;

    /// The sections' names, in file order.
    QStringList sectionNames() const;

    /// Appends the key, and the section, when missing.
    void setValue(const QString& section, const QString& key, const QString& value);

    QByteArray content() const;

private:
    struct Entry {
        QString key; ///< empty for a comment, whose line is the value
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };

    bool readLine(const QString& line);

    std::vector<Section> sections{1}; ///< the first has no name: the lines above the first heading
    std::optional<int> firstDamagedLine;
};

} // namespace morvel
