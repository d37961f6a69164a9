#include "widgets/office/form_card.h"

#include "widgets/dialogs/dialogs.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace morvel {
namespace {

constexpr const char* requiredNote = "mit * gekennzeichnete Felder sind Pflichtfelder";
constexpr int numberBoxWidth = 120;
constexpr int noteSize = 10;
constexpr int padding = 12;
constexpr int rowGap = 6;

QLabel* makeNote(const QString& name, const QString& text)
{
    QLabel* note = makeWrappedLabel(name, text);
    setFontSize(note, noteSize);
    return note;
}

} // namespace

QLineEdit* makeNumberBox(const QString& name)
{
    QLineEdit* box = makeEntryBox(name);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setMaximumWidth(numberBoxWidth);
    return box;
}

FormCard::FormCard(const QString& name, const QString& title, QWidget* parent)
    : Card(parent), heading(makeHeading("lbl" + name)), headingRow(new QHBoxLayout), form(new QGridLayout),
      column(new QVBoxLayout(this))
{
    setObjectName(name);
    column->setContentsMargins(padding, padding, padding, padding);
    column->setSpacing(rowGap);
    column->addLayout(headingRow);
    column->addLayout(form);
    column->addStretch(1);
    headingRow->addWidget(heading, 1);
    form->setSpacing(rowGap);
    form->setColumnStretch(1, 1);
    setTitle(title);
}

void FormCard::setTitle(const QString& title)
{
    heading->setText(title);
    heading->setHidden(title.isEmpty());
}

void FormCard::addToHeading(QWidget* control)
{
    headingRow->addWidget(control);
}

void FormCard::addLabelled(const QString& label, QWidget* field, QWidget* lead)
{
    QLabel* caption = makeLabel("lbl" + field->objectName(), label);
    caption->setContentsMargins(0, 0, rowGap, 0);
    const int row = form->rowCount();
    if (lead) {
        auto* both = new QHBoxLayout;
        both->setSpacing(rowGap);
        both->addWidget(lead);
        both->addWidget(caption, 1);
        form->addLayout(both, row, 0);
    } else {
        form->addWidget(caption, row, 0);
    }
    form->addWidget(field, row, 1);
}

QLineEdit* FormCard::addRequiredField(const QString& label, QLineEdit* box, QWidget* lead)
{
    markRequired(box);
    return addField(label + " *", box, lead);
}

void FormCard::markRequired(QLineEdit* box)
{
    if (required.empty())
        column->addWidget(makeNote("lblRequired", requiredNote));
    required.push_back(box);
}

QCheckBox* FormCard::addCheckBox(const QString& name, const QString& caption)
{
    auto* box = named<QCheckBox>(name, caption);
    addRow(box);
    return box;
}

void FormCard::addRow(QWidget* widget)
{
    form->addWidget(widget, form->rowCount(), 0, 1, 2);
}

void FormCard::addRow(QLayout* layout)
{
    form->addLayout(layout, form->rowCount(), 0, 1, 2);
}

QLabel* FormCard::addNote(const QString& name, const QString& text)
{
    QLabel* note = makeNote(name, text);
    addRow(note);
    return note;
}

bool FormCard::checkRequiredFields()
{
    bool complete = true;
    for (QLineEdit* box : required) {
        if (box->text().trimmed().isEmpty()) {
            markMissing(box, "Dieses Feld darf nicht leer sein.");
            complete = false;
        }
    }
    if (!complete)
        inform(this, QString(requiredNote) + u'!', "Pflichtfelder", MessageIcon::Warning);
    return complete;
}

void FormCard::clearMarks()
{
    for (QWidget* field : findChildren<QWidget*>())
        clearMark(field);
}

} // namespace morvel
