#include "widgets/office/office_lists.h"

#include "widgets/controls.h"

#include <QBoxLayout>
#include <QLabel>

namespace morvel {

void makeTickList(TouchList* list)
{
    list->table()->setCheckable(true);
    list->setTapTicks(true);
    list->setSorting(Sorting::FirstAscending);
}

void showWhileEmpty(TouchList* list, const QString& text)
{
    QLabel* label = makeLabel("lblEmpty" + list->objectName(), text);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    (new QVBoxLayout(list->viewport()))->addWidget(label);

    const auto update = [list, label] { label->setHidden(list->model()->rowCount() > 0); };
    QObject::connect(list->model(), &QAbstractItemModel::modelReset, label, update);
    update();
}

} // namespace morvel
