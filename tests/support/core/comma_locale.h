#pragma once

#include <QLocale>
#include <QTemporaryDir>

#include <clocale>
#include <string>

namespace morvel {

/// While it lives, the C library and Qt both write numbers with a decimal comma, as on a German desktop. A machine
/// without the German locale gets one compiled into a folder of its own. `active()` says whether that worked.
class DecimalCommaLocale {
public:
    DecimalCommaLocale();
    ~DecimalCommaLocale();
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool active() const { return switched; }

private:
    std::string before;
    QLocale beforeQt;
    QTemporaryDir compiled;
    bool switched = false;
};

} // namespace morvel
