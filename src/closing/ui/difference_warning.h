#pragma once

#include "widgets/dialogs/overlay.h"

namespace morvel {

/// `pbZEntnahme`: stops a closing whose counted cash differs from the target. "korrigieren" cancels it.
class DifferenceWarning : public Overlay {
    Q_OBJECT

public:
    explicit DifferenceWarning(QWidget* host);

    void warnOf(const QString& difference);

signals:
    void overruled();

private:
    QLabel* lblZConform1;
};

} // namespace morvel
