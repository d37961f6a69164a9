#pragma once

#include "core/records/printer_group.h"
#include "core/records/vat.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;

namespace morvel {

struct FreeItem;
struct Services;
class Database;
class KeyGrid;

/// The boxes of a free item, "pbDiverse", with its VAT keys.
class FreeItemForm : public QWidget {
    Q_OBJECT

public:
    explicit FreeItemForm(const Services& services, QWidget* parent = nullptr);

    /// Makes one key for each VAT on offer and chooses the one used last.
    void LoadMwstButtons();
    /// Starts a new item of that group, at its price.
    void start(PrinterGroup group);
    /// What has been entered; nothing when it is incomplete, which the form then shows.
    std::optional<FreeItem> checkedItem();

signals:
    /// The box to type into.
    void boxChosen(QLineEdit* box);
    void saveRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(QLineEdit* box);
    void chooseVat(int index);

    const Services& services;
    QLineEdit* txtWare;
    QLineEdit* txtMenge;
    QLineEdit* txtPreis;
    KeyGrid* vatKeys;
    std::vector<Vat> vats;
    std::optional<Vat> chosenVat;
};

/// Lists the free items sold so far in one group; each entry carries the ID of its sold line.
void fillSoldFreeItems(QComboBox* combo, Database& db, PrinterGroup group);

} // namespace morvel
