#include "printing/ui/profile_row.h"

#include "printing/profile_file.h"
#include "widgets/controls.h"
#include "widgets/keys/touch_button.h"
#include "widgets/look/marks.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>

namespace morvel {

ProfileRow::ProfileRow(const Names& names, QWidget* parent)
    : QWidget(parent), list(named<QComboBox>(names.list)), loadKey(new TouchButton("cmdPrinterLoad", "OK", "check")),
      nameBox(makeEntryBox(names.box))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeLabel("lbl" + names.list, names.label));
    row->addWidget(list, 1);
    row->addWidget(nameBox, 1);
    row->addWidget(loadKey);
    nameBox->setPlaceholderText("Name der neuen Einstellungen");
}

void ProfileRow::fill(const QStringList& profiles, const QString& selected, bool orFirst)
{
    list->clear();
    list->addItems(profiles);
    const int place = int(profiles.indexOf(selected));
    list->setCurrentIndex(place < 0 && orFirst ? 0 : place);
}

QString ProfileRow::chosen() const
{
    return list->currentText();
}

void ProfileRow::showList(bool shown)
{
    list->setVisible(shown);
    loadKey->setVisible(shown);
    nameBox->setVisible(!shown);
    if (!shown) {
        nameBox->clear();
        clearMark(nameBox);
        nameBox->setFocus();
    }
}

std::optional<QString> ProfileRow::newName(const ProfileFile& profiles, const QString& missing)
{
    const QString name = nameBox->text().trimmed();
    if (name.isEmpty()) {
        nameBox->setPlaceholderText(missing);
        markMissing(nameBox, missing);
        return std::nullopt;
    }
    if (profiles.find(name)) {
        markWrong(nameBox, "Ein Profil mit diesem Namen gibt es bereits.");
        return std::nullopt;
    }
    return name;
}

} // namespace morvel
