#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace morvel {

class Keypad;
struct Session;

/// The frame of the screens outside an operator's work: the program's name on the left, a card on
/// the right. It is deleted when the window leaves it.
class StartScreen : public QWidget {
    Q_OBJECT

public:
    StartScreen(const QString& name, const Session& session, QWidget* window);

signals:
    /// The key "Beenden" was pressed.
    void exitRequested();

protected:
    /// Adds the card and gives the layout for its content.
    QVBoxLayout* addCard(const QString& title);
    /// Adds the key "Beenden".
    void addExitKey();
    /// Adds the digits for a password, the key "cmdOK", and a key that brings up the letters.
    Keypad* addKeypad(const QString& confirmCaption);
    /// Adds the line in which `complain` speaks.
    void addComplaintLine();
    /// Says what is wrong with the input; "" takes it back.
    void complain(const QString& text);

    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* makeBrand(const Session& session);

    QVBoxLayout* brandColumn = nullptr;
    QVBoxLayout* stage;
    QWidget* card = nullptr;
    QHBoxLayout* titleRow = nullptr;
    QVBoxLayout* content = nullptr;
    Keypad* keypad = nullptr;
    QLabel* lblMessage = nullptr;
};

} // namespace morvel
