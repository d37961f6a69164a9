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

/// What a report's period fields offer. The default is a pair of fields, checked to be in order, that a pick in the
/// calendar fills and searches with.
struct PeriodOptions {
    QString searchKeyName = "cmdSearch";
    PeriodEnd end = PeriodEnd::StartOfMinute;
    bool checkOrder = true;   ///< a period whose start lies after its end is refused
    bool pickSearches = true; ///< a pick in the calendar searches, unless the period ends with a whole minute
    /// Runs after a pick has filled the fields, before any search.
    std::function<void(int pair)> afterPick = {};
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
    void addPeriodBar(const PeriodOptions& options);
    /// The usual fields. Picking a period searches at once, except where it ends with a whole minute.
    void addPeriodFields(const QString& searchKeyName, PeriodEnd end = PeriodEnd::StartOfMinute);
    void setPeriod(const Period& period);

    /// The period that the fields hold; none, with the wrong fields marked, for a text that is no date.
    std::optional<Period> enteredPeriod();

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

    bool checkOrder = true;

    QLineEdit* txtUserDatumVon1 = nullptr;
    QLineEdit* txtUserDatumBis1 = nullptr;
    DatePanel* pbCalendUser2 = nullptr;
};

} // namespace morvel
