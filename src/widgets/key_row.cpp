#include "widgets/key_row.h"

#include <QBoxLayout>
#include <QWidget>

namespace morvel {

QHBoxLayout* keyRow(const std::vector<KeyShare>& keys)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(keyGap);
    for (const auto& [key, share] : keys) {
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        row->addWidget(key, share);
    }
    return row;
}

QVBoxLayout* keyColumn(QWidget* panel, const std::vector<std::vector<KeyShare>>& rows)
{
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins({});
    column->setSpacing(keyGap);
    for (const std::vector<KeyShare>& row : rows)
        column->addLayout(keyRow(row), 1);
    return column;
}

} // namespace morvel
