#include "register/order_entry/entry_state.h"

#include "core/amounts.h"
#include "core/failure.h"

namespace morvel {
namespace {

constexpr qint64 largestQuantity = 32767;

} // namespace

double EntryState::quantity()
{
    if (strMenge.isEmpty())
        return 1;
    const std::optional<qint64> armed = parseInteger(strMenge);
    if (armed && *armed <= largestQuantity)
        return double(*armed);
    strMenge.clear();
    throw Failure("Die Menge ist zu groß. Es wurde nichts gebucht.");
}

} // namespace morvel
