#pragma once

#include "core/records/categories.h"

#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;

namespace morvel {

class TouchButton;

/// The line of keys that copy and move articles, with the editor's save key at its end.
class TransferBar : public QWidget {
    Q_OBJECT

public:
    explicit TransferBar(QWidget* parent = nullptr);

    /// Offers these categories as targets, below an entry that asks for one.
    void setTargets(const std::vector<Category>& categories, const QString& firstEntry);

    /// The ID and name of the target; without one, the box is marked.
    std::optional<Category> requireTarget();

    /// Shows or hides everything but the save key.
    void offerTransfers(bool on);

    TouchButton* const cmdInsertNewArtikel;
    TouchButton* const cmdInsertNewArtikelCat;
    TouchButton* const imgVerschWG;
    TouchButton* const cmdSave;

private:
    QComboBox* ComboWG;
};

} // namespace morvel
