#pragma once

class QLayout;

namespace morvel {

class TouchButton;

/// Two large keys side by side, equally wide. When one is hidden, the other takes its room.
QLayout* keyPair(TouchButton* left, TouchButton* right);

} // namespace morvel
