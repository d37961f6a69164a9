#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

class QComboBox;
class QLineEdit;

namespace morvel {

class ProfileFile;
class TouchButton;

/// The profiles of a file in a list with its key "OK", which loads the chosen one; while a new profile is made, a box
/// for its name stands in their place. The printer-role dialog and the display profiles share it.
class ProfileRow : public QWidget {
    Q_OBJECT

public:
    struct Names {
        QString label, list, box;
    };

    explicit ProfileRow(const Names& names, QWidget* parent = nullptr);

    /// Selects the name as it is spelt, or the first one when `orFirst`, or none.
    void fill(const QStringList& profiles, const QString& selected, bool orFirst);
    QString chosen() const;

    /// The list, or the empty name box.
    void showList(bool shown);

    /// The typed name; nothing, with the box marked, when it is blank (and then says `missing`) or taken.
    std::optional<QString> newName(const ProfileFile& profiles, const QString& missing);

    QComboBox* list;
    TouchButton* loadKey;
    QLineEdit* nameBox;
};

} // namespace morvel
