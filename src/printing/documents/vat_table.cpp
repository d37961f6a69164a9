#include "printing/documents/vat_table.h"

#include "core/records/vat_rates.h"
#include "core/services.h"
#include "core/text_keys.h"
#include "printing/document_builder.h"
#include "printing/documents/print_row.h"

#include <algorithm>

namespace morvel {

namespace {

bool isSameRate(double left, double right)
{
    constexpr int places = 3;
    return toUnits(left, places) == toUnits(right, places);
}

QString vatLine(double percent, Cents gross)
{
    const Cents vat = toCents(vatInGross(fromCents(gross), percent));
    return formatNumber(percent).rightJustified(5) + "% |" + formatCents(gross).rightJustified(9) + " |" +
           formatCents(gross - vat).rightJustified(8) + " |" + formatCents(vat).rightJustified(8);
}

} // namespace

void VatTable::add(const PrintRow& row)
{
    const auto share =
        std::ranges::find_if(shares, [&](const Share& known) { return isSameRate(known.percent, row.vatPercent); });
    if (share == shares.end())
        shares.push_back({row.vatPercent, row.total});
    else
        share->gross += row.total;
}

Cents VatTable::total() const
{
    Cents sum = 0;
    for (const Share& share : shares)
        sum += share.gross;
    return sum;
}

void VatTable::write(DocumentBuilder& out) const
{
    std::vector<Share> ordered = shares;
    if (ordered.size() > 1) { // a single rate needs no order, and so no reading
        const std::vector<VatRate> rates = allVatRates(out.services().db);
        const auto placeOf = [&](const Share& share) {
            const auto isItsRate = [&](const VatRate& rate) { return isSameRate(rate.vat.percent, share.percent); };
            return std::ranges::find_if(rates, isItsRate) - rates.begin();
        };
        std::ranges::stable_sort(ordered, {}, placeOf);
    }

    out.line(out.wording(Text::ReceiptVatHeading));
    for (const Share& share : ordered)
        out.line(vatLine(share.percent, share.gross));
}

} // namespace morvel
