#pragma once

class QWidget;

namespace morvel {

struct Services;

/// Offers the change back to 19 % and 7 %, unless those are the rates or the change has been made before.
void offerVatSwitch(QWidget* screen, const Services& services);

/// What the order screen looks at before work begins: it tells of the training mode or of a missing serial number,
/// brings the database up to date, and offers the VAT switch to a database from the time of the reduced rates.
void runLoadChecks(QWidget* screen, const Services& services);

} // namespace morvel
