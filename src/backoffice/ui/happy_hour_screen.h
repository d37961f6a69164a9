#pragma once

#include "core/records/categories.h"
#include "core/records/happy_hours.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLayout;
class QLineEdit;

namespace morvel {

/// Where a happy-hour screen differs: the back office's is translated, the register office's panel `pbHH` keeps its
/// captions as designed.
struct HappyHourFlavour {
    QString name = "of_frmHH";
    bool translated = true;
    bool yesNoQuestion = false; ///< the delete question with "ja" and "nein" in place of "OK" and "Abbrechen"
};

/// `of_frmHH`: on which days and between which times a category has its happy hour.
class HappyHourScreen : public OfficeScreen {
    Q_OBJECT

public:
    explicit HappyHourScreen(const Services& services, QWidget* parent = nullptr);
    HappyHourScreen(const Services& services, const HappyHourFlavour& flavour, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    /// One weekday's controls.
    struct Day {
        QCheckBox* chosen;
        QComboBox* from;
        QComboBox* until;
    };

    QLayout* makeDays();
    QLayout* makeDiscount();
    void LoadHappyHour(Id category);
    void showRules(const std::vector<HappyHour>& rules);
    void save();
    void remove();

    const Services& services;
    const bool yesNoQuestion;
    RowList<Category>* TvwBestell;
    QWidget* frameHH;
    std::vector<Day> days;
    QCheckBox* chbHHPreis;
    QLineEdit* txtHHRabatt;
    TouchButton* cmdHHDelete;
    TouchButton* cmdHHSave;
    Id categoryId = 0;
};

} // namespace morvel
