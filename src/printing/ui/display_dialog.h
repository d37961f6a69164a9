#pragma once

#include "printing/display_profiles.h"
#include "widgets/dialogs/overlay.h"

#include <array>

class QComboBox;
class QLineEdit;

namespace morvel {

class ProfileRow;
class TouchButton;
struct Services;

/// `frmCDisplaySetting`: the customer display's five commands, taken from a display profile or typed. Saving stores
/// them in the profile and makes them the display's own.
class DisplayDialog : public Overlay {
    Q_OBJECT

public:
    /// Without `mayWrite` it shows everything and saves nothing.
    DisplayDialog(const Services& services, bool mayWrite, QWidget* host);

signals:
    void saved();

private:
    void showCommands(const DisplayCommands& commands);
    DisplayCommands typed() const;
    bool checkCommands();
    void loadProfile();
    void startNewProfile();
    void saveNewProfile();
    void save();
    void showProfileList(bool shown);

    const Services& services;
    const bool mayWrite;
    ProfileRow* profiles;
    std::array<QLineEdit*, displayCommandCount> boxes{};
    TouchButton* OK;
    TouchButton* cmdNewPrinter;
    TouchButton* cmdNewPrinterSave;
};

} // namespace morvel
