#include "register/order_handling/ui/key_pair.h"

#include "widgets/touch_button.h"

#include <QBoxLayout>

namespace morvel {

QLayout* keyPair(TouchButton* left, TouchButton* right)
{
    constexpr int keyHeight = 58;
    auto* row = new QHBoxLayout;
    for (TouchButton* key : {left, right}) {
        key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        key->setFixedHeight(keyHeight);
        row->addWidget(key, 1);
    }
    return row;
}

} // namespace morvel
