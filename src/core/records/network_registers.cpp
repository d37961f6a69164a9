#include "core/records/network_registers.h"

#include "core/amounts.h"
#include "core/setting_keys.h"
#include "core/settings.h"

#include <QStringList>

namespace morvel {

std::vector<NetworkRegister> networkRegisters(const Settings& settings)
{
    const QStringList numbers = settings.GetINIValue(setting::NetzNummer).split(u'|');
    const QStringList names = settings.GetINIValue(setting::NetzName).split(u'|');
    std::vector<NetworkRegister> registers;
    for (qsizetype place = 0; place < numbers.size(); ++place) {
        if (const qint64 number = parseInteger(numbers[place].trimmed()).value_or(0); number > 0)
            registers.push_back({number, names.value(place)});
    }
    return registers;
}

} // namespace morvel
