#pragma once

#include "backoffice/exchange/article_csv.h"
#include "widgets/lists/touch_list.h"
#include "widgets/office/office_screen.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace morvel {

class Language;
struct Services;
class CsvOrderOverlay;
class ImportList;
class SlotTree;
class VatCombo;
class Overlay;

/// A row of the import list; `wrong` marks one that a save could not read.
struct ImportListRow {
    ImportRow values;
    bool wrong = false;
};

/// The rows to import. Dragged within the list a row moves; dragged out to the left, onto the slots, the ticked rows
/// go into the slot where they are let go.
class ImportList : public RowList<ImportListRow> {
    Q_OBJECT

public:
    explicit ImportList(const Language& texts);

    std::vector<std::size_t> tickedRows() const;

signals:
    /// Positions are those on the screen.
    void draggedOut(const QPoint& position);
    void droppedOut(const QPoint& position);
    void dragOutEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressedOnRow = false;
};

/// `of_frmImport`: creates articles from a ";"-separated file in four steps, or runs a statement file of the
/// catalogue.
class ImportScreen : public OfficeScreen {
    Q_OBJECT

public:
    explicit ImportScreen(const Services& services, QWidget* parent = nullptr);

protected:
    void load() override;

private:
    QLayout* makeSteps();
    void LoadCategoryTree(Id selected);
    void chooseFile();
    void takeMappedRows();
    void ImportSQL();
    /// The save of the key ("speichern") and of a drop onto a slot.
    void save(Id target, bool dropped);
    void showSaved(int count, int listed);
    void markStep(QLabel* step);
    void chooseOnDrag(const QPoint& position);

    const Services& services;
    SlotTree* TvwBestell;
    ImportList* LvArtikel;
    CsvOrderOverlay* frmCSVOrder;
    Overlay* picLoad;
    QLabel* lblGesamt;
    QLabel* lblLoad;
    QLineEdit* txtCVS;
    QCheckBox* CheckAlle;
    QCheckBox* CheckDuplikate;
    QCheckBox* CheckMwst;
    VatCombo* ComboTax;
    QLabel* lblStep1;
    QLabel* lblStep2;
    QLabel* lblStep3;
    QLabel* lblStep4;
    QString strImportFile;
};

} // namespace morvel
