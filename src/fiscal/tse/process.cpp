#include "fiscal/tse/process.h"

#include <QStringList>

#include <array>

namespace morvel {

namespace {

constexpr const char* receiptType = "Kassenbeleg-V1";

/// The keys 1 to 4, then all that carry no VAT.
using Slots = std::array<Cents, 5>;

QString amountText(Cents amount)
{
    return formatWithPoint(fromCents(amount), 2);
}

std::size_t slotOf(int vatKey)
{
    const auto rateKind = static_cast<std::size_t>(vatKey % 10); // a historic key ends like the present one
    const std::size_t last = Slots().size() - 1;
    return rateKind >= 1 && rateKind <= last ? rateKind - 1 : last;
}

QString receiptData(const char* kind, const Slots& sums, int sign, bool paidInCash)
{
    QStringList amounts;
    Cents total = 0;
    for (const Cents sum : sums) {
        amounts << amountText(sign * sum);
        total += sign * sum;
    }
    const QString payment = total == 0 ? QString() : amountText(total) + (paidInCash ? ":Bar" : ":Unbar");
    return QStringList{kind, amounts.join(u'_'), payment}.join(u'^');
}

} // namespace

QString CSVQuote(const QString& text)
{
    return QString(text).replace(u'"', "\"\"");
}

Process orderProcess(double quantity, const QString& name, double unitPrice)
{
    const QString article = ";\"" + CSVQuote(name) + "\";" + formatWithPoint(unitPrice, 2);
    return {"Bestellung-V1", formatNumberWithPoint(quantity) + article, formatNumberWithPoint(-quantity) + article};
}

Process otherProcess(const QString& text)
{
    return {"SonstigerVorgang", text, "Abbruch: " + text};
}

Process receiptProcess(const std::map<int, Cents>& grossByVatKey, bool paidInCash)
{
    Slots sums{};
    for (const auto& [key, gross] : grossByVatKey)
        sums[slotOf(key)] += gross;
    return {receiptType, receiptData("Beleg", sums, 1, paidInCash), receiptData("Beleg", sums, -1, paidInCash)};
}

Process abortedProcess()
{
    return {receiptType, receiptData("AVBelegabbruch", {}, 1, false), {}};
}

} // namespace morvel
