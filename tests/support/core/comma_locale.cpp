#include "support/core/comma_locale.h"

#include <QFile>
#include <QProcess>

#include <cstdio>

namespace morvel {

namespace {
constexpr const char* german = "de_DE.UTF-8";

bool commaIsDecimalMark()
{
    char written[16];
    std::snprintf(written, sizeof written, "%.1f", 2.5);
    return std::string(written) == "2,5";
}
} // namespace

DecimalCommaLocale::DecimalCommaLocale() : before(std::setlocale(LC_ALL, nullptr))
{
    if (!std::setlocale(LC_ALL, german)) {
        const QString target = compiled.filePath(german);
        if (QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", target}) == 0) {
            qputenv("LOCPATH", QFile::encodeName(compiled.path()));
            std::setlocale(LC_ALL, german);
        }
    }
    switched = commaIsDecimalMark();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

DecimalCommaLocale::~DecimalCommaLocale()
{
    std::setlocale(LC_ALL, before.c_str());
    qunsetenv("LOCPATH");
    QLocale::setDefault(beforeQt);
}

} // namespace morvel
