#pragma once

#include <QCollator>

namespace morvel {

/// Compares texts as a German reader looks them up: without regard to case, an umlaut with its plain letter
/// ("Ärmel" among the A's), and the numbers in a text by their value. Every sorted list of names uses it.
QCollator germanOrder();

} // namespace morvel
