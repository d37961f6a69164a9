#pragma once

#include "printing/print_result.h"

class QWidget;

namespace morvel {

/// Tells the operator when a document that has a printer will not come out of it.
void warnIfRefused(QWidget* owner, const PrintResult& result);

} // namespace morvel
