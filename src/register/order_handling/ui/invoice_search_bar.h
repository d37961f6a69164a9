#pragma once

#include <QDate>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace morvel {

class Clock;

/// The top of the invoice search: a receipt number, or the days to list.
class InvoiceSearchBar : public QWidget {
    Q_OBJECT

public:
    struct Days {
        QDate first;
        QDate last;
    };

    /// The keyboard comes up on `panel`; the calendar covers `screen`.
    InvoiceSearchBar(const Clock& clock, QWidget* panel, QWidget* screen);

    void clear();
    /// The typed number; "" when there is none, and then its box is marked.
    QString checkedNumber();
    /// The typed days, where an empty box is today; nothing when they are unusable, and then their boxes are marked.
    std::optional<Days> checkedDays();
    /// Searches for the number; for the days only while one of them is being typed and there is no number.
    void pressEnter();

signals:
    void numberSearched();
    void daysSearched();

private:
    std::optional<QDate> checkedDay(QLineEdit* box);

    const Clock& clock;
    QLineEdit* txtBonnr;
    QLineEdit* txtDatumvon;
    QLineEdit* txtDatumbis;
};

} // namespace morvel
