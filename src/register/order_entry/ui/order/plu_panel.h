#pragma once

#include <QWidget>

class QLineEdit;

namespace morvel {

class Database;

/// PLU entry "pbPlu". It covers the order keys, and the digit keys type into it. It stays open after a booking.
class PluPanel : public QWidget {
    Q_OBJECT

public:
    explicit PluPanel(Database& db, QWidget* parent = nullptr);

    void open();
    void dismiss();
    /// Ready for the next PLU.
    void reset();
    /// The same, saying that the last one matched no article.
    void reportUnknown();

    /// Whether the digit keys and the quantity key work on this panel.
    bool takesDigits() const { return target != nullptr; }
    /// The digit keys are needed elsewhere, until one of the boxes is tapped.
    void releaseDigits() { target = nullptr; }
    void typeDigit(const QString& digit);
    /// The bin key while the panel is open: takes the last digit back, and on an empty box starts afresh.
    void eraseDigit();
    /// Empties the quantity when that box was chosen last, else starts afresh.
    void pressQuantityKey();

signals:
    void entered(const QString& plu, double quantity);
    void openedOrClosed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(QLineEdit* box);
    void showArticle(const QString& plu);
    void enter();

    Database& db;
    QLineEdit* txtPLUNr;
    QLineEdit* txtPLUArt;
    QLineEdit* txtPLUMenge;
    QLineEdit* target = nullptr;
    bool blnPLUMengeSel = false;
};

} // namespace morvel
