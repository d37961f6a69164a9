#include "simulation/order.h"

#include <algorithm>

namespace morvel::simulation {

void GiftVoucher::credit(Cents amount)
{
    balance += amount;
    state = State::Open;
}

Quantity Item::unsent() const
{
    if (kind == Kind::Voucher)
        return 0;
    return std::max<Quantity>((kind == Kind::Text ? one : quantity) - sent, 0);
}

Item Item::take(Quantity taken)
{
    Item part = *this;
    part.quantity = taken;
    part.sent = std::min(sent, taken);
    quantity -= taken;
    sent -= part.sent;
    return part;
}

std::map<Vat, Cents> discountOn(const Items& items, int percent, bool eatIn)
{
    std::map<Vat, Cents> shares;
    for (const Item& item : items) {
        if (item.isGoods())
            shares[eatIn ? item.eatIn : item.takeAway] += item.amount();
    }
    Cents goods = 0;
    Cents given = 0;
    for (auto& [vat, share] : shares) {
        goods += share;
        share = divided(goods * percent, 100) - given;
        given += share;
    }
    return shares;
}

Cents totalOf(const Items& items, int discountPercent)
{
    Cents all = 0;
    Cents goods = 0;
    for (const Item& item : items) {
        all += item.amount();
        goods += item.isGoods() ? item.amount() : 0;
    }
    return all - divided(goods * discountPercent, 100);
}

std::vector<Item*> namedOnce(Items& items, const std::function<bool(const Item&)>& wanted)
{
    std::vector<Item*> found;
    for (Item& item : items) {
        if (wanted(item) && std::ranges::count(items, item.name, &Item::name) == 1)
            found.push_back(&item);
    }
    return found;
}

bool Order::canBePaid() const
{
    return std::ranges::any_of(items, [](const Item& item) { return item.kind != Item::Kind::Text; });
}

int Order::vouchers() const
{
    return int(std::ranges::count(items, Item::Kind::Voucher, &Item::kind));
}

} // namespace morvel::simulation
