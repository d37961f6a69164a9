#pragma once

#include "backoffice/settings/special_characters.h"
#include "widgets/office/list_editor_screen.h"

class QLineEdit;

namespace morvel {

class Devices;
struct Services;

/// `of_frmSettSondernzeichen`: which character the receipt printer prints at which code, and a print of its code
/// table to look them up.
class SpecialCharactersScreen : public ListEditorScreen<SpecialPair> {
public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    SpecialCharactersScreen(const Services& services, Devices& devices, QWidget* parent = nullptr);

protected:
    std::vector<SpecialPair> readRecords() override;
    void showRecord(const SpecialPair& pair) override;
    bool saveRecord(SpecialPair pair) override;
    bool deleteRecord(const SpecialPair& pair) override;

private:
    void printCodeTable();

    const Services& services;
    Devices& devices;
    QLineEdit* txtNewZ;
    QLineEdit* txtNewZC;
};

} // namespace morvel
