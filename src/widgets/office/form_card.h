#pragma once

#include "widgets/controls.h"

#include <vector>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace morvel {

/// A narrow, right-aligned box for an amount or a number.
QLineEdit* makeNumberBox(const QString& name);

/// A card of labelled fields under a heading. The keyboard visits them in the order in which they were added.
class FormCard : public Card {
    Q_OBJECT

public:
    /// An empty title leaves the heading out.
    explicit FormCard(const QString& name, const QString& title = {}, QWidget* parent = nullptr);

    void setTitle(const QString& title);

    /// Puts a small control, such as a close key, at the heading's right end.
    void addToHeading(QWidget* control);

    /// Adds a field with its label, which is named "lbl" and the field's name, and gives the field back. A `lead`,
    /// such as the box that says whether the field goes into a print, stands before the label.
    template <typename Field>
    Field* addField(const QString& label, Field* field, QWidget* lead = nullptr)
    {
        addLabelled(label, field, lead);
        return field;
    }

    /// The same with a "*" on the label, and the line that explains it at the foot of the card.
    QLineEdit* addRequiredField(const QString& label, QLineEdit* box, QWidget* lead = nullptr);

    /// Counts a box that stands inside another field as required; its label carries the "*".
    void markRequired(QLineEdit* box);

    /// These take the card's whole width.
    QCheckBox* addCheckBox(const QString& name, const QString& caption);
    void addRow(QWidget* widget);
    void addRow(QLayout* layout);

    /// A wrapped line of explanation.
    QLabel* addNote(const QString& name, const QString& text);

    /// Marks each required field that is blank and tells the user; true when all are filled.
    bool checkRequiredFields();

    /// Takes the marks off all fields.
    void clearMarks();

private:
    void addLabelled(const QString& label, QWidget* field, QWidget* lead);

    QLabel* heading;
    QHBoxLayout* headingRow;
    QGridLayout* form;
    QVBoxLayout* column;
    std::vector<QLineEdit*> required;
};

} // namespace morvel
