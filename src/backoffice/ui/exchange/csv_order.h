#pragma once

#include "backoffice/exchange/article_csv.h"
#include "widgets/dialogs/overlay.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace morvel {

class Language;
class TouchButton;
class TouchList;

/// `of_frmCSVOrder`: the preview of a ";"-separated file over the whole import screen, and the choice of the field
/// that each article field takes.
class CsvOrderOverlay : public Overlay {
    Q_OBJECT

public:
    CsvOrderOverlay(const Language& texts, QWidget* host);

    /// Shows the file's rows with the default mapping.
    void showPreview(const CsvPreview& preview);

    /// The mapping as chosen.
    CsvMapping mapping() const;
    const CsvPreview& preview() const { return shown; }

    /// The text of the office's status bar while it is shown.
    QString statusText() const;

signals:
    /// "importieren": the rows go to the import list.
    void mapped();

private:
    QLayout* makeMappingFrame();

    const Language& texts;
    CsvPreview shown;
    TouchList* ListView1 = nullptr;
    std::array<QComboBox*, 5> comboFeld{};
    QCheckBox* chbKopf;
    QLabel* lblResult;
    TouchButton* cmdImport;
};

} // namespace morvel
