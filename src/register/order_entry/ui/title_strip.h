#pragma once

#include <QWidget>

class QLabel;

namespace morvel {

class TouchButton;

/// The strip above the order screen's views: what is open, who is logged in, the parked orders and the logo.
class TitleStrip : public QWidget {
    Q_OBJECT

public:
    explicit TitleStrip(QWidget* parent);

    /// Names the open order or the view; line breaks become separators.
    void setCaption(const QString& caption);
    /// 0 shows no number.
    void setOrderNumber(qint64 number);
    void setOperator(const QString& text);
    /// In training the strip says so on every view, so that nobody takes a practice bill for a real one.
    void setTraining(bool training);
    void setLogoShown(bool shown);
    /// A kind's key is hidden while none of its orders is parked.
    void setParkedCounts(int counter, int takeAway);

    TouchButton* const btnParkingTheke;
    TouchButton* const btnParkingAHaus;

private:
    QLabel* lblTisch;
    QLabel* lblBonNr;
    QLabel* lblBonTempID;
    QLabel* lblBediener;
    QLabel* lblTraining;
    QLabel* lblVParkingTheke;
    QLabel* lblVParkingAHaus;
    QWidget* imgLogo;
};

} // namespace morvel
