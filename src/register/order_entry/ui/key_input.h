#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace morvel {

struct Services;

/// Reads the keys of the order screen that belong to no entry box: the waiter's lock, scanned vouchers and the seat
/// digit. Readers and scanners type their code and Enter like a keyboard.
class KeyInput : public QObject {
    Q_OBJECT

public:
    /// It listens while `frame` is shown and no dialog lies over it.
    KeyInput(const Services& services, QWidget* frame);

signals:
    void lockKeyTyped();
    void voucherScanned(const QString& code);
    /// A digit that no other key preceded or followed.
    void seatTyped(int seat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isListening(const QObject* receiver) const;
    bool takeKey(const QKeyEvent& event);
    bool takeCode(const QString& code);
    bool isLockCode(const QString& code) const;
    void endTyping();

    const Services& services;
    QWidget* frame;
    QString txtHiddenKey; ///< what was typed since the last pause
    int keyCount = 0;     ///< tells a pending pause whether another key came after it began
};

} // namespace morvel
