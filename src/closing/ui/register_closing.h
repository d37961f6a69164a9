#pragma once

#include <QObject>

#include <functional>

namespace morvel {

class ClosingPanel;
class OrderScreen;
class OperatorFiguresPanel;
enum class FunctionKey;
enum class OperatorFigures;
struct Register;

/// Puts the day closing and the operator's figures on the order screen's function panel, and answers their keys.
/// It belongs to that screen.
class RegisterClosing : public QObject {
    Q_OBJECT

public:
    RegisterClosing(Register& reg, OrderScreen& screen);

signals:
    /// Somebody who may take money out has answered the rights prompt of the closing panel's "Entnahme". The
    /// withdrawal panel is to open without asking again.
    void withdrawalPanelRequested();

private:
    void onKey(FunctionKey key, std::function<void()> action);
    void openClosing();
    void openFigures(OperatorFigures figures);

    Register& reg;
    OrderScreen& screen;
    ClosingPanel* pbF4;
    OperatorFiguresPanel* pbF2;
};

} // namespace morvel
