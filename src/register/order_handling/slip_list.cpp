#include "register/order_handling/slip_list.h"

#include "core/records/line_extras.h"
#include "core/records/order_total.h"
#include "core/services.h"
#include "core/setting_keys.h"
#include "core/text_keys.h"
#include "register/order_entry/order_rows.h"

#include <algorithm>
#include <tuple>

namespace morvel {
namespace {

/// Equal lines that follow each other.
struct Run {
    OrderLine first;
    double quantity = 0;
    Cents total = 0; ///< added up line by line, as the order's total is
};

void arrange(std::vector<OrderLine>& lines, SlipListKind kind)
{
    if (kind == SlipListKind::PerLine) {
        std::ranges::sort(lines, {}, [](const OrderLine& line) { return std::pair(line.booked, line.id); });
        return;
    }
    std::ranges::sort(lines, {}, [kind](const OrderLine& line) {
        return std::tuple(kind == SlipListKind::ByCourse ? line.course : QString(), line.seat, line.group,
                          line.name.toCaseFolded(), line.price, line.ingredients, line.sideDishes, line.talonText,
                          line.id);
    });
}

int courseOf(const OrderLine& line)
{
    return std::max(line.course.toInt(), 0);
}

bool joins(const OrderLine& line, const OrderLine& first, SlipListKind kind)
{
    const auto item = [](const OrderLine& of) {
        return std::tuple(of.kind(), of.name, of.price, of.ingredients, of.sideDishes);
    };
    if (kind == SlipListKind::PerLine || item(line) != item(first))
        return false;
    if (kind == SlipListKind::InterimBill)
        return true;
    if (line.talonText != first.talonText || line.group != first.group)
        return false;
    return kind == SlipListKind::BySeat || line.course == (courseOf(first) > 0 ? first.course : QString());
}

std::vector<Run> runsOf(const std::vector<OrderLine>& lines, SlipListKind kind)
{
    std::vector<Run> runs;
    for (const OrderLine& line : lines) {
        if (runs.empty() || !joins(line, runs.back().first, kind))
            runs.push_back({line});
        runs.back().quantity += kind == SlipListKind::InterimBill ? line.quantity : unsentQuantity(line);
        runs.back().total += line.totalCents();
    }
    return runs;
}

void addRowsOf(const Run& run, bool withCourse, IngredientNames& names, PrintRows& rows)
{
    const OrderLine& line = run.first;
    rows.push_back({.plu = line.plu,
                    .name = line.name,
                    .quantity = run.quantity,
                    .unitPrice = line.price,
                    .total = run.total,
                    .course = withCourse ? courseOf(line) : 0,
                    .group = line.group,
                    .note = line.talonText});
    for (const OrderRow& row : extrasOfLine(line, names))
        rows.push_back(
            {.plu = lineKindCode(row.kind), .name = row.text, .quantity = run.quantity, .group = line.group});
}

PrintRow discountRowOf(const Language& texts, const std::vector<OrderLine>& lines, double percent, SlipListKind kind)
{
    const QString gap = kind == SlipListKind::ByCourse ? " " : "";
    return {.plu = lineKindCode(LineKind::CustomerDiscount),
            .name = texts.GetLangText(Text::CustomerDiscountLine) + gap + formatNumber(percent) + '%',
            .quantity = 1,
            .unitPrice = 1,
            .total = -OrderTotal(lines, percent).discountCents(),
            .group = PrinterGroup::Kitchen};
}

} // namespace

SlipListKind slipListKindOf(const Settings& settings)
{
    if (!settings.isOn(setting::CombineOrder))
        return SlipListKind::PerLine;
    return settings.isOn(setting::GangVisible) ? SlipListKind::ByCourse : SlipListKind::BySeat;
}

double sendableQuantity(const OrderLine& line)
{
    return line.kind() == LineKind::FreeText ? 1 : line.quantity;
}

double unsentQuantity(const OrderLine& line)
{
    return sendableQuantity(line) - line.sentQuantity;
}

PrintRows BuildBestellList(const Services& services, std::vector<OrderLine> lines, double discountPercent,
                           SlipListKind kind)
{
    arrange(lines, kind);
    const bool withCourse = kind == SlipListKind::ByCourse || kind == SlipListKind::PerLine;
    IngredientNames names(services.db);
    PrintRows rows;
    for (const Run& run : runsOf(lines, kind))
        addRowsOf(run, withCourse, names, rows);
    if (discountPercent > 0 && kind != SlipListKind::PerLine && !lines.empty())
        rows.push_back(discountRowOf(services.texts, lines, discountPercent, kind));
    return rows;
}

} // namespace morvel
