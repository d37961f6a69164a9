#pragma once

#include <QFlags>

namespace morvel {

/// What sets a bill or a line apart from an ordinary sale. A line also has the traits of its bill.
enum class Trait {
    Cancellation = 1, ///< the bill cancels another
    CashMovement = 2, ///< the bill is a deposit or a withdrawal
    VoucherBill = 4,  ///< the bill sells a voucher or takes such a sale back
    VoidReason = 8,   ///< the line names a void reason
    VoidedLater = 16, ///< the line's own `Storno` flag: a later receipt took this sale back
};
Q_DECLARE_FLAGS(Traits, Trait)
Q_DECLARE_OPERATORS_FOR_FLAGS(Traits)

/// Where the reports differ in what they count. Each set of traits means "any of these".
struct RevenueRules {
    Traits voidInCategory = {};
    Traits voidInLineKind = {}; ///< the blocks of discounts and free items
    Traits voidInTotals = Trait::Cancellation;
    Traits noItem = Trait::Cancellation;
    Traits noPayment = {}; ///< bills left out of the bills per method
    Traits noGuests = Trait::Cancellation | Trait::CashMovement;
    int guestsWhenUnknown = 1;
    bool skipUnnamedLines = true;
    bool keepsOutsideCategoryApart = false; ///< lines of `outsideCategories` enter no category block
};

/// The category number of lines that belong to no category block in the reports that keep them apart.
inline constexpr qint64 outsideCategories = 999999;

namespace rules {

/// The stored closing row and the operator's own figures on the register.
inline constexpr RevenueRules standard;

/// The closing panel: what is in the drawer does not depend on a line having a name.
inline constexpr RevenueRules drawer{.skipUnnamedLines = false};

/// The Z report of the closing journal.
inline constexpr RevenueRules journalReport{.voidInCategory = Trait::Cancellation | Trait::VoidReason,
                                            .voidInLineKind = Trait::Cancellation | Trait::VoidReason,
                                            .voidInTotals = Trait::Cancellation | Trait::VoidReason,
                                            .noItem = Trait::Cancellation | Trait::VoidReason,
                                            .noPayment = Trait::CashMovement | Trait::VoucherBill,
                                            .noGuests = Trait::CashMovement | Trait::VoucherBill};

/// The Z report that a closing prints.
inline constexpr RevenueRules printedReport{.voidInCategory = Trait::VoidReason,
                                            .voidInLineKind = Trait::VoidReason,
                                            .noPayment = Trait::CashMovement | Trait::VoucherBill | Trait::Cancellation,
                                            .noGuests = Trait::CashMovement | Trait::VoucherBill | Trait::Cancellation,
                                            .guestsWhenUnknown = 0};

/// The month's revenue in the back office: voids are the sales taken back later.
inline constexpr RevenueRules monthReport{.voidInCategory = Trait::VoidedLater,
                                          .voidInLineKind = Trait::Cancellation | Trait::VoidReason,
                                          .voidInTotals = Trait::VoidedLater,
                                          .noItem = Trait::Cancellation | Trait::VoidReason,
                                          .skipUnnamedLines = false};

/// The operator report of the back office.
inline constexpr RevenueRules operatorReport{.voidInCategory = Trait::VoidedLater,
                                             .voidInLineKind = Trait::Cancellation | Trait::VoidReason,
                                             .voidInTotals = Trait::VoidedLater,
                                             .noItem = Trait::VoidedLater,
                                             .skipUnnamedLines = false,
                                             .keepsOutsideCategoryApart = true};

/// The figures of the open period on the office's start page.
inline constexpr RevenueRules startPage{.voidInCategory = Trait::Cancellation,
                                        .voidInLineKind = Trait::Cancellation | Trait::VoidReason,
                                        .keepsOutsideCategoryApart = true};

/// The Z report of the register office.
inline constexpr RevenueRules registerOfficeReport{.voidInCategory = Trait::Cancellation,
                                                   .voidInLineKind = Trait::Cancellation | Trait::VoidReason};

} // namespace rules
} // namespace morvel
