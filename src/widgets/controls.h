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

/// How much the office's type and its dialogs grow on a screen this wide: not at all up to 1024 pixels, a quarter at
/// 1920 and beyond.
double officeGrowth(int width);

/// The type size of the office and its dialogs on a screen this wide: the program's own, grown by `officeGrowth`.
int officePointSize(int width);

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

/// Shows a stored text whole in a box whose typing is limited: a longer one, as an import may store, widens the
/// limit for as long as it is shown, so that a save of the box writes back what was there.
void showStored(QLineEdit* box, const QString& text, int typingLimit);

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
