#pragma once

#include "widgets/office/office_screen.h"

class QCheckBox;

namespace morvel {

class CompanyCard;
struct Services;

/// `of_frmSettFirmendaten`: the company data alone, with the free text of the header, and the choice whether the
/// header files are written.
class CompanyScreen : public OfficeScreen {
    Q_OBJECT

public:
    static constexpr bool writesLiveFiles = true; ///< the register's settings or data files

    explicit CompanyScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    void save();

    const Services& services;
    CompanyCard* company;
    QCheckBox* chbKopfsave;
};

} // namespace morvel
