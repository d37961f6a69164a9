#pragma once

#include "core/period.h"
#include "widgets/input/date_panel.h"
#include "widgets/office/office_screen.h"

class QLineEdit;

namespace morvel {

struct Services;

/// How a report asks for its file and confirms it: "before 'path' after".
struct ExportTexts {
    QString fileName; ///< without extension
    QString beforePath;
    QString afterPath;
};

/// How a report's period fields behave.
struct PeriodOptions {
    PeriodEnd end = PeriodEnd::StartOfMinute;
    bool checksOrder = true; ///< a from after the to marks both fields
    bool searchesOnPick = true;
    std::function<void(const Period&)> afterPick =
        {}; ///< runs once a picked period is in the fields, before the search
};

/// The frame of the back-office reports: period fields with their calendar, the search key and the CSV export.
/// A report adds its lists, filters and print keys, and says how it is filled.
class ReportScreen : public OfficeScreen {
    Q_OBJECT

protected:
    ReportScreen(const Services& services, const QString& name, const QString& title, QWidget* parent);

    /// Fills the lists for the period of the fields. A report without period fields is filled by its own choices.
    virtual void fill(const Period&) {}

    /// Adds the two fields, empty, and the search key to the strip.
    void addPeriodFields(const QString& searchKeyName, PeriodOptions options = {});
    void setPeriod(const Period& period);

    /// From yesterday 00:00:00 to now.
    Period sinceYesterday() const;

    /// Fills the lists for the fields' period, or marks the fields when they hold none.
    void search();

    /// Asks for a file, has it written and confirms. Where `write` throws, nothing is confirmed.
    void exportCsv(const ExportTexts& texts, const std::function<void(const QString& path)>& write);

    bool eventFilter(QObject* watched, QEvent* event) override;

    const Services& services;

private:
    QLineEdit* addPeriodField(const QString& name, const QString& hint);
    std::optional<Period> enteredPeriod();

    bool checksOrder = true;

    QLineEdit* txtUserDatumVon1 = nullptr;
    QLineEdit* txtUserDatumBis1 = nullptr;
    DatePanel* pbCalendUser2 = nullptr;
};

} // namespace morvel
