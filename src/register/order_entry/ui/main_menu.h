#pragma once

#include <QWidget>

namespace morvel {

class TouchButton;

/// The column of keys on the left of the order screen.
class MainMenu : public QWidget {
    Q_OBJECT

public:
    explicit MainMenu(QWidget* parent);

    /// Paints the keys of all views as not chosen.
    void ResetMenuButtons();
    /// Paints the key of the view that is shown.
    void highlight(TouchButton* key);
    /// Lets the keys grow with a wide frame.
    void setScale(double scale);
    /// The register office and the back office are offered together.
    void showOfficeKeys(bool shown);

    TouchButton* const btnPic1;         ///< tables
    TouchButton* const btnPic2;         ///< food
    TouchButton* const btnPic3;         ///< drinks
    TouchButton* const btnPic6;         ///< bill
    TouchButton* const btnPic5;         ///< function panel
    TouchButton* const btnKassenOffice; ///< the register office
    TouchButton* const btnOffice;
    TouchButton* const btnLogoff;
    TouchButton* const btnPicExit;
};

} // namespace morvel
