#pragma once

#include <QString>

namespace morvel {

class Settings;

/// "25,00 EUR"
QString moneyText(const Settings& settings, double amount);

} // namespace morvel
