#pragma once

#include <QString>

namespace morvel {

/// What a line of an order or a bill is. All but articles store a code in place of the PLU.
enum class LineKind {
    Article,
    FreeItem,             ///< "FREE"
    FreeText,             ///< "FRTEXT"
    Ingredient,           ///< "ZT"
    SideDish,             ///< "BL"
    TalonText,            ///< "TTEXT"
    CustomerDiscount,     ///< "KRT"
    VoucherRedeemed,      ///< "GSA"
    VoucherRemainder,     ///< "GSR": redeemed in part, the rest stays on the voucher
    VoucherSold,          ///< "GS"
    VoucherSaleCancelled, ///< "SGS"
    Tip,                  ///< "TRG"
    ArticleDiscount,      ///< "ART"
    SubtotalDiscount,     ///< "ZWRT"
};

/// The kind that a stored PLU stands for.
LineKind lineKindOf(const QString& plu);

/// The code stored in place of a PLU; "" for an article.
QString lineKindCode(LineKind kind);

/// A voucher given in payment, which no discount applies to.
constexpr bool paysByVoucher(LineKind kind)
{
    return kind == LineKind::VoucherRedeemed || kind == LineKind::VoucherRemainder;
}

/// The sale of a voucher, or its refund.
constexpr bool tradesVoucher(LineKind kind)
{
    return kind == LineKind::VoucherSold || kind == LineKind::VoucherSaleCancelled;
}

/// An ingredient or a side dish, which is a mere text under its line.
constexpr bool isExtra(LineKind kind)
{
    return kind == LineKind::Ingredient || kind == LineKind::SideDish;
}

} // namespace morvel
