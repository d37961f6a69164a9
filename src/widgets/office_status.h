#pragma once

#include <QString>

class QWidget;

namespace morvel {

/// What a back-office screen shows in panels 1 and 2 of the office's status bar.
struct OfficeStatus {
    QString panel1;
    QString panel2 = " ";
};

/// Sets a screen's status texts, from its constructor on. The office window shows those of the open screen.
void setOfficeStatus(QWidget* screen, const OfficeStatus& status);

OfficeStatus officeStatusOf(const QWidget* screen);

} // namespace morvel
