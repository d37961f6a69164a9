#include "widgets/controls.h"

#include "widgets/look/colours.h"
#include "widgets/look/icons.h"
#include "widgets/look/painting.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace morvel {
namespace {

constexpr int headingSize = 14;
constexpr int textAreaPadding = 12;

} // namespace

QString indexedName(const QString& name, int index)
{
    return QString("%1(%2)").arg(name).arg(index);
}

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = named<QLabel>(name, parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent)
{
    QLabel* label = makeLabel(name, text, parent);
    setFontSize(label, headingSize, QFont::Bold);
    return label;
}

QLineEdit* makePasswordBox(const QString& name, QWidget* parent)
{
    auto* box = named<QLineEdit>(name, parent);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

void setFontSize(QWidget* widget, int points, QFont::Weight weight)
{
    QFont font = widget->font();
    font.setPointSize(std::max(points, 1));
    font.setWeight(weight);
    widget->setFont(font);
}

void setColours(QWidget* widget, const QColor& background, const QColor& text)
{
    const QColor ink = readableOn(background, text);
    QPalette palette = widget->palette();
    // A panel must not hand its colour down to the boxes and lists on it.
    if (widget->inherits("QAbstractScrollArea") || widget->inherits("QLineEdit") || widget->inherits("QComboBox") ||
        widget->inherits("QAbstractSpinBox")) {
        palette.setColor(QPalette::Base, background);
        palette.setColor(QPalette::AlternateBase, blend(background, ink, 0.05));
        palette.setColor(QPalette::Text, ink);
        palette.setColor(QPalette::ButtonText, ink);
        palette.setColor(QPalette::PlaceholderText, blend(ink, background, 0.45));
    } else {
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, ink);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, blend(ink, background, 0.55));
        if (qobject_cast<Card*>(widget))
            palette.setColor(QPalette::Light, background);
        else
            widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setTextColour(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

Card::Card(QWidget* parent) : QWidget(parent) {}

void Card::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor surface = palette().color(QPalette::Light);
    paintRounded(painter, rect(), surface, blend(surface, readableOn(surface), 0.16), cardRadius);
}

IconLabel::IconLabel(const QString& iconName, int side, const QColor& colour, QWidget* parent)
    : QWidget(parent), drawing(iconName), ink(colour)
{
    setFixedSize(side, side);
}

void IconLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintIcon(painter, drawing, rect(), ink.isValid() ? ink : palette().color(QPalette::WindowText));
}

QLineEdit* makeEntryBox(const QString& name, int maxLength)
{
    auto* box = named<QLineEdit>(name);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    return box;
}

double officeGrowth(int width)
{
    return 1 + 0.25 * std::clamp((width - 1024) / 896.0, 0.0, 1.0);
}

int officePointSize(int width)
{
    return qRound(QApplication::font().pointSizeF() * officeGrowth(width));
}

void showStored(QLineEdit* box, const QString& text, int typingLimit)
{
    box->setMaxLength(std::max(typingLimit, int(text.size())));
    box->setText(text);
}

QPlainTextEdit* makeTextArea(const QString& name, int lines, int maxLength)
{
    auto* area = named<QPlainTextEdit>(name);
    area->setTabChangesFocus(true);
    area->setFixedHeight(lines * area->fontMetrics().lineSpacing() + textAreaPadding);
    QObject::connect(area, &QPlainTextEdit::textChanged, area, [area, maxLength] {
        // What was typed or pasted last stands before the cursor.
        const int excess = int(area->toPlainText().size()) - maxLength;
        if (excess <= 0)
            return;
        QTextCursor cursor = area->textCursor();
        const int end = cursor.position() >= excess ? cursor.position() : maxLength + excess;
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
    return area;
}

QWidget* scrolling(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(page);
    return area;
}

QLabel* makeWrappedLabel(const QString& name, const QString& text)
{
    QLabel* label = makeLabel(name, text);
    label->setWordWrap(true);
    return label;
}

namespace {

class ValueText : public QPlainTextEdit {
public:
    ValueText()
    {
        setReadOnly(true);
        setFrameShape(QFrame::NoFrame);
        setWordWrapMode(QTextOption::WrapAnywhere);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
        document()->setDocumentMargin(0);
        connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this] { fitHeight(); });
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QPlainTextEdit::resizeEvent(event);
        fitHeight();
    }

    void changeEvent(QEvent* event) override
    {
        QPlainTextEdit::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            fitHeight();
    }

private:
    void fitHeight()
    {
        const int lines = std::max(1, int(document()->documentLayout()->documentSize().height()));
        const QMargins margins = contentsMargins();
        setFixedHeight(lines * fontMetrics().lineSpacing() + fontMetrics().descent() + margins.top() +
                       margins.bottom());
    }
};

} // namespace

QPlainTextEdit* makeValueText(const QString& name)
{
    auto* text = new ValueText;
    text->setObjectName(name);
    return text;
}

void discard(QWidget* screen)
{
    screen->hide();
    screen->deleteLater();
}

} // namespace morvel
