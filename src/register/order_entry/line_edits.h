#pragma once

#include "core/records/line_extras.h"
#include "core/records/order_lines.h"

#include <QStringList>

#include <optional>

// Changes to one open line. Each takes the line as the screen shows it and works on what is stored now; it throws
// when the line has been paid, voided or moved to another order meanwhile.

namespace morvel {

struct Register;
struct Services;
struct Till;

/// The line as it is stored now. Call it inside the transaction that changes it.
OrderLine storedLine(Database& db, const OrderLine& shown);

/// Only articles and free items have a quantity, a seat, ingredients and the like to change.
bool isEditable(const OrderLine& line);

/// One unit more, signed; gives the changed line. Nothing happens to a line that another operator holds.
std::optional<OrderLine> IncLineMenge(const Till& till, const OrderLine& shown);

/// One unit less, likewise. Nothing happens either to a last unit, or to a line that was sent: those are voided.
std::optional<OrderLine> DecLineMenge(const Till& till, const OrderLine& shown);

void setLineSeat(const Services& services, const OrderLine& shown, const QString& seat);
void setLineCourse(const Services& services, const OrderLine& shown, const QString& course);

/// The empty text removes it.
void SetTalonText(const Services& services, const OrderLine& shown, const QString& text);

/// Gives a line that still has the offer its happy-hour price; its surcharges stay on top. The units at the old
/// price are signed as taken off, those at the new one as added. Needs the happy-hour right, or an approval of it,
/// which the press then spends.
void ApplyHappyHourPrice(const Till& till, const OrderLine& shown);

/// Takes back a line whose booking was signed a moment ago, as when its side dishes are cancelled, and signs that.
void removeJustBookedLine(const Till& till, const OrderLine& shown);

/// Stores the ingredients, reprices the line, and signs and records the change of price.
void SaveZutaten(Till& till, const OrderLine& shown, const IngredientChoices& choices);

void SaveBeilagen(const Services& services, const OrderLine& shown, const QStringList& sideDishes);

/// What the details dialog has to store; a part left out stays as it is.
struct LineDetails {
    std::optional<IngredientChoices> ingredients;
    std::optional<QStringList> sideDishes;
};

/// Stores both parts or neither.
void saveLineDetails(Till& till, const OrderLine& shown, const LineDetails& details);

/// Takes the customer and the discount off the open order, and signs that.
void removeCustomer(Register& reg);

} // namespace morvel
