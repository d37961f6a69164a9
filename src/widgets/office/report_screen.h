#pragma once

#include "core/period.h"
#include "widgets/lists/list_export.h"
#include "widgets/lists/list_print.h"
#include "widgets/office/office_screen.h"
#include "widgets/office/period_bar.h"

namespace morvel {

struct Services;

/// The frame of the back-office reports, made of parts: a `PeriodBar` in the strip, if the report has a period, the
/// lists that the report adds to the body (with a `TotalsRow` under one that has totals), and the keys that print a
/// list on A4 and export it. A report adds its lists, filters and keys, and says how it is filled.
class ReportScreen : public OfficeScreen {
    Q_OBJECT

protected:
    ReportScreen(const Services& services, const QString& name, const QString& title, QWidget* parent);

    /// Fills the lists for the first pair's period, or for no bounds where the report has no period bar. A report
    /// with several pairs reads the others from `periodBar()`.
    virtual void fill(const Period& period) = 0;

    /// Adds the period bar to the strip.
    PeriodBar* addPeriodBar(const PeriodOptions& options);
    /// The usual bar: two fields, empty, and the search key. Picking a period searches at once, except where it ends
    /// with a whole minute.
    void addPeriodFields(const QString& searchKeyName, PeriodEnd end = PeriodEnd::StartOfMinute);
    PeriodBar* periodBar() const { return bar; }
    void setPeriod(const Period& period);

    /// Fills the lists for the bar's periods, or marks the fields when they hold none. Where the fields play no part
    /// at the moment, it fills them for no bounds and leaves the fields as they are.
    void search();

    /// False while another choice of the report sets its period, such as a month or a closing.
    virtual bool periodFieldsApply() const { return true; }
    /// Runs after every search, also one that the fields refused.
    virtual void afterSearch() {}
    /// " von " from-text " bis " to-text, as the first pair's fields hold them.
    QString periodTexts() const;

    /// Asks for a file in the program folder, has it written and confirms (`exportCsvFile`).
    bool exportCsv(const ExportTexts& texts, const std::function<void(const QString& path)>& write);

    /// A key that prints the list as shown on A4.
    TouchButton* addPrintKey(const KeySpec& key, ListPrinter& printer, const TouchList& list, ListPrint print);
    /// A key that exports the list as shown into a file proposed as `texts.fileName`, and confirms.
    TouchButton* addCsvKey(const KeySpec& key, const TouchList& list, ExportTexts texts, CsvForm form = {});

    const Services& services;

private:
    PeriodBar* bar = nullptr;
};

} // namespace morvel
