#pragma once

#include "backoffice/catalogue/article_batches.h"

#include <QWidget>

#include <vector>

class QCheckBox;

namespace morvel {

class TouchButton;
class VatCombo;
struct VatRate;

/// The line under the list that ticks all articles and sets the VAT of those ticked.
class VatBar : public QWidget {
    Q_OBJECT

public:
    explicit VatBar(QWidget* parent = nullptr);

    void setRates(const std::vector<VatRate>& rates);

    /// The rates whose boxes are ticked.
    VatChange change() const;

    /// Clears the three check boxes.
    void clearBoxes();

    QCheckBox* const CheckAlleArtikel;
    TouchButton* const cmdTaxDone;

private:
    QCheckBox* CheckTaxAH;
    VatCombo* cmbTaxAH;
    QCheckBox* CheckTaxIH;
    VatCombo* cmbTaxIH;
};

} // namespace morvel
