#pragma once

#include "core/records/order_lines.h"
#include "widgets/dialogs/overlay.h"
#include "widgets/lists/touch_list.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace morvel {

struct Services;
class KeyGrid;

/// The panel "FrameBeilage" of the details dialog: the side dishes chosen for a line. It stores nothing.
class SideDishPanel : public QWidget {
    Q_OBJECT

public:
    explicit SideDishPanel(const Services& services, QWidget* parent = nullptr);

    void load(const OrderLine& line);
    QStringList choices() const;

signals:
    void saveRequested();
    void cancelRequested();

private:
    void showChoices(const QStringList& dishes);

    const Services& services;
    RowList<QString>* lvDefaultBeilage;
    KeyGrid* pbBeilage;
    QLabel* lblKeineBeilagen; ///< shown while there is no side dish to choose
};

/// Gives a line one side dish, in place of any others, with a single tap.
class SideDishDialog : public Overlay {
    Q_OBJECT

public:
    SideDishDialog(const Services& services, QWidget* host);

    void ask(const OrderLine& orderLine);

signals:
    /// The order list is to be rebuilt.
    void sideDishChanged();

private:
    void store(const QString& dish);

    const Services& services;
    KeyGrid* keys;
    QLabel* lblKeineBeilagen; ///< shown while there is no side dish to choose
    OrderLine line;
};

} // namespace morvel
