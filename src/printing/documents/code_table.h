#pragma once

#include <QByteArray>

namespace morvel {

/// The receipt printer's table of characters from code `first` to `last`, seven to a line, each as a bar, the
/// character, a hyphen and its number, so that the codes of special characters can be looked up. Both ends are
/// kept within 32 to 255, as a lower code would be a printer command; a start above the end prints the title alone.
QByteArray codeTable(int first, int last);

} // namespace morvel
