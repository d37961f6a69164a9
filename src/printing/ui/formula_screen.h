#pragma once

#include "printing/documents/formula_preview.h"
#include "widgets/office/office_screen.h"

#include <array>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace morvel {

class Devices;
struct Services;

/// `of_frmBonSettings`: the item formulas of the receipts as fifteen rows of field, width and suffix, with presets, a
/// preview and a test print. The receipt layout screen pushes it.
class FormulaScreen : public OfficeScreen {
    Q_OBJECT

public:
    FormulaScreen(const Services& services, Devices& devices, QWidget* parent = nullptr);

signals:
    /// The formulas in force have changed.
    void saved();

protected:
    void load() override;

private:
    struct Row {
        QComboBox* field;
        QLineEdit* width;
        QComboBox* suffix;
    };

    QWidget* makeRows(const QString& name, const QString& title, int firstRow, int count);
    void fillPresets(const QString& selected);
    void showFormulas(const ItemFormulas& formulas);
    FormulaRows typedRows() const;
    void loadPreset();
    void loadSavedPreset();
    void save();
    void testPrint();

    const Services& services;
    Devices& devices;
    std::array<Row, formulaRowCount> rows;
    QLineEdit* txtFont;
    QComboBox* cmbStandardBon;
    QPlainTextEdit* txtBontest;
    TouchButton* cmdBonFormul;
};

} // namespace morvel
