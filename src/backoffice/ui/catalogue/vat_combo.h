#pragma once

#include "core/records/vat_rates.h"

#include <QComboBox>

#include <optional>
#include <vector>

namespace morvel {

/// A choice of the VAT rates. Each entry shows its rate and carries its key.
class VatCombo : public QComboBox {
    Q_OBJECT

public:
    explicit VatCombo(const QString& name, QWidget* parent = nullptr);

    /// Refills the box and selects the entry for `vat`; without one, the first.
    void setTax(const std::vector<VatRate>& vatRates, const std::optional<Vat>& vat = std::nullopt);

    /// The selected entry.
    Vat vat() const;

private:
    std::vector<VatRate> rates;
};

} // namespace morvel
