#pragma once

#include "core/report_row.h"
#include "widgets/lists/touch_list.h"

namespace morvel {

/// Shows a report of labels and values like a sheet of paper: no header, no selection, and its rows of dashes drawn
/// as lines. The texts stay as they are for printing.
class ReportView : public RowList<ReportRow> {
public:
    enum class Columns { LabelAndValue, WithCategory };

    explicit ReportView(const QString& name, Columns columns = Columns::LabelAndValue, QWidget* parent = nullptr);

    /// Shows the report from its top.
    void showReport(ReportRows report);

    /// For the register's panels: the letters grow and shrink with the list's width.
    void fitFontToWidth() { fitsWidth = true; }

    /// For a short report that must be read at a glance: the rows share the list's height instead of scrolling.
    void fitRowsToHeight();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void sizeRows();

    bool fitsWidth = false;
    bool fitsHeight = false;
};

} // namespace morvel
