#include "support/core/headless.h"

#include <QString>

#include <iostream>

namespace morvel {
namespace {

/// The offscreen platform remarks on every window hint that it has no use for.
void printUnlessPlatformRemark(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.startsWith("This plugin does not support"))
        std::cerr << message.toStdString() << '\n';
}

} // namespace

void useNoDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler(printUnlessPlatformRemark);
}

} // namespace morvel
