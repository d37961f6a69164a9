#pragma once

#include "backoffice/table_grid_rules.h"
#include "widgets/office/office_screen.h"

class QComboBox;
class QLineEdit;

namespace morvel {

class SettingsPage;
class TileBoard;

/// `of_frmSettTische`: how many numbered tables there are, in how many columns, their names and the colours that tell
/// who holds one. The preview is the register's own board.
class TableGridScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    explicit TableGridScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    QWidget* makeSettings();
    QWidget* makeMarking();
    TouchButton* makeColourKey(const QString& name);
    void chooseColour(TouchButton* key, int& colour);
    void gridChanged();
    void DrawTischPreview();
    void selectTable(int number);
    void keepTypedName();
    /// A cell's caption: its name, or " Tisch " and its number for a table without one.
    static QString captionOf(Id number, const QString& name);
    bool hasTypedChanges() const;
    void fill();
    bool save();

    int shownCount() const;
    int shownColumns() const;
    int shownRows() const;

    const Services& services;
    TableColours colours;
    TableColours filledColours;
    std::map<Id, QString> names; ///< typed since the last save, by table number
    int selected = 0;            ///< table number of the chosen cell; 0 for none
    QComboBox* ComboTischmenge;
    QComboBox* ComboCols;
    QLineEdit* txtTischeRows;
    QLineEdit* txtTischName;
    TouchButton* cmdTischAktBediener;
    TouchButton* cmdTischAndereBediener;
    TouchButton* cmdTischFree;
    TileBoard* frmTischOrder;
    SettingsPage* page;
};

} // namespace morvel
