#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <utility>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace morvel {

/// A new control with the name by which the language file and the tests find it.
template <typename Control, typename... Arguments>
Control* named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// The name of one member of a row of like controls: "cmdCat1(3)".
QString indexedName(const QString& name, int index);

/// A label that shows its text as it is, also when that looks like markup.
QLabel* makeLabel(const QString& name, const QString& text = {}, QWidget* parent = nullptr);

/// The bold title of a card or panel.
QLabel* makeHeading(const QString& name, const QString& text = {}, QWidget* parent = nullptr);

/// An entry box that masks what is typed.
QLineEdit* makePasswordBox(const QString& name, QWidget* parent = nullptr);

/// Sets the font size in points for a widget and everything on it.
void setFontSize(QWidget* widget, int points, QFont::Weight weight = QFont::Normal);

/// Gives a panel, label, box or list a background, with `text` on it where that can be read.
void setColours(QWidget* widget, const QColor& background, const QColor& text = {});

/// Colours the text of a label, box or list.
void setTextColour(QWidget* widget, const QColor& text);

/// A rounded surface that groups controls; give it a layout.
class Card : public QWidget {
    Q_OBJECT

public:
    explicit Card(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// One drawing of resources/icons at a fixed size; without a colour, in the text colour.
class IconLabel : public QWidget {
    Q_OBJECT

public:
    IconLabel(const QString& iconName, int side, const QColor& colour = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString drawing;
    QColor ink;
};

/// An entry box; without a limit it takes a text of any length.
QLineEdit* makeEntryBox(const QString& name, int maxLength = 0);

/// A box of several lines that takes no more than `maxLength` characters. Tab leaves it.
QPlainTextEdit* makeTextArea(const QString& name, int lines, int maxLength);

/// Lets a page that may be taller than a small screen scroll. Add the result in the page's place.
QWidget* scrolling(QWidget* page);

/// A label whose text wraps.
QLabel* makeWrappedLabel(const QString& name, const QString& text = {});

/// Shows a long value without spaces, such as a key or a serial number, as selectable text broken wherever the line
/// ends, so that it is never cut; it is as high as its lines.
QPlainTextEdit* makeValueText(const QString& name);

/// Takes a screen out of sight and deletes it once its running handler has returned.
void discard(QWidget* screen);

} // namespace morvel
