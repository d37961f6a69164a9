#pragma once

#include "core/db/value.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;

namespace morvel {

/// The class of each of some bills, a number from 0 on, found by the bill's key: where the keys lie close, by the
/// key's place in their range, else by the key itself.
class BillClasses {
public:
    BillClasses() = default;
    /// From each bill's key and class.
    explicit BillClasses(const std::vector<std::pair<Id, int>>& classes);

    /// -1 for a bill not among them.
    int of(Id bill) const
    {
        if (!byPlace.empty())
            return bill >= firstKey && bill - firstKey < static_cast<Id>(byPlace.size())
                       ? byPlace[static_cast<std::size_t>(bill - firstKey)]
                       : -1;
        const auto found = byKey.find(bill);
        return found == byKey.end() ? -1 : found->second;
    }

    /// The keys between which the bills lie, where they fill at least half of that range.
    std::optional<std::pair<Id, Id>> closeKeys() const;

    /// The bills and their classes as a value to bind for `lines_alike`, and back.
    Value bound() const;
    static BillClasses ofBound(QByteArrayView bytes);

private:
    Id firstKey = 0;
    std::vector<int> byPlace;
    std::unordered_map<Id, int> byKey;
};

/// So many bills alike, as `bill_classes` counts them, with the sums of their guests and tips.
struct BillsOfClass {
    qint64 kind = 0, deposit = 0, withdrawal = 0, cash = 0;
    QString method;
    qint64 bills = 0, last = 0, guests = 0, unknownGuests = 0, tipUnits = 0;
};

/// What `bill_classes` counted: each class of bills, and each bill's key with the place of its class among them.
struct CountedBills {
    std::vector<BillsOfClass> classes;
    std::vector<std::pair<Id, int>> bills;
};

/// So many lines alike of bills of one class, as `lines_alike` counts them.
struct LinesOfClass {
    int billClass = 0;
    QString plu;
    qint64 category = 0, voidReason = 0, voided = 0, group = 0;
    double quantity = 0, price = 0, rate = 0;
    qint64 lines = 0;
};

/// Gives a SQLite connection the aggregate `bill_classes(ID, Kind, Eingabe, Ausgabe, CASHNr, Cashmode, Guests,
/// UnknownGuests, TipUnits)`: it counts the bills alike by all but their key and the last three, which it sums, and
/// keeps each bill's class, in one value for `billClassesIn`.
void addBillClassesFunction(sqlite3* handle);

/// The bills that `bill_classes` counted; none where it had no bills. Null where a cell was not as the aggregate takes
/// it, the same as the program reads it: a key, kind, flag, number or sum that is neither Null nor an integer (the key
/// not even Null), or a method that is neither Null nor a text of ASCII characters.
std::optional<CountedBills> billClassesIn(const Value& said);

/// Gives a SQLite connection the aggregate `lines_alike(bills, BonNr, PLU, CatID, StornoID, Storno, Mode, ProdVol,
/// ProdPrice, ProdTax)`: it counts the lines of the bills of `bills`, a bound `BillClasses::bound`, by their bill's
/// class and their cells, and leaves out the lines of other bills, in one value for `linesOfClassesIn`. A year of lines
/// holds a few hundred such kinds; SQLite would sort every line to group them, and hands each one over to the program
/// more slowly than the aggregate counts it.
void addLinesAlikeFunction(sqlite3* handle);

/// The lines that `lines_alike` counted, in no order; none where it had no lines. Null where a cell was not as the
/// aggregate takes it, the same as the program reads it: a bill's key that is no integer, a PLU that is neither Null
/// nor a text of ASCII characters, a category, void reason, flag or group that is neither Null nor an integer, or a
/// quantity, price or rate that is neither Null nor a number; then the lines must be read as `Value` reads them.
std::optional<std::vector<LinesOfClass>> linesOfClassesIn(const Value& said);

} // namespace morvel
