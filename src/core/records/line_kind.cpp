#include "core/records/line_kind.h"

#include <utility>

namespace morvel {

namespace {

constexpr std::pair<LineKind, const char*> codes[] = {
    {LineKind::FreeItem, "FREE"},
    {LineKind::FreeText, "FRTEXT"},
    {LineKind::Ingredient, "ZT"},
    {LineKind::SideDish, "BL"},
    {LineKind::TalonText, "TTEXT"},
    {LineKind::CustomerDiscount, "KRT"},
    {LineKind::VoucherRedeemed, "GSA"},
    {LineKind::VoucherRemainder, "GSR"},
    {LineKind::VoucherSold, "GS"},
    {LineKind::VoucherSaleCancelled, "SGS"},
    {LineKind::Tip, "TRG"},
    {LineKind::ArticleDiscount, "ART"},
    {LineKind::SubtotalDiscount, "ZWRT"},
};

} // namespace

LineKind lineKindOf(const QString& plu)
{
    for (const auto& [kind, code] : codes)
        if (plu == QLatin1String(code))
            return kind;
    return LineKind::Article;
}

QString lineKindCode(LineKind kind)
{
    for (const auto& [candidate, code] : codes)
        if (candidate == kind)
            return code;
    return {};
}

} // namespace morvel
