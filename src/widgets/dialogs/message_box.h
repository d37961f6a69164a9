#pragma once

#include "widgets/dialogs/dialogs.h"

#include <QDialog>
#include <QPointer>

#include <vector>

namespace morvel {

class TouchButton;

/// `frmMsgBox`: the window behind `MsgCstm`. Its result is the number of the button pressed.
class MessageBox : public QDialog {
    Q_OBJECT

public:
    MessageBox(const Message& message, QWidget* window);
    ~MessageBox() override;

    /// Escape is no answer to a question; it only acknowledges a message with one button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLayout* makeButtons(const Message& message);

    double growth; ///< of the type and the keys, with the width of the window below
    std::vector<TouchButton*> buttons;
    QPointer<QWidget> veil;
};

} // namespace morvel
