#pragma once

#include <QLineEdit>

namespace morvel {

/// An entry box that can say inside itself what is wrong with it. The hint goes at the first tap or key, and never
/// counts as an entry.
class HintBox : public QLineEdit {
    Q_OBJECT

public:
    explicit HintBox(const QString& name, QWidget* parent = nullptr);

    /// Replaces the content by the hint and marks the box.
    void showHint(const QString& text, const QColor& colour);
    bool showsHint() const { return !hint.isEmpty(); }

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void dropHint(const QString& edited);

    QString hint;
};

} // namespace morvel
