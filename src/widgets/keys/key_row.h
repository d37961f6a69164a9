#pragma once

#include <vector>

class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace morvel {

/// The distance between neighbouring keys, in pixels.
inline constexpr int keyGap = 3;

/// A key and its share of a row's width.
struct KeyShare {
    QWidget* key;
    int share = 1;
};

/// Keys side by side that divide the room by their shares, whatever their captions would like. The others close
/// up when one is hidden.
QHBoxLayout* keyRow(const std::vector<KeyShare>& keys);

/// The layout for a panel that holds nothing but rows of keys; they get equal heights.
QVBoxLayout* keyColumn(QWidget* panel, const std::vector<std::vector<KeyShare>>& rows = {});

/// A dialog's main keys side by side, large and equally wide. The others take the room of one that is hidden.
QHBoxLayout* actionRow(std::initializer_list<QWidget*> keys);

} // namespace morvel
