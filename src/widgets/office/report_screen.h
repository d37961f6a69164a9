#pragma once

#include "core/period.h"
#include "widgets/input/date_panel.h"
#include "widgets/lists/list_export.h"
#include "widgets/office/office_screen.h"

class QLineEdit;

namespace morvel {

struct Services;

/// The frame of the back-office reports: period fields with their calendar, the search key and the CSV export.
/// A report adds its lists, filters and print keys, and says how it is filled.
class ReportScreen : public OfficeScreen {
    Q_OBJECT

protected:
    ReportScreen(const Services& services, const QString& name, const QString& title, QWidget* parent);

    /// Fills the lists for a period whose bounds are in order.
    virtual void fill(const Period& period) = 0;

    /// Adds the two fields, empty, and the search key to the strip. Picking a period searches at once, except where
    /// it ends with a whole minute.
    void addPeriodFields(const QString& searchKeyName, PeriodEnd end = PeriodEnd::StartOfMinute);
    void setPeriod(const Period& period);

    /// Fills the lists for the fields' period, or marks the fields when they hold none.
    void search();

    /// Asks for a file, has it written and confirms. Where `write` throws, nothing is confirmed.
    void exportCsv(const ExportTexts& texts, const std::function<void(const QString& path)>& write);

    bool eventFilter(QObject* watched, QEvent* event) override;

    const Services& services;

private:
    QLineEdit* addPeriodField(const QString& name, const QString& hint);
    std::optional<Period> enteredPeriod();

    QLineEdit* txtUserDatumVon1 = nullptr;
    QLineEdit* txtUserDatumBis1 = nullptr;
    DatePanel* pbCalendUser2 = nullptr;
};

} // namespace morvel
