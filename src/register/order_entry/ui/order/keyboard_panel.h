#pragma once

#include "core/records/printer_group.h"
#include "widgets/controls.h"

class QLabel;
class QLineEdit;

namespace morvel {

struct Services;
class FreeItemForm;
class OnScreenKeyboard;

/// The panel "picBoxKeyboard": the on-screen keyboard under a free item's boxes or under the box for a text.
class KeyboardPanel : public Card {
    Q_OBJECT

public:
    /// What a typed text is for.
    enum class TextUse { Line, Talon };

    explicit KeyboardPanel(const Services& services, QWidget* parent = nullptr);

    void openFreeItem(PrinterGroup group);
    void openText(TextUse use);

    FreeItemForm* freeItem() const { return pbDiverse; }

    /// The colour of the view, which the panel paints behind its round corners to cover the keys there.
    void setBackdrop(const QColor& colour) { backdrop = colour; }

signals:
    void textEntered(const QString& text, morvel::KeyboardPanel::TextUse use);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void buildTextForm();
    void open(QWidget* form, const QString& title);

    QColor backdrop;
    QLabel* lblTitle;
    FreeItemForm* pbDiverse;
    QWidget* pbFreeText;
    QLineEdit* txtFreeText;
    OnScreenKeyboard* keyboard;
    TextUse textUse = TextUse::Line;
};

} // namespace morvel
