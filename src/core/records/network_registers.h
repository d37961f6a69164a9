#pragma once

#include <QString>

#include <vector>

namespace morvel {

class Settings;

/// A register of the network, as [GLOBAL] NetzNummer and NetzName list it.
struct NetworkRegister {
    qint64 number = 0;
    QString name;
};

/// In the order of the settings. An entry that is no register number is left out.
std::vector<NetworkRegister> networkRegisters(const Settings& settings);

} // namespace morvel
