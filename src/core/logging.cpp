#include "core/logging.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace morvel {

Q_LOGGING_CATEGORY(dbLog, "morvel.db")
Q_LOGGING_CATEGORY(tseLog, "morvel.tse")
Q_LOGGING_CATEGORY(printLog, "morvel.print")
Q_LOGGING_CATEGORY(uiLog, "morvel.ui")
Q_LOGGING_CATEGORY(auditLog, "morvel.audit")
Q_LOGGING_CATEGORY(fiscalLog, "morvel.fiscal")

QString typeOf(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    return QString::fromUtf8(status == 0 && readable ? readable.get() : mangled);
}

} // namespace morvel
