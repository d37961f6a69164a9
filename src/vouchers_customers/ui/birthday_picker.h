#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;

namespace morvel {

/// A tick box with lists for day, month and year, which are enabled while it is ticked.
class BirthdayPicker : public QWidget {
    Q_OBJECT

public:
    /// The years offered end with today's.
    explicit BirthdayPicker(QDate today, QWidget* parent = nullptr);

    /// Invalid while unticked, and for a day that the month doesn't have.
    QDate date() const;
    /// An invalid date unticks the box. A year that the list lacks joins it.
    void setDate(QDate birthday);

private:
    QDate proposed;
    QCheckBox* CheckGD;
    QComboBox* ComboDay;
    QComboBox* ComboMonth;
    QComboBox* ComboYear;
};

} // namespace morvel
