#include "widgets/keys/key_row.h"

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

QHBoxLayout* actionRow(std::initializer_list<QWidget*> keys)
{
    constexpr int actionKeyHeight = 56;
    constexpr int actionKeyGap = 8;
    auto* row = new QHBoxLayout;
    row->setSpacing(actionKeyGap);
    for (QWidget* key : keys) {
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        key->setFixedHeight(actionKeyHeight);
        row->addWidget(key, 1);
    }
    return row;
}

} // namespace morvel
