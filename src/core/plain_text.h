#pragma once

#include <QString>

namespace morvel {

/// A name or other one-line text as it is printed or shown in a one-line cell: each line break, of whatever kind,
/// becomes a blank.
QString oneLine(QString text);

} // namespace morvel
