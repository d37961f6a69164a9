#pragma once

namespace morvel {

/// Food ("Speisen") or drinks ("Theke"): the group of a category or an ingredient, and so the slip on which a line
/// prints. Voucher and discount lines belong to neither.
enum class PrinterGroup { None = 0, Kitchen = 1, Counter = 2 };

} // namespace morvel
