#pragma once

#include "core/db/database_source.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/office/settings_binding.h"

#include <optional>

class QLineEdit;
class QRadioButton;

namespace morvel {

struct Services;

/// The database settings: which file or ODBC source the register works on, and, for the master
/// login, the reset for first operation.
class DatabaseDialog : public Overlay {
    Q_OBJECT

public:
    /// `problem` says why the database could not be opened; "" when it is open.
    DatabaseDialog(const Services& services, const QString& problem, QWidget* window);

signals:
    /// The register now has the saved database, or has been reset; everybody must log in anew.
    void databaseChanged();

private:
    QLayout* makeFields();
    QLayout* makeKeys();
    void load();
    void enableChosenFields();
    std::optional<DatabaseSource> enteredSource();
    void browse();
    void test();
    void save();
    void reset();

    const Services& services;
    QRadioButton* optFile;
    QRadioButton* optODBC;
    QLineEdit* txtDBPath;
    TouchButton* cmdDBBrowse;
    QLineEdit* txtDBSource;
    QLineEdit* txtDBUser;
    QLineEdit* txtDBPassword;
    std::optional<SettingsBinding> names;
};

} // namespace morvel
